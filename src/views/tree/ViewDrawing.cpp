// What part of a view shows, how it is marked for drawing, and in which order it is drawn.
#include "graphics/ports/Image.h"
#include "graphics/ports/PortStateSaver.h"
#include "graphics/skin/DrawTools.h"
#include "runtime/ScopeGuard.h"
#include "views/tracking/Tracker.h"
#include "views/tree/Context.h"
#include "views/tree/Pane.h"

namespace Orvalo {

// Starts from the whole frame, so parts that ancestors or siblings cover stay in the result.
// `GetExposedRegion` starts from the visible region and leaves them out.
CRegion CView::GetExposedFrameRegion() const
{
    CRegion region = GetFrameRegion();
    ExcludeChildren(region);
    return region;
}

CRegion CView::GetExposedRegion() const
{
    CRegion region = GetVisibleRegion();
    ExcludeChildren(region);
    return region;
}

// `region` is in this view's coordinates and shrinks in place. Children run front to back, so
// stopping at `except` leaves that child and those behind it in the region. A null `except`
// matches no child, so the walk then takes out every visible one, unless nothing is left earlier.
void CView::ExcludeChildren(CRegion& region, const CView* except) const
{
    CRect bounds = region.GetBounds();
    for (const CPane& child : Children()) {
        if (&child == except || bounds.IsEmpty())
            return;
        if (!child.IsVisible())
            continue;
        const CRegion structure = child.GetStructureRegion();
        // The bounds are a cheap test that spares the region work for children that cannot
        // overlap, so they must follow each subtraction. If the region spans x 0 to 100 and a
        // front child covers 0 to 50 at full height, the bounds shrink to 50 to 100, and a later
        // child within 0 to 50 is skipped.
        if (child.LocalToSupervisorRect(structure.GetBounds()).Intersects(bounds))
            bounds = (region -= child.LocalToSupervisorRegion(structure)).GetBounds();
    }
}

CSystemPort& CView::GetPort() const
{
    // While the view draws itself this is the port being painted, possibly the buffer. At other
    // times the context must not be null.
    return mDrawingPort ? *mDrawingPort : mContext->GetWindowPort();
}

void CView::FocusPort() const
{
    // Sets the window port's origin even while the view draws through the buffer. A view whose
    // local (0, 0) lies at (30, 40) in the context gives the origin (-30, -40).
    mContext->GetWindowPort().SetOrigin(GetPortOffset());
}

void CView::FocusPortFor(const CView& child) const
{
    // A relative shift, so the port's origin must already be set for this view.
    GetPort().OffsetOriginBack(child.GetLocalOrigin());
}

void CView::ClipToVisible() const
{
    GetPort().SetClip(GetVisibleRegion());
}

void CView::ClipToExposed() const
{
    GetPort().SetClip(GetExposedRegion());
}

void CView::ClipToExposedFrame() const
{
    GetPort().SetClip(GetExposedRegion() & GetShownImage());
}

ViewBackground CView::GetBackgroundFill() const
{
    return {GetDrawTools().GetWhiteFill()};
}

void CView::ApplyBackground() const
{
    const ViewBackground background = GetBackgroundFill();
    GetPort().SetPatternOrigin(background.patternOrigin);
    GetPort().SetBackFill(background.fill);
}

CFont CView::GetFont() const
{
    return GetDrawTools().GetUIFont();
}

CFont CView::GetSecondFont() const
{
    return GetDrawTools().GetUIBoldFont();
}

CFont CView::GetThirdFont() const
{
    return GetDrawTools().GetUIFont();
}

CFont CView::GetFourthFont() const
{
    return GetDrawTools().GetUIFont();
}

void CView::ValidateRegion(const CRegion& region)
{
    // Outside a window there is nothing to mark, so this and the invalidating and updating calls
    // do nothing. The `Now` forms have no such check when they draw at once.
    if (mContext)
        mContext->ValidateContextRegion(LocalToContextRegion(region));
}

void CView::InvalidateRegion(const CRegion& region)
{
    if (mContext && !region.IsEmpty())
        mContext->InvalidateContextRegion(LocalToContextRegion(region));
}

void CView::InvalidateVisibleRegion(const CRegion& region)
{
    InvalidateRegion(region & GetVisibleRegion());
}

void CView::InvalidateVisible()
{
    InvalidateRegion(GetVisibleRegion());
}

void CView::InvalidateExposedRegion(const CRegion& region)
{
    InvalidateRegion(region & GetExposedRegion());
}

void CView::InvalidateExposed()
{
    InvalidateRegion(GetExposedRegion());
}

void CView::UpdateRegion(const CRegion& region)
{
    if (mContext)
        mContext->UpdateContextRegion(LocalToContextRegion(region));
}

void CView::UpdateVisible()
{
    UpdateRegion(GetVisibleRegion());
}

void CView::UpdateExposed()
{
    UpdateRegion(GetExposedRegion());
}

void CView::DrawVisibleRegionNow(const CRegion& region, bool now)
{
    if (!IsVisible())
        return;
    if (now)
        DrawNow(region & GetVisibleRegion(), [this](const CDrawRequest& request) { DispatchDrawAll(request); });
    else
        InvalidateVisibleRegion(region);
}

void CView::DrawVisibleNow(bool now)
{
    DrawVisibleRegionNow(GetFrameRegion(), now);
}

void CView::DrawExposedRegionNow(const CRegion& region, bool now)
{
    if (!IsVisible())
        return;
    if (now)
        DrawNow(region & GetExposedRegion(), [this](const CDrawRequest& request) { DrawSelfBuffered(request); });
    else
        InvalidateExposedRegion(region);
}

void CView::DrawExposedNow(bool now)
{
    // `DrawExposedRegionNow` makes its own visibility check, but `InvalidateExposed` makes none,
    // hence the test in the second branch only.
    if (now)
        DrawExposedRegionNow(GetFrameRegion());
    else if (IsVisible())
        InvalidateExposed();
}

void CView::DrawImageRegionNow(const CRegion& region, bool now)
{
    DrawExposedRegionNow(region & GetShownImage(), now);
}

void CView::DrawImageNow(bool now)
{
    DrawExposedRegionNow(GetShownImage(), now);
}

// Needs a context. The saver gives the port back as it was, so a call from within other drawing
// does not disturb that drawing's origin. Nothing is validated.
void CView::DrawNow(const CRegion& region, const DrawStep& step)
{
    CWindowPort& port = mContext->GetWindowPort();
    const CPortStateSaver saved(port);
    FocusPort();
    DrawClipped({port, region}, step);
    port.FlushDrawing();
}

void CView::DrawClipped(const CDrawRequest& request, const DrawStep& step)
{
    // The step is not called at all for an empty region, so a view wholly covered by its children
    // never reaches `DrawSelf` through `DrawAll`.
    if (request.region.IsEmpty())
        return;
    const CPortStateSaver saved(request.port);
    request.port.SetClip(request.region);
    step(request);
}

void CView::DrawAll(const CDrawRequest& request)
{
    // `DrawChildren` runs while the argument is being built, so the children are on screen before
    // the clip is narrowed to what they left.
    DrawClipped({request, DrawChildren(request)}, [this](const CDrawRequest& rest) { DrawSelfBuffered(rest); });
}

CRegion CView::DrawChildren(const CDrawRequest& request)
{
    CRegion rest = request.region;
    // Drawing a child may run code that changes the list of children, which a loop over
    // `Children()` would not allow.
    ForEachChild([&](CPane& child) {
        if (!child.IsVisible())
            return;
        const CRegion part = child.GetStructureInSupervisor() & rest;
        if (part.IsEmpty())
            return;
        // Taken out before the next child is looked at, so a front child keeps its pixels. For a
        // request from x 0 to 100 with children at 0 to 60 and, behind, 40 to 80, the second gets
        // only 60 to 80 and the view itself 80 to 100.
        rest -= part;
        const CPortStateSaver saved(request.port);
        // The child expects the origin to be set for it. The saver undoes the shift before the
        // next sibling, whose own shift again starts from this view.
        request.port.OffsetOriginBack(child.GetLocalOrigin());
        child.DispatchDrawStructure({request, child.SupervisorToLocalRegion(part)});
    });
    return rest;
}

void CView::DrawSelfBuffered(const CDrawRequest& request)
{
    const auto draw = [this](const CDrawRequest& actual) {
        // Makes `GetPort`, and with it `ApplyBackground` and the clip calls, act on the port
        // actually painted. The former value returns when the step ends.
        const ScopedValue drawingPort(mDrawingPort, &actual.port);
        DispatchDrawSelf(actual);
    };
    if (UsesDrawBuffer())
        DrawThroughBuffer(request, draw);
    else
        draw(request);
}

void CView::DrawThroughBuffer(const CDrawRequest& request, const DrawStep& draw)
{
    // There is one buffer for all views, and a request for another port than the window's is already in it.
    if (&request.port != &mContext->GetWindowPort()) {
        draw(request);
        return;
    }
    CSystemPort& buffer = GetDrawTools().GetViewOffscreen(mLocalFrame);
    DrawClipped({buffer, request.region}, draw);
    // Both rectangles are the same because the buffer is asked for in local coordinates. The
    // bounds may exceed the region: for an L-shaped one they take in the notch, which was not
    // painted in the buffer. The clip that `DrawNow` or `DrawAll` has set on the request's port
    // keeps that out of the window.
    request.port.CopyBits(buffer, request.GetBounds(), request.GetBounds());
}

void CView::DrawSelf(const CDrawRequest& request)
{
    if (mOptions.Has(kView_DrawParts))
        DrawByParts(request);
    else
        DispatchDrawContent(request);
}

void CView::DrawByParts(const CDrawRequest& request)
{
    // The two parts do not overlap and together make up the request. With a frame of 120 by 80 and
    // an image of 120 by 50 at the same corner, the margin is the strip from y 50 to 80.
    const CRegion image = request.region & GetShownImage();
    DrawClipped({request, request.region - image}, [this](const CDrawRequest& part) { DispatchDrawMarginPart(part); });
    DrawClipped({request, image}, [this](const CDrawRequest& part) { DispatchDrawImagePart(part); });
}

void CView::DrawContent(const CDrawRequest& request)
{
    request.port.EraseRegionWith(request.region, GetBackgroundFill().fill);
}

void CView::DrawImagePart(const CDrawRequest& request)
{
    // The qualified call passes over an override of `DrawContent`, so a class that draws by parts
    // gets the plain background for a part it does not override.
    CView::DrawContent(request);
}

void CView::DrawMarginPart(const CDrawRequest& request)
{
    CView::DrawContent(request);
}

// The tracker is looked up afresh at each of the five steps, so one that starts or ends between
// two steps counts from the next. It is called in place of the view's own method, not in addition
// to it.
void CView::DispatchDrawAll(const CDrawRequest& request)
{
    CTracker* tracker = CTracker::GetCurrentFor(*this);
    tracker ? tracker->DrawTrackedView(request, *this) : DrawAll(request);
}

void CView::DispatchDrawSelf(const CDrawRequest& request)
{
    CTracker* tracker = CTracker::GetCurrentFor(*this);
    tracker ? tracker->DrawTrackedViewPart1(request, *this) : DrawSelf(request);
}

void CView::DispatchDrawContent(const CDrawRequest& request)
{
    CTracker* tracker = CTracker::GetCurrentFor(*this);
    tracker ? tracker->DrawTrackedViewPart2(request, *this) : DrawContent(request);
}

void CView::DispatchDrawImagePart(const CDrawRequest& request)
{
    CTracker* tracker = CTracker::GetCurrentFor(*this);
    tracker ? tracker->DrawTrackedViewPart3(request, *this) : DrawImagePart(request);
}

void CView::DispatchDrawMarginPart(const CDrawRequest& request)
{
    CTracker* tracker = CTracker::GetCurrentFor(*this);
    tracker ? tracker->DrawTrackedViewPart4(request, *this) : DrawMarginPart(request);
}

} // namespace Orvalo
