// How the mouse finds a view, and what the view makes of it: hover, tips, clicks and the wheel.
#include "graphics/skin/Cursor.h"
#include "runtime/Clock.h"
#include "runtime/messages/FrameworkIds.h"
#include "views/popups/Tip.h"
#include "views/tracking/MouseWait.h"
#include "views/tree/Context.h"
#include "views/tree/Pane.h"

#include <cstdlib>
#include <utility>

namespace Orvalo {

namespace {

// A press this many pixels from the last starts a new sequence.
constexpr int32_t kClickSlop = 3;
// The time that a release gets on top of the double-click time, where releases count.
constexpr double kReleaseGraceSeconds = 0.2;

// The clicks that have followed one another on one view.
struct ClickSequence {
    // The reference turns null when the view is destroyed, and IsWithin compares it with a live
    // view, so a cleared or orphaned sequence never matches.
    ViewRef<CView> view;
    uint32_t count = 0;
    MouseEvent last;

    bool IsWithin(double seconds, const CView& clicked, const MouseEvent& event) const
    {
        return view == &clicked && last.button == event.button && SecondsBetween(last.time, event.time) <= seconds;
    }

    bool IsNear(CPoint point) const
    {
        // Each axis is compared alone: a press 2 pixels off on both axes still counts, while 3
        // pixels off on either does not.
        return std::abs(point.x - last.point.x) < kClickSlop && std::abs(point.y - last.point.y) < kClickSlop;
    }
};

using ButtonHook = void (CView::*)(const MouseEvent&);

struct ButtonHooks {
    CObjID button;
    ButtonHook down;
    ButtonHook up;
    bool (CView::*multiClick)(const MouseEvent&, uint32_t);
};

constexpr ButtonHooks kButtonHooks[] = {
    {Ids::kPrimaryButton, &CView::OnPrimaryDown, &CView::OnPrimaryUp, &CView::OnPrimaryMultiClick},
    {Ids::kContextButton, &CView::OnContextDown, &CView::OnContextUp, &CView::OnContextMultiClick},
    {Ids::kTertiaryButton, &CView::OnTertiaryDown, &CView::OnTertiaryUp, &CView::OnTertiaryMultiClick},
    {Ids::kBackwardButton, &CView::OnBackwardDown, &CView::OnBackwardUp, &CView::OnBackwardMultiClick},
    {Ids::kForwardButton, &CView::OnForwardDown, &CView::OnForwardUp, &CView::OnForwardMultiClick},
};

ViewRef<CView> sHoverView;
ViewRef<CView> sDropTargetView;
// One sequence serves all views and buttons, so a press on another view or with another button
// starts again from one.
ClickSequence sClicks;

// plainHook picks the down or the up column of the table. A click count above one offers the event
// to multiClick first, and the plain hook then runs only if that returns false and the view still
// exists. For a button that is not in the table, nothing happens.
void CallButtonHook(CView& view, const MouseEvent& event, uint32_t clickCount, ButtonHook ButtonHooks::*plainHook)
{
    const auto* hooks = std::ranges::find(kButtonHooks, event.button, &ButtonHooks::button);
    if (hooks == std::end(kButtonHooks))
        return;
    const ViewRef alive(&view);
    const bool handled = clickCount > 1 && (view.*hooks->multiClick)(event, clickCount);
    if (!handled && alive)
        (view.*(hooks->*plainHook))(event);
}

bool IsUnder(CPoint point, const CPane& child)
{
    return child.IsVisible() && child.GetStructureRegion().ContainsPoint(child.SupervisorToLocalPoint(point));
}

} // namespace

CView* GetHoverView()
{
    return sHoverView;
}

void SetHoverView(CView& view, const InputEvent& event)
{
    if (sHoverView == &view)
        return;
    // OnMouseExit on the old view may delete the new one. This reference then turns null, so
    // sHoverView stays empty and OnMouseEnter is skipped.
    const ViewRef entered(&view);
    EndHoverTracking();
    sHoverView = entered;
    if (entered)
        view.OnMouseEnter(event);
}

void EndHoverTracking()
{
    // The global is emptied before OnMouseExit runs, so a handler that ends tracking again finds
    // nothing to leave.
    CView* left = std::exchange(sHoverView, {});
    if (!left)
        return;
    CTip::ClearCurrentTip();
    CTip::ClearCurrentHelp();
    left->OnMouseExit();
}

CView* GetDropTargetView()
{
    return sDropTargetView;
}

void SetDropTargetView(CView* view)
{
    sDropTargetView = view;
}

CView* CView::FindDropTarget(CDrop& drop)
{
    CView* supervisor = GetSupervisor();
    return supervisor ? supervisor->FindDropTarget(drop) : nullptr;
}

// The point is in this view's own coordinates, and the first child that matches wins. Unlike the
// dispatch methods, this one does not ask AcceptsMouseEvents, so it can return a view that takes
// no mouse input.
CView* CView::FindViewAt(CPoint point)
{
    for (CPane& child : Children()) {
        if (IsUnder(point, child))
            return child.FindViewAt(child.SupervisorToLocalPoint(point));
    }
    return this;
}

void CView::DispatchMouseMoved(const InputEvent& event)
{
    for (CPane& child : Children()) {
        if (child.AcceptsMouseEvents() && IsUnder(event.point, child)) {
            child.HandleMouseOver(MovedBy(event, -child.GetLocalOrigin()));
            return;
        }
    }
    // SetHoverView calls exit and enter handlers, either of which may delete this view.
    const ViewRef self(this);
    SetHoverView(*this, event);
    if (self)
        MouseMoved(event);
}

void CView::MouseMoved(const InputEvent& event)
{
    AdjustCursor(event);
    UpdateHelpText(event);
    UpdateTip(event);
    OnMouseMoved(event);
}

void CView::AdjustCursor(const InputEvent&)
{
    GetArrowCursor().Set();
}

void CView::AdjustContextMenuCursor(const InputEvent&)
{
    GetContextMenuCursor().Set();
}

void CView::UpdateTip(const InputEvent& event)
{
    // A disabled view looks only for kDisabledTip, not for kTip, while UpdateHelpText asks for
    // kHelp in both states. A view without a tip hands the question to its supervisor, which goes
    // by its own enabled state.
    if (CTip* tip = IsEnabled() ? FindTip(TipKind::kEnabledTip, TipKind::kTip) : FindTip(TipKind::kDisabledTip))
        CTip::SetCurrentTip(tip);
    else if (CView* supervisor = GetSupervisor())
        supervisor->UpdateTip(MovedBy(event, GetLocalOrigin()));
    else
        CTip::ClearCurrentTip();
}

void CView::UpdateHelpText(const InputEvent& event)
{
    if (CTip* help = FindTip(IsEnabled() ? TipKind::kEnabledHelp : TipKind::kDisabledHelp, TipKind::kHelp))
        CTip::SetCurrentHelp(help);
    else if (CView* supervisor = GetSupervisor())
        supervisor->UpdateHelpText(MovedBy(event, GetLocalOrigin()));
    else
        CTip::ClearCurrentHelp();
}

void CView::DispatchMouseDown(const MouseEvent& event)
{
    DispatchButton(event, &CView::MouseDown, &CPane::HandleMouseDownInPane);
}

void CView::DispatchMouseUp(const MouseEvent& event)
{
    DispatchButton(event, &CView::MouseUp, &CPane::HandleMouseUpInPane);
}

// Narrows the clip on the way down, so that whoever takes the event can draw, but only on itself.
void CView::DispatchButton(const MouseEvent& event, void (CView::*toSelf)(const MouseEvent&),
                           void (CPane::*toChild)(const MouseEvent&))
{
    CWindowPort& port = mContext->GetWindowPort();
    const CContextPortSaver saved(mContext);
    CRegion clip = port.GetClip();
    for (CPane& child : Children()) {
        if (!child.IsVisible())
            continue;
        const CRegion structure = child.GetStructureInSupervisor();
        if (child.AcceptsMouseEvents() && structure.ContainsPoint(event.point)) {
            const CPoint offset = -child.GetLocalOrigin();
            port.SetOriginAndClip(port.GetOrigin() + offset, (clip & structure).Moved(offset));
            (child.*toChild)(MovedBy(event, offset));
            return;
        }
        // This child is visible but does not take the event, so its area leaves the clip: neither
        // a later sibling nor this view may draw over it.
        clip -= structure;
    }
    port.SetClip(clip);
    (this->*toSelf)(event);
}

// A field that will not give up the target, because its entry is wrong, thus keeps clicks from every other view.
bool CView::ClaimTargetForClick()
{
    // Only a bullseye that accepts focus on a click takes the target. For other views the target
    // stays where it is, and the click goes through if that target could resign or surrenders are
    // suppressed.
    if (IsBullseye() && !IsNoFocusOnClick())
        return IsTarget() || BecomeTarget(IsSupressSurrenders());
    return IsSupressSurrenders() || CanCurrentTargetResign();
}

void CView::MouseDown(const MouseEvent& event)
{
    const ViewRef self(this);
    if (!ClaimTargetForClick() || !self)
        return;

    const bool countsPresses = !mOptions.Has(kView_MultiOnMouseUp);
    // A press that is too late, too far off, or on another view or button starts a new sequence at
    // one. Otherwise a view that counts presses goes up by one and measures the next press from
    // this one, while a view that counts releases leaves the sequence to MouseUp.
    if (!sClicks.IsWithin(GetDoubleClickSeconds(), *this, event) || !sClicks.IsNear(event.point))
        RememberClick(event);
    else if (countsPresses)
        sClicks = {this, sClicks.count + 1, event};
    CallButtonHook(*this, event, countsPresses ? sClicks.count : 1, &ButtonHooks::down);
}

void CView::MouseUp(const MouseEvent& event)
{
    const bool countsReleases = mOptions.Has(kView_MultiOnMouseUp);
    uint32_t clickCount = 1;
    // A release that comes too late clears the sequence, so the next press counts as the first.
    if (!sClicks.IsWithin(GetDoubleClickSeconds() + (countsReleases ? kReleaseGraceSeconds : 0), *this, event)) {
        ResetViewClickTracking();
    } else if (countsReleases) {
        // The count handed on is the one before the increment. The first release passes 1 and
        // leaves 2, still timed from the press. A second release in time passes 2, leaves 3, and
        // becomes the point from which the next one is timed.
        clickCount = sClicks.count++;
        if (clickCount > 1)
            sClicks.last.time = event.time;
    }
    CallButtonHook(*this, event, clickCount, &ButtonHooks::up);
}

void CView::RememberClick(const MouseEvent& event)
{
    sClicks = {this, 1, event};
}

void CView::ResetClickCount()
{
    // With releases counted, the whole sequence is dropped. A view that counts presses keeps the
    // time and place of its last click, so another press in time and nearby counts as 2.
    if (mOptions.Has(kView_MultiOnMouseUp))
        ResetViewClickTracking();
    else
        sClicks.count = 1;
}

void ResetViewClickTracking()
{
    sClicks = {};
}

bool CView::HandleWheel(const InputEvent& event, CAxis axis, int32_t steps)
{
    return OfferUpwards(event, [&](CView& view, const InputEvent& local) { return view.DoWheel(local, axis, steps); });
}

bool CView::HandleScrollDelta(const InputEvent& event, CPoint delta)
{
    return OfferUpwards(event, [&](CView& view, const InputEvent& local) { return view.DoScrollDelta(local, delta); });
}

bool CView::OfferUpwards(const InputEvent& event, const std::function<bool(CView&, const InputEvent&)>& offer)
{
    const ViewRef self(this);
    // A view that takes no mouse events is passed over, but its supervisor is still asked. The
    // offer may delete this view, in which case the walk ends with the event unhandled.
    if (AcceptsMouseEvents() && offer(*this, event))
        return true;
    return self && GetSupervisor() && GetSupervisor()->OfferUpwards(MovedBy(event, GetLocalOrigin()), offer);
}

MouseWaitResult CView::WaitMouseUp(const MouseEvent& press, CPoint distance)
{
    CMouseWait wait(*this);
    const bool dragged = wait.WaitForMove(press, distance);
    return {dragged, press.point + wait.GetDragOffset()};
}

} // namespace Orvalo
