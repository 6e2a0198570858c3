// The attribute readers that need a view.
#pragma once

#include "layout/LayoutRecord.h"

namespace Orvalo {

// The frame of the pane that is being built: the area of its parent that "frame_interior" names, or else its place in
// the solved layout. The parent may be null.
CRect ComputeFrameInteriorRect(const UlaLayoutRecord& record, const CView* parent);
int32_t ComputeInteriorWidth(const UlaLayoutRecord& record, const CView* parent);
int32_t ComputeInteriorHeight(const UlaLayoutRecord& record, const CView* parent);

// Gives the view the tips and help texts that the record has for it.
void ApplyViewTipAttributes(const UlaLayoutRecord& record, CView& view);

} // namespace Orvalo
