// Scrolling a view: its coordinates, its pixels, and who hears of it.
#include "graphics/ports/PortStateSaver.h"
#include "views/tree/Context.h"
#include "views/tree/Pane.h"

#include <cstdlib>

namespace Orvalo {

namespace {

// The strip of `area` that scrolling by `delta` along the axis brings into view.
CRect IncomingStrip(const CRect& area, CPoint delta, CAxis axis)
{
    // A positive step uncovers the far end and a negative one the near end: in an area of 0..100,
    // a step of 10 gives 90..100 and -10 gives 0..10. Zero gives an empty strip.
    const int32_t step = axis.Along(delta);
    return step > 0 ? axis.WithSpan(area, axis.End(area) - step, axis.End(area))
                    : axis.WithSpan(area, axis.Start(area), axis.Start(area) - step);
}

// In the order of rows, from top to bottom.
std::vector<CRegion> SplitIntoStrips(const CRegion& uncovered, const CRegion& scrolled, CPoint delta)
{
    const CRect area = scrolled.GetBounds();
    const CRegion rows = scrolled & IncomingStrip(area, delta, CAxis::Vertical());
    // The corner that both strips share stays with the rows, so no part overlaps another and
    // nothing is drawn twice.
    const CRegion side = (scrolled & IncomingStrip(area, delta, CAxis::Horizontal())) - rows;
    const CRegion rest = uncovered - rows - side;
    if (delta.y < 0)
        return {rows, side, rest};
    return {side, rest, rows};
}

// A rectangle that is too long for the frame fills it, from whichever end is nearer.
int32_t RevealShift(const CRect& rect, const CRect& frame, bool partial, CAxis axis)
{
    // Without partial, only a rectangle wholly outside the frame causes a shift. In a frame of
    // 100..200, a rectangle of 80..120 gives -20 with partial and 0 without. One of 0..150 is too
    // long, so with partial it gives -50, which puts its end on the frame's end.
    const int32_t toStart = axis.Start(rect) - axis.Start(frame);
    const int32_t toEnd = axis.End(rect) - axis.End(frame);
    const bool fits = axis.Length(rect) < axis.Length(frame);
    if (toStart < 0 && (partial || axis.End(rect) <= axis.Start(frame)))
        return fits ? toStart : toEnd;
    if (toEnd > 0 && (partial || axis.End(frame) <= axis.Start(rect)))
        return fits ? toEnd : toStart;
    return 0;
}

int32_t CenteringShift(const CRect& rect, const CRect& frame, CAxis axis)
{
    const int32_t toStart = axis.Start(rect) - axis.Start(frame);
    const int32_t toEnd = axis.End(rect) - axis.End(frame);
    // A rectangle that covers the frame or lies within it needs no shift. In a frame of 100..200,
    // one of 80..120 sticks out at the start and shifts by 100 - 150 = -50, into the middle.
    const bool outAtStart = toStart < 0 && toEnd < 0;
    const bool outAtEnd = toEnd > 0 && toStart >= 0;
    if (!outAtStart && !outAtEnd)
        return 0;
    if (axis.Length(rect) < axis.Length(frame))
        return (axis.Start(rect) + axis.End(rect)) / 2 - (axis.Start(frame) + axis.End(frame)) / 2;
    return outAtStart ? toEnd : toStart;
}

} // namespace

ScrollMode CView::GetScrollMode() const
{
    return {.entire = mOptions.Has(kView_EntireScroll), .chunky = mOptions.Has(kView_ChunkyScroll)};
}

void CView::SetScrollMode(ScrollMode mode)
{
    mOptions.Set(kView_EntireScroll, mode.entire);
    mOptions.Set(kView_ChunkyScroll, mode.chunky);
}

CPoint CView::ClampScrollPosition(CPoint position) const
{
    const CPoint range = GetScrollRange();
    // Taking the maximum with 0 last makes a negative range end at 0.
    return {std::max(std::min(position.x, range.x), 0), std::max(std::min(position.y, range.y), 0)};
}

void CView::MoveContent(CPoint delta)
{
    // Either the frame moves over a fixed image, or the image and its bounds move the other way
    // under a fixed frame. Children, handlers and the screen are left to the caller.
    if (UsesSmallCoordinates()) {
        mLocalFrame = mLocalFrame.Offset(delta);
    } else {
        mImage = mImage.Offset(-delta);
        mScrollBounds = mScrollBounds.Offset(-delta);
    }
}

void CView::MoveContentAndChildren(CPoint delta)
{
    const CRect oldImage = mImage;
    MoveContent(delta);
    ImageChanged(oldImage);
}

// Unlike ScrollTo, this shifts no pixels on screen and calls no scroll handlers; it invalidates
// what is visible instead.
void CView::SetScrollPosition(CPoint position)
{
    const CPoint delta = ClampScrollPosition(position) - GetScrollPosition();
    if (delta == CPoint{})
        return;
    MoveContentAndChildren(delta);
    if (IsVisible())
        InvalidateVisible();
}

void CView::ScrollTo(CPoint position, bool notify, bool keepPort)
{
    ScrollBy(ClampScrollPosition(position) - GetScrollPosition(), notify, keepPort);
}

// The delta is taken as it is, since ScrollTo does the clamping. notify governs only
// OnScrollStateChanged; NotifyScrolled and OnScrollDone do not depend on it.
void CView::ScrollBy(CPoint delta, bool notify, bool keepPort)
{
    if (delta == CPoint{})
        return;

    const bool visible = IsVisible();
    if (visible) {
        ScrollOnScreen(delta, keepPort);
    } else {
        NotifyScrolled(delta);
        MoveContentAndChildren(delta);
    }

    const ViewRef self(this);
    if (notify)
        OnScrollStateChanged({delta, GetScrollPosition(), GetScrollRange(), mLocalFrame.Size()});
    if (!self)
        return;
    if (AnyRefreshOnScroll(delta) && visible)
        UpdateVisible();
    OnScrollDone(delta);
}

void CView::ScrollOnScreen(CPoint delta, bool keepPort)
{
    CWindowPort& port = mContext->GetWindowPort();
    const CPortStateSaver saved(port);
    auto [origin, region] = keepPort ? port.GetOriginAndClip() : OriginAndClip{GetPortOffset(), GetVisibleRegion()};
    port.SetOriginAndClip(origin, region);

    NotifyScrolled(delta);
    AdjustScrollRegion(region, delta);
    // The pixels go before the coordinates: ScrollPixels may first draw what is invalid, and that
    // has to happen at the old scroll position.
    const std::vector<CRegion> uncovered = ScrollPixels(origin, region, delta);
    MoveContentAndChildren(delta);

    // The uncovered parts are in coordinates from before the scroll. If the local frame has moved
    // by 10, a strip at 90..100 is now at 100..110, and the port's origin has to move with it.
    const CPoint shift = UsesSmallCoordinates() ? delta : CPoint{};
    for (const CRegion& part : uncovered) {
        if (part.IsEmpty())
            continue;
        const CDrawRequest request(port, part.Moved(shift));
        port.SetOriginAndClip(origin + shift, request.region);
        DispatchDrawAll(request);
    }
    port.PrepareDC();
    port.FlushDrawing();
}

std::vector<CRegion> CView::ScrollPixels(CPoint portOrigin, const CRegion& region, CPoint delta)
{
    const CRect area = region.GetBounds();
    const ScrollMode mode = GetScrollMode();
    // Once the delta reaches the width or height of the area, no old pixels can be kept: with a
    // height of 100, a delta of 99 still leaves one row, and 100 leaves none. The whole region is
    // then returned for drawing, so it is validated here.
    if (mode.entire || area.Width() <= std::abs(delta.x) || area.Height() <= std::abs(delta.y)) {
        ValidateRegion(region);
        return {region};
    }

    // Stale pixels would move out of the invalid region, and never be drawn.
    UpdateRegion(region);
    CWindowPort& port = mContext->GetWindowPort();
    port.SetOriginAndClip(portOrigin, region);
    // Content moves against the delta. The scroll works on the bounding rectangle, so its result
    // is cut back to the region.
    const CRegion uncovered = port.ScrollRect(area, -delta) & region;
    return mode.chunky ? SplitIntoStrips(uncovered, region, delta) : std::vector{uncovered};
}

void CView::NotifyScrolled(CPoint delta)
{
    OnScrolled(delta);
    ForEachChildBackwards([&](CPane& child) { child.NotifyScrolled(delta); });
}

bool CView::AnyRefreshOnScroll(CPoint delta)
{
    bool any = RefreshOnScroll(delta);
    // The |= does not stop early, so every child is asked even after one has said yes.
    ForEachChildBackwards([&](CPane& child) { any |= child.AnyRefreshOnScroll(delta); });
    return any;
}

void CView::RevealRect(const CRect& rect, bool notify, bool keepPort)
{
    RevealRectEx(rect, false, notify, keepPort);
}

void CView::RevealRectEx(const CRect& rect, bool partial, bool notify, bool keepPort)
{
    const CPoint shift{RevealShift(rect, mLocalFrame, partial, CAxis::Horizontal()),
                       RevealShift(rect, mLocalFrame, partial, CAxis::Vertical())};
    if (shift != CPoint{})
        ScrollTo(GetScrollPosition() + shift, notify, keepPort);
}

void CView::RevealRectCentered(const CRect& rect, bool notify, bool keepPort)
{
    const CPoint shift{CenteringShift(rect, mLocalFrame, CAxis::Horizontal()),
                       CenteringShift(rect, mLocalFrame, CAxis::Vertical())};
    // ScrollTo clamps the position, so a rectangle close to the end of the scroll range may stay
    // off centre.
    if (shift != CPoint{})
        ScrollTo(GetScrollPosition() + shift, notify, keepPort);
}

} // namespace Orvalo
