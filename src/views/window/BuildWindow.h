// Lays a layout text into a window that exists already. The text's root creates the native window and gives it its
// size and title; the window keeps the kind, features and placement it was made with. It is then placed and prepared,
// but not opened. A text whose root is no window, or a missing resource, builds nothing.
#pragma once

#include "layout/BuildViews.h"

namespace Orvalo {

void BuildWindowFromText(UlaLayoutRecord& record, const char* text, CWindow& window);
void BuildWindowFromBlock(UlaLayoutRecord& record, const CBlock& block, CWindow& window);
void BuildWindowFromResourceId(UlaLayoutRecord& record, uint16_t id, CWindow& window);
void BuildWindowFromResourceName(UlaLayoutRecord& record, const CString& name, CWindow& window);

} // namespace Orvalo
