// Makes views from a layout text. Each function returns the root view, or null when there is no text, when the root's
// class builds nothing, or when the record asks only for a size. A faulty text throws std::logic_error.
#pragma once

#include "layout/LayoutRecord.h"
#include "runtime/memory/Block.h"
#include "runtime/text/String.h"

namespace Orvalo {

CView* BuildViewsFromText(UlaLayoutRecord& record, const char* text);
CView* BuildViewsFromBlock(UlaLayoutRecord& record, const CBlock& block);
// From the module's resources of the type "ULAf".
CView* BuildViewsFromResourceId(UlaLayoutRecord& record, uint16_t id);
CView* BuildViewsFromResourceName(UlaLayoutRecord& record, const CString& name);

} // namespace Orvalo
