/*
 * Tracks the dragged rectangle apart from the one on screen, so the marquee can be erased at the
 * end while the result remains for the caller.
 */
#include "views/tracking/ZoomTracker.h"

#include <utility>

namespace Orvalo {

namespace {

// Far enough outside the clip for an edge of the marquee not to show.
constexpr int32_t kHiddenMargin = 2;

} // namespace

CRect CZoomTracker::GetDraggedRect() const
{
    // Far edges are exclusive, hence the extra pixel: a drag from 10 to 14 spans five pixels, and
    // a press without movement still gives one.
    return CRect::Spanning(GetPressEvent().point, GetCurrentEvent().point).Outset({0, 0, 1, 1});
}

bool CZoomTracker::TrackStart()
{
    mZoomRect = GetDraggedRect();
    mDrawnRect = {};
    return true;
}

bool CZoomTracker::TrackMove(bool, bool)
{
    mZoomRect = GetDraggedRect();
    ShowMarquee(mZoomRect);
    return true;
}

bool CZoomTracker::TrackStillDown(double time)
{
    if (mStripes.Advance(time)) {
        // Repaints just the stripes, without redrawing the view beneath.
        const CDrawRequest request(GetView()->GetPort(), GetScrollRegion());
        request.port.SetClip(request.region);
        DrawZoomRect(mDrawnRect, request);
    }
    return true;
}

void CZoomTracker::TrackEnd(bool)
{
    ShowMarquee({});
}

void CZoomTracker::OffsetBy(CPoint offset)
{
    mZoomRect = mZoomRect.Offset(offset);
    // The scroll has carried the drawn marquee along; otherwise the next redraw would erase the
    // wrong place.
    mDrawnRect = mDrawnRect.Offset(offset);
}

void CZoomTracker::ShowMarquee(const CRect& rect)
{
    // mDrawnRect must be new before the redraw, which reads it in DrawTrackedView. The union
    // covers both erasing and drawing.
    if (rect != mDrawnRect)
        RedrawView(std::exchange(mDrawnRect, rect).Union(rect));
}

void CZoomTracker::DrawTrackedView(const CDrawRequest& request, CView& view)
{
    view.DrawAll(request);
    DrawZoomRect(mDrawnRect, request);
}

void CZoomTracker::DrawZoomRect(const CRect& rect, const CDrawRequest& request)
{
    const CRect marquee = rect.Intersection(request.GetBounds().Inset(-kHiddenMargin));
    if (!marquee.IsEmpty())
        request.port.FillFrame(marquee, {1, 1, 1, 1}, CFill(mStripes.GetPattern()));
}

} // namespace Orvalo
