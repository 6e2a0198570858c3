// How a view's states pass down the tree, and what they mean for the keyboard target. A state comes on from the top
// down, and goes off from the bottom up.
#include "runtime/input/KeyboardMessage.h"
#include "views/tree/Pane.h"

namespace Orvalo {

// The result tells callers whether the bit really changed, so that a repeated call runs no
// handlers.
bool CView::ChangeState(State state, bool on)
{
    if (mState.Has(state) == on)
        return false;
    mState.Set(state, on);
    return true;
}

void CView::RefreshIfVisible()
{
    if (IsVisible())
        Refresh();
}

void CView::EndOwnHover()
{
    if (GetHoverView() == this)
        EndHoverTracking();
}

void CView::Show()
{
    // Under a hidden parent only the bit is kept; SetParentVisible does the rest once the parent
    // shows.
    if (!ChangeState(kShown, true) || !IsParentVisible())
        return;
    UpdateTargetability();
    OnShown();
    Refresh();
    // IsVisible() is read anew for each child, so the children learn of it if a handler has hidden
    // this view again.
    ForEachChild([this](CPane& child) { child.SetParentVisible(IsVisible()); });
}

void CView::Hide()
{
    if (!ChangeState(kShown, false) || !IsParentVisible())
        return;
    ForEachChild([this](CPane& child) { child.SetParentVisible(IsVisible()); });
    EndOwnHover();
    // The view no longer counts as visible here, so RefreshIfVisible would do nothing.
    Refresh();
    OnHidden();
    UpdateTargetability();
}

// No refresh here: the ancestor whose own state changed sees to its whole area.
void CView::SetParentVisible(bool visible)
{
    // ChangeState comes first so that the bit is stored even for a view that is not shown itself.
    // For such a view changed is false and no handler runs, and its children are still told that
    // their parent is not visible.
    const bool changed = ChangeState(kParentVisible, visible) && IsShown();
    if (changed && visible) {
        UpdateTargetability();
        OnShown();
    }
    ForEachChild([this](CPane& child) { child.SetParentVisible(IsVisible()); });
    if (changed && !visible) {
        EndOwnHover();
        OnHidden();
        UpdateTargetability();
    }
}

void CView::Enable()
{
    if (!ChangeState(kEnabled, true) || !IsParentEnabled())
        return;
    UpdateTargetability();
    OnEnabled();
    RefreshIfVisible();
    ForEachChild([this](CPane& child) { child.SetParentEnabled(IsEnabled()); });
}

void CView::Disable()
{
    if (!ChangeState(kEnabled, false) || !IsParentEnabled())
        return;
    ForEachChild([this](CPane& child) { child.SetParentEnabled(IsEnabled()); });
    RefreshIfVisible();
    OnDisabled();
    UpdateTargetability();
}

void CView::SetParentEnabled(bool enabled)
{
    // A view that is disabled on its own account stores the parent's state but runs no handler,
    // and its children stay disabled.
    const bool changed = ChangeState(kParentEnabled, enabled) && IsEnabledSelf();
    if (changed && enabled) {
        UpdateTargetability();
        OnEnabled();
    }
    ForEachChild([this](CPane& child) { child.SetParentEnabled(IsEnabled()); });
    if (changed && !enabled) {
        OnDisabled();
        UpdateTargetability();
    }
}

void CView::Activate()
{
    if (!ChangeState(kActive, true))
        return;
    if (mOptions.Has(kView_InvalidOnActivate))
        RefreshIfVisible();
    OnActivated();
    if (IsTarget())
        HandleTargetGained();
    ForEachChild(&CView::Activate);
}

void CView::Deactivate()
{
    if (!ChangeState(kActive, false))
        return;
    if (mOptions.Has(kView_InvalidOnActivate))
        RefreshIfVisible();
    // The children go first, so their OnDeactivated runs before this view's own, the reverse of
    // Activate.
    ForEachChild(&CView::Deactivate);
    EndOwnHover();
    OnDeactivated();
}

void CView::SetRestored()
{
    if (IsRestored())
        return;
    mState.Clear(kMinimized);
    mState.Clear(kMaximized);
    OnRestored();
    ForEachChild(&CView::SetRestored);
}

void CView::SetMinimized()
{
    if (!ChangeState(kMinimized, true))
        return;
    // SetMinimized and SetMaximized each clear the other's bit, so that neither call leaves both
    // set.
    mState.Clear(kMaximized);
    ForEachChild(&CView::SetMinimized);
    OnMinimized();
}

void CView::SetMaximized()
{
    if (!ChangeState(kMaximized, true))
        return;
    mState.Clear(kMinimized);
    OnMaximized();
    ForEachChild(&CView::SetMaximized);
}

void CView::SetTargetOptions(bool target, bool bullseye, bool tabStop)
{
    // A tab stop is also a bullseye, and a bullseye is also a target, so passing true for tabStop
    // alone sets all three options.
    mOptions.Set(kView_TabStop, tabStop);
    mOptions.Set(kView_Bullseye, tabStop || bullseye);
    mOptions.Set(kView_Target, tabStop || bullseye || target);
    UpdateTargetability();
}

void CView::UpdateTargetability()
{
    // The options hold what the view would accept, while the flags set here also need it to be
    // visible and enabled. A change to any of these therefore has to be followed by this call.
    const bool usable = IsVisible() && IsEnabled();
    SetCanBeTarget(usable && IsTargetOption());
    SetBullseye(usable && IsBullseyeOption());
}

CView* CView::FindFirstTabStop()
{
    // A view that cannot be a target closes off its whole subtree, and FindLastTabStop does the
    // same.
    if (!CanBeTarget())
        return nullptr;
    return AcceptsTabFocus() ? this : FindTabStopFrom(0);
}

CView* CView::FindLastTabStop()
{
    return CanBeTarget() ? FindTabStopBefore(CountChildren()) : nullptr;
}

CView* CView::FindTabStopFrom(size_t childIndex)
{
    for (size_t i = childIndex; i < CountChildren(); ++i) {
        if (CView* stop = GetChild(i).FindFirstTabStop())
            return stop;
    }
    return nullptr;
}

CView* CView::FindTabStopBefore(size_t childIndex)
{
    for (size_t i = childIndex; i-- > 0;) {
        if (CView* stop = GetChild(i).FindLastTabStop())
            return stop;
    }
    // The view itself comes after its children here, the reverse of FindFirstTabStop, so going
    // backwards meets the same stops in the opposite order.
    return AcceptsTabFocus() ? this : nullptr;
}

CView* CView::FindNextTabStop(const CView* from, bool forward)
{
    CView* supervisor = GetSupervisor();
    if (!supervisor && !CanBeTarget())
        return nullptr;

    // from is the child that the search has come out of, or null at its start. Take a root with
    // the childless stops A, B and C: forward from B finds nothing inside B, climbs, and resumes
    // at index 2 with C. Backwards with a null from, only the supervisor is asked, since a view's
    // own children come after it.
    const size_t index = IndexOfChild(from);
    CView* stop = nullptr;
    if (forward)
        stop = FindTabStopFrom(from ? index + 1 : 0);
    else if (from)
        stop = FindTabStopBefore(index < CountChildren() ? index : 0);

    if (stop)
        return stop;
    if (supervisor)
        return supervisor->FindNextTabStop(this, forward);
    // Only the root gets here, so the search wraps around and may come back to the view it started
    // from.
    return forward ? FindFirstTabStop() : FindLastTabStop();
}

bool CView::TargetFirstTabStop(bool forward)
{
    CView* stop = FindNextTabStop(nullptr, forward);
    return stop && stop->BecomeTargetAndSelect();
}

bool CView::DoKey(const CKeyboardMessage& message)
{
    const KeyModifiers modifiers = message.GetModifiers();
    const bool isPlainTab =
        message.IsCharacter('\t') && !modifiers.HasControl() && !modifiers.HasAlt() && !modifiers.HasCommand();
    if (!isPlainTab || !IsResponsive() || IsNoTabNavigate())
        return false;

    const ViewRef next(FindNextTabStop(nullptr, !modifiers.HasShift()));
    // Resigning commits an entry, and whoever hears of that may delete the next stop.
    if (next && CanResignTarget(false) && next)
        next->TakeTargetAndSelect();
    // The tab is used up even when there is no next stop or the target will not resign.
    return true;
}

} // namespace Orvalo
