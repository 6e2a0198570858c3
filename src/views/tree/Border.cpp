/*
 * Works out the area of a frame drawn around a pane and paints it there.
 */
#include "views/tree/Border.h"

#include "views/tree/Pane.h"

namespace Orvalo {

CRegion CFrameBorder::GetOuterRegion(const CRect& frame) const
{
    return OutsetRectByFrame(frame, mKind);
}

CRegion CFrameBorder::GetContentRegion(const CRect& frame) const
{
    return frame;
}

CRegion CFrameBorder::GetBorderRegion(const CRect& frame) const
{
    return GetOuterRegion(frame) - frame;
}

void CFrameBorder::Draw(CPane& owner, const CDrawRequest& request) const
{
    const CFrameGraphic graphic(OutsetRectByFrame(owner.GetLocalFrame(), mKind), mKind);
    // What lies behind is drawn first, so that pixels the themed frame leaves uncovered show the
    // supervisor and not stale content.
    if (graphic.IsThemed())
        owner.DrawSupervisorBehind(request);
    request.port.DrawGraphicObject(graphic);
}

} // namespace Orvalo
