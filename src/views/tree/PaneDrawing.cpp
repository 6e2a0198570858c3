// A pane's regions, and how it is drawn: its frame as any view's, its border, and what shows through it.
#include "graphics/ports/PortStateSaver.h"
#include "views/tracking/Tracker.h"
#include "views/tree/Border.h"
#include "views/tree/Context.h"
#include "views/tree/Pane.h"

namespace Orvalo {

CRegion CPane::GetStructureRegion() const
{
    return mGraphic ? mGraphic->GetOuterRegion(GetLocalFrame()) : GetDefaultStructureRegion();
}

CRegion CPane::GetFrameRegion() const
{
    return mGraphic ? mGraphic->GetContentRegion(GetLocalFrame()) : GetDefaultFrameRegion();
}

CRegion CPane::GetContentRegion() const
{
    return mGraphic ? mGraphic->GetBorderRegion(GetLocalFrame()) : GetExtraRegion();
}

CRegion CPane::GetClippedRegion() const
{
    // No supervisor means no room, so the regions that are cut to this one are empty too.
    if (!mSupervisor)
        return {};
    // Both steps work in the supervisor's coordinates, so the result is converted last. If the
    // supervisor is visible from x 0 to 100, and the pane lies at x 80 and is 40 wide, this gives
    // -80 to 20, which `GetVisibleRegion` cuts to 0 to 20 for a pane without a border.
    CRegion region = mSupervisor->GetVisibleRegion();
    mSupervisor->ExcludeChildren(region, this);
    return SupervisorToLocalRegion(region);
}

CRegion CPane::GetClippedStructureRegion() const
{
    return GetClippedRegion() & GetStructureRegion();
}

CRegion CPane::GetVisibleRegion() const
{
    return GetClippedRegion() & GetFrameRegion();
}

CRegion CPane::GetClippedContentRegion() const
{
    return GetClippedRegion() & GetContentRegion();
}

void CPane::SetPortOriginToPane() const
{
    GetPort().OffsetOrigin(GetLocalOrigin());
}

void CPane::ClipPortToStructure() const
{
    // The region is in pane coordinates, so the port's origin must be at the pane already.
    GetPort().SetClip(GetClippedStructureRegion());
}

void CPane::ClipPortToContent() const
{
    GetPort().SetClip(GetClippedContentRegion());
}

void CPane::InvalidateClippedRegion(const CRegion& region)
{
    // May reach beyond the structure, as `SetGraphic` needs for an old border, but not into
    // siblings in front.
    InvalidateRegion(region & GetClippedRegion());
}

void CPane::InvalidateClipped()
{
    InvalidateRegion(GetClippedRegion());
}

void CPane::InvalidateStructureRegion(const CRegion& region)
{
    InvalidateRegion(region & GetClippedStructureRegion());
}

void CPane::InvalidateStructure()
{
    InvalidateRegion(GetClippedStructureRegion());
}

void CPane::InvalidateContentRegion(const CRegion& region)
{
    InvalidateRegion(region & GetClippedContentRegion());
}

void CPane::InvalidateContent()
{
    InvalidateRegion(GetClippedContentRegion());
}

void CPane::UpdateClippedNow()
{
    UpdateRegion(GetClippedRegion());
}

void CPane::UpdateStructureNow()
{
    UpdateRegion(GetClippedStructureRegion());
}

void CPane::UpdateContentNow()
{
    UpdateRegion(GetClippedContentRegion());
}

void CPane::RedrawStructureRegion(const CRegion& region, bool now)
{
    if (!IsVisible())
        return;
    // Both ways cut the region to the clipped structure, so siblings in front are not painted
    // over.
    if (now)
        DrawNow(region & GetClippedStructureRegion(), [this](const auto& request) { DispatchDrawStructure(request); });
    else
        InvalidateStructureRegion(region);
}

void CPane::RedrawStructure(bool now)
{
    RedrawStructureRegion(GetStructureRegion(), now);
}

void CPane::RedrawContentRegion(const CRegion& region, bool now)
{
    if (!IsVisible())
        return;
    if (now)
        DrawNow(region & GetClippedContentRegion(), [this](const auto& request) { DispatchDrawPaneContent(request); });
    else
        InvalidateContentRegion(region);
}

void CPane::RedrawContent(bool now)
{
    RedrawContentRegion(GetContentRegion(), now);
}

void CPane::DispatchDrawStructure(const CDrawRequest& request)
{
    // Callers that want the pane drawn use this and not `DrawStructureDefault`, which would pass
    // over a tracker that has taken over the drawing.
    CTracker* tracker = CTracker::GetCurrentFor(*this);
    tracker ? tracker->DrawPaneStructure(request, *this) : DrawStructureDefault(request);
}

void CPane::DrawStructureDefault(const CDrawRequest& request)
{
    // The two parts do not overlap. With a request from x 0 to 100 and a frame from 2 to 98, the
    // first call gets 2 to 98 and the second the strips of 2 on either side, so the border does
    // not paint over the frame.
    const CRegion frame = request.region & GetFrameRegion();
    DrawClipped({request, frame}, [this](const CDrawRequest& part) { DispatchDrawAll(part); });
    DrawClipped({request, request.region - frame}, [this](const CDrawRequest& part) { DispatchDrawPaneContent(part); });
}

void CPane::DispatchDrawPaneContent(const CDrawRequest& request)
{
    CTracker* tracker = CTracker::GetCurrentFor(*this);
    tracker ? tracker->DrawPaneContent(request, *this) : DrawContentDefault(request);
}

void CPane::DrawContentDefault(const CDrawRequest& request)
{
    if (mGraphic)
        mGraphic->Draw(*this, request);
    else
        DrawContentFallback(request);
}

void CPane::DrawBackground(const CDrawRequest& request)
{
    if (mSupervisor && !mSupervisor->IsDrawBufferSuppressed())
        DrawSupervisorBehind(request);
}

void CPane::DrawSupervisorBehind(const CDrawRequest& request)
{
    DrawAncestorBehind(*mSupervisor, request);
}

void CPane::DrawSupervisorBehindRegion(const CDrawRequest& request)
{
    // Starts at the root, and so leaves out the views between it and the pane.
    DrawAncestorBehind(*mContext, request);
}

void CPane::DrawAncestorBehind(CView& ancestor, const CDrawRequest& request)
{
    // With the pane at (30, 40) in the context and the ancestor at (10, 10), the offset is (20,
    // 30): what the pane calls (0, 0) is (20, 30) to the ancestor. Region and origin move
    // together, so the ancestor paints the pixels that lie under the pane.
    const CPoint offset = GetContextOrigin() - ancestor.GetContextOrigin();
    const CDrawRequest behind(request, request.region.Moved(offset));
    // The port is shared with the caller, whose own drawing still counts on the pane's origin and
    // clip.
    const CPortStateSaver saved(request.port);
    request.port.SetOriginAndClip(request.port.GetOrigin() + offset, behind.region);
    ancestor.DrawSelfBuffered(behind);
}

} // namespace Orvalo
