// The mouse in the strip of a tabbed frame: hovering, tips, presses on tabs, and the option menu.
#include "panes/tabs/TabbedFrame.h"

#include "controls/menus/MenuOpening.h"
#include "runtime/ScopeGuard.h"
#include "runtime/errors/Reporter.h"
#include "views/popups/Tip.h"
#include "views/tracking/ViewTracker.h"

namespace Orvalo {

CTabbedPane* CTabbedFrame::FindTabAt(CPoint point)
{
    const CRect strip = GetStripRect();
    const CRect tabRow = CRect::At(strip.TopLeft(), {strip.Width(), mLook->GetMetrics().tabBottom - 1});
    return tabRow.Contains(point) ? HitTestTabs(point) : nullptr;
}

// Where tabs overlap, the one that is drawn on top wins.
CTabbedPane* CTabbedFrame::HitTestTabs(CPoint point)
{
    LayoutTabs();
    for (CTabbedPane* tab : ListTabsOutwards()) {
        if (tab->mTabRegion.ContainsPoint(point))
            return tab;
    }
    return nullptr;
}

// Hovering

void CTabbedFrame::OnMouseEnter(const InputEvent& event)
{
    UpdateHotTab(event.point);
    UpdateOptionButtonHover(event.point);
}

void CTabbedFrame::OnMouseExit()
{
    SetStripState(mStripState.Without(ButtonFlag::kRollover));
    SetHotTab(nullptr);
}

void CTabbedFrame::SetHotTab(CTabbedPane* tab)
{
    if (std::exchange(mHotTab, tab) != tab)
        DrawExposedRegionNow(GetStripRect());
}

void CTabbedFrame::UpdateOptionButtonHover(CPoint point)
{
    SetStripState(mStripState.With(ButtonFlag::kRollover, GetOptionMenu() && GetOptionButtonRect().Contains(point)));
}

void CTabbedFrame::SetStripState(ButtonFlags state)
{
    if (std::exchange(mStripState, state) != state)
        DrawExposedRegionNow(GetOptionButtonRect());
}

void CTabbedFrame::UpdateTip(const InputEvent& event)
{
    const CTabbedPane* tab = mLook->ShowsTips() ? FindTabAt(event.point) : nullptr;
    if (!tab)
        return CTip::ClearCurrentTip();
    CTip::SetCurrentTip(IsEnabled() ? tab->FindTip(TipKind::kEnabledTip, TipKind::kTip)
                                    : tab->FindTip(TipKind::kDisabledTip));
}

// Presses

void CTabbedFrame::OnPrimaryDown(const MouseEvent& event)
{
    if (IsEnabled() && IsActive() && GetStripRect().Contains(event.point))
        HandleStripClick(event);
}

void CTabbedFrame::HandleStripClick(const MouseEvent& event)
{
    if (CTabbedPane* tab = HitTestTabs(event.point))
        TrackTab(event, *tab);
    else if (CMenu* menu = GetOptionMenu(); menu && GetOptionButtonRect().Contains(event.point))
        PopUpTabMenu(event, *menu);
}

void CTabbedFrame::TrackTab(const MouseEvent& event, CTabbedPane& tab)
{
    const ViewRef self(this);
    const ScopeGuard release([self] {
        if (self)
            RunAndReport([&] { self->SetPressedTab(nullptr); });
    });
    SetPressedTab(&tab);
    SelectTab(&tab);
    if (!self)
        return;
    UpdateVisible();
    CViewTracker(*this).Track(event);
}

void CTabbedFrame::SetPressedTab(CTabbedPane* tab)
{
    const CTabbedPane* released = std::exchange(mPressedTab, tab);
    if (const CTabbedPane* changed = tab ? tab : released)
        DrawExposedRegionNow(changed->GetTabRect());
}

void CTabbedFrame::PopUpTabMenu(const MouseEvent& event, CMenu& menu)
{
    CMessenger* target = GetCurrentTab();
    if (!target)
        target = this;
    if (target->IsOnTargetChain())
        target = GetCurrentTarget();

    const CRect button = GetOptionButtonRect();
    OpenMenuForPress(*this, event, &menu, {{button.left + 1, button.bottom}}, target, [this](bool open) {
        SetStripState(open ? mStripState.With(ButtonFlag::kPressed) : ButtonFlags());
    });
}

} // namespace Orvalo
