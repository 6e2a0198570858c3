#include "controls/menus/Menu.h"

#include "controls/menus/MenuBar.h"
#include "runtime/ScopeGuard.h"
#include "runtime/messages/FrameworkIds.h"
#include "runtime/messages/Messenger.h"
#include "views/tree/ViewRef.h"

namespace Orvalo {
namespace {

UINT ChooseByThirds(double fraction, UINT first, UINT middle, UINT last)
{
    if (fraction > 2.0 / 3)
        return last;
    return fraction > 1.0 / 3 ? middle : first;
}

// The null id when nothing was chosen.
CObjID TrackMenu(HMENU menu, HWND owner, const MouseEvent& event, double xFraction, double yFraction)
{
    const UINT flags = TPM_NONOTIFY | TPM_RETURNCMD |
                       (event.button == Ids::kContextButton ? TPM_RIGHTBUTTON : TPM_LEFTBUTTON) |
                       ChooseByThirds(xFraction, TPM_LEFTALIGN, TPM_CENTERALIGN, TPM_RIGHTALIGN) |
                       ChooseByThirds(yFraction, TPM_TOPALIGN, TPM_VCENTERALIGN, TPM_BOTTOMALIGN);
    // One pixel up, so that the menu's border lies on that of the control above it.
    const int chosen = ::TrackPopupMenu(menu, flags, event.point.x, event.point.y - 1, 0, owner, nullptr);
    return chosen == -1 ? CObjID() : CObjID(static_cast<uint32_t>(chosen));
}

} // namespace

CMenu::CMenu(const CString& title, CObjID id, MenuOptions options)
    : CGroupItem(id), CMenuState(options), mTitle(Localized(title))
{
}

std::unique_ptr<CMenuItem> CMenu::Detach()
{
    return mBar ? mBar->RemoveMenu(this) : CGroupItem::Detach();
}

CMessenger* CMenu::GetTarget()
{
    if (mTarget)
        return mTarget;
    return mBar ? mBar->GetTarget() : CMessenger::GetCurrentTarget();
}

void CMenu::SetEnabled(bool enabled, CMenu*, uint32_t)
{
    mEnabledWasAnswered = true;
    if (SetOption(kMenu_Enabled, enabled) && mBar)
        mBar->UpdateMenuEnabled(this);
}

void CMenu::SetText(const CString& text, CMenu*, uint32_t)
{
    const CString title = Localized(text);
    if (std::exchange(mTitle, title) != title && mBar)
        mBar->UpdateMenuTitle(this);
}

void CMenu::UpdateFromTarget(MenuUpdate update)
{
    if (CMessenger* target = GetTarget(); target && !update.menuOnly)
        target->NotifyUpward(this, update.keysOnly);
    CGroupItem::UpdateFromTarget(update);
}

void CMenu::PopUp(CMessenger* target, const MouseEvent& event, double xFraction, double yFraction)
{
    if (!target)
        target = CMessenger::GetCurrentTarget();
    const HWND owner = target ? target->GetWindowHandle() : nullptr;
    if (!owner)
        return;

    const ViewRef self(this);
    const ScopeGuard finish([self, previousTarget = SetTarget(target)] {
        if (self) {
            self->SetTarget(previousTarget);
            self->mClosingTime = GetTickSeconds();
        }
    });
    UpdateFromTarget();
    const CObjID chosen = TrackMenu(GetNativeMenu(), owner, event, xFraction, yFraction);
    if (CMenuItem* item = self ? FindItemById(chosen) : nullptr)
        item->Choose(event.modifiers, event.time);
}

bool CMenu::WasClosedSince(double time) const
{
    return mClosingTime && SecondsBetween(time, *mClosingTime) >= 0;
}

CMenuItem* CMenu::FindItemAtPosition(uint32_t position)
{
    uint32_t counter = 0;
    return CGroupItem::FindItemAtPositionFrom(position, counter);
}

uint32_t CMenu::ResetNativeAt(MenuLocation at)
{
    if (UsesDefaultState())
        SetEnabled(GetDefaultEnabled());
    CGroupItem::ResetNativeAt({*this, 0});
    return at.position;
}

uint32_t CMenu::UpdateFromTargetAt(CMessenger& target, MenuLocation at, MenuUpdate update)
{
    if (IsUpdatedFromTarget()) {
        mEnabledWasAnswered = false;
        target.HandleMenu(CMenuMessage(GetId(), this, &at.menu, at.position, update.keysOnly));
        if (UsesDefaultState() && !mEnabledWasAnswered)
            SetEnabled(GetDefaultEnabled());
    }
    CGroupItem::UpdateFromTargetAt(target, {*this, 0}, update);
    return at.position;
}

} // namespace Orvalo
