#include "controls/menus/TextItem.h"

#include "controls/menus/Menu.h"
#include "runtime/input/KeyboardMessage.h"
#include "runtime/messages/Messenger.h"

namespace Orvalo {

CTextItem::CTextItem(const CString& text, KeyCommand key, CObjID id, MenuOptions options)
    : CSoloItem(id), CMenuState(options), mDefaultText(Localized(text)), mText(mDefaultText), mKey(key)
{
}

void CTextItem::SetEnabled(bool enabled, CMenu* menu, uint32_t position)
{
    mAnswered.enabled = true;
    if (!SetOption(kMenu_Enabled, enabled))
        return;
    if (const auto at = Locate(menu, position))
        at->menu.SetEntryEnabled(at->position, enabled);
}

void CTextItem::SetChecked(bool checked, CMenu* menu, uint32_t position)
{
    mAnswered.checked = true;
    if (!SetOption(kMenu_Checked, checked))
        return;
    if (const auto at = Locate(menu, position))
        at->menu.SetEntryChecked(at->position, checked);
}

void CTextItem::SetText(const CString& text, CMenu* menu, uint32_t position)
{
    mAnswered.text = true;
    const CString localized = Localized(text);
    if (std::exchange(mText, localized) != localized)
        RenewEntryText(menu, position);
}

void CTextItem::SetKeyCommand(KeyCommand key, CMenu* menu, uint32_t position)
{
    if (std::exchange(mKey, key) != key)
        RenewEntryText(menu, position);
}

bool CTextItem::HandleKey(const CKeyboardMessage& message)
{
    if (!IsEnabled() || !HasKeyCommand() || !mKey.Matches(message, /*allowRepeat=*/true))
        return false;
    Invoke({.item = this,
            .menu = GetMenu(),
            .modifiers = message.GetModifiers(),
            .time = message.GetTime(),
            .byKey = true,
            .isRepeat = message.IsAutoRepeat()});
    return true;
}

uint32_t CTextItem::InsertNativeAt(MenuLocation at)
{
    at.menu.GetEntries().Insert(at.position, {GetId(), GetEntryText(), IsEnabled(), IsChecked()});
    return at.position + 1;
}

uint32_t CTextItem::ResetNativeAt(MenuLocation at)
{
    mAnswered = {};
    ApplyDefaults(at);
    return at.position + 1;
}

uint32_t CTextItem::UpdateFromTargetAt(CMessenger& target, MenuLocation at, MenuUpdate update)
{
    if (IsUpdatedFromTarget() && !update.menuOnly && (HasKeyCommand() || !update.keysOnly)) {
        mAnswered = {};
        target.HandleMenu(CMenuMessage(GetId(), this, &at.menu, at.position, update.keysOnly));
        ApplyDefaults(at);
    }
    return at.position + 1;
}

CString CTextItem::GetEntryText() const
{
    const CString keyName = mKey.GetName();
    CString text = keyName.IsEmpty() ? mText : mText + "\t" + keyName;
    if (HasOption(kMenu_LiteralAmpersands))
        text.DoubleAmpersands();
    return text;
}

std::optional<MenuLocation> CTextItem::Locate(CMenu* menu, uint32_t position)
{
    return menu ? MenuLocation{*menu, position} : GetNativeLocation();
}

void CTextItem::RenewEntryText(CMenu* menu, uint32_t position)
{
    if (const auto at = Locate(menu, position))
        at->menu.SetEntryText(at->position, GetEntryText());
}

void CTextItem::ApplyDefaults(MenuLocation at)
{
    if (!UsesDefaultState())
        return;
    if (!mAnswered.enabled)
        SetEnabled(GetDefaultEnabled(), &at.menu, at.position);
    if (!mAnswered.checked)
        SetChecked(GetDefaultChecked(), &at.menu, at.position);
    if (!mAnswered.text)
        SetText(mDefaultText, &at.menu, at.position);
}

bool CCommandItem::Invoke(const MenuItemEvent&)
{
    CMessenger* target = GetTarget();
    return target && target->HandleCommand(CMenuCommand(*this));
}

} // namespace Orvalo
