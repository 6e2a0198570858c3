/*
 * Puts the editing state, the clipboard actions and the routing of keys on top of a native edit
 * window that the derived class supplies through GetEditHandle. A key passes through RouteKey, and
 * a menu choice through DoCommand; both end in the same table of actions, and both do their work
 * only between SetEditing(true) and SetEditing(false). The actions check for themselves whether
 * they apply, so callers need not ask first.
 */
#include "controls/fields/TextEditing.h"

#include "runtime/errors/AlertPresenter.h"
#include "runtime/input/KeyboardMessage.h"
#include "runtime/messages/CommandMessage.h"
#include "runtime/messages/FrameworkIds.h"
#include "runtime/messages/MenuMessage.h"
#include "views/window/NativeWindow.h"

#include <utility>

namespace Orvalo {
namespace {

struct EditAction {
    CObjID command;
    KeyCode key; // with the command key
    void (CTextEditing::*run)();
};

// HandleEditKey searches this by key and DoCommand by command id, so a new row serves both. DoMenu
// doesn't read it and needs its own branch to enable the new item.
constexpr EditAction kEditActions[] = {
    {Ids::kCutCommand, kKey_X, &CTextEditing::Cut},
    {Ids::kCopyCommand, kKey_C, &CTextEditing::Copy},
    {Ids::kPasteCommand, kKey_V, &CTextEditing::Paste},
    {Ids::kClearCommand, kKey_None, &CTextEditing::Clear},
    {Ids::kSelectAllCommand, kKey_A, &CTextEditing::SelectAll},
};

} // namespace

void CTextEditing::SetEditing(bool editing)
{
    // The new state is stored before anyone is notified. A repeated call therefore does nothing,
    // even one made from within the commit that the end of editing triggers. Without an edit
    // window the state isn't touched.
    if (!GetEditHandle() || std::exchange(mEditing, editing) == editing)
        return;
    editing ? NotifyEditBegins() : NotifyEditEnds();
}

void CTextEditing::SendPhase(EValuePhase phase)
{
    PassValueToParent(CValueMessage(this, GetId(), phase));
}

bool CTextEditing::SendEnterCommand()
{
    return PassCommandToParent(CCommandMessage(this, GetId()));
}

// The text

LRESULT CTextEditing::SendToEdit(UINT message, WPARAM wParam, LPARAM lParam) const
{
    HWND edit = GetEditHandle();
    return edit ? ::SendMessageW(edit, message, wParam, lParam) : 0;
}

CString CTextEditing::GetText() const
{
    return GetNativeText(GetEditHandle());
}

bool CTextEditing::CanInsertChar() const
{
    // Typing replaces the selection, so its characters don't count. With a limit of 5 and 5
    // characters in the field, a selection of 2 leaves 3 and the key is accepted; with no
    // selection, 5 is not below 5 and it is refused.
    return GetEditHandle() && (mMaxCharacters <= 0 || GetTextLength() - GetSelection().Length() < mMaxCharacters);
}

TextSelection CTextEditing::GetSelection() const
{
    // These stay zero when there is no edit window, which gives an empty selection. The positions
    // are fetched through pointers because the message's return value has just 16 bits for each.
    DWORD start = 0;
    DWORD end = 0;
    SendToEdit(EM_GETSEL, reinterpret_cast<WPARAM>(&start), reinterpret_cast<LPARAM>(&end));
    return {static_cast<int32_t>(start), static_cast<int32_t>(end)};
}

bool CTextEditing::CanPaste() const
{
    // Windows converts between its text formats on demand, so this also holds when the clipboard
    // was filled with Unicode text.
    return IsWritable() && ::IsClipboardFormatAvailable(CF_TEXT);
}

void CTextEditing::Cut()
{
    if (CanCut())
        SendToEdit(WM_CUT);
}

void CTextEditing::Copy()
{
    if (HasSelection())
        SendToEdit(WM_COPY);
}

void CTextEditing::Paste()
{
    if (CanPaste())
        SendToEdit(WM_PASTE);
}

void CTextEditing::Clear()
{
    if (CanCut())
        SendToEdit(WM_CLEAR);
}

// Keys

KeyRoute CTextEditing::RouteKey(const CKeyboardMessage& key)
{
    // The order of these tests sets the precedence: keys claimed for the window, then the
    // control's own keys, then shortcuts, and last the checks on characters.
    if (!IsEditing() || IsWindowKey(key))
        return KeyRoute::kToWindow;
    // The action may have destroyed the control, so its answer is returned without touching a
    // member again.
    if (const std::optional<KeyRoute> route = HandleEditKey(key))
        return *route;
    if (IsShortcut(key))
        return KeyRoute::kToWindow;
    // Keys that produce no character, such as the arrows, skip the checks on acceptance and
    // length.
    if (key.GetCode() != Ids::kKeyChar)
        return KeyRoute::kToEdit;
    if (!IsAcceptedChar(key))
        return KeyRoute::kToWindow;
    // Control characters such as Backspace pass even when the text is full; otherwise the user
    // couldn't shorten it from the keyboard.
    if (key.GetKey().IsControlChar() || CanInsertChar())
        return KeyRoute::kToEdit;
    PlayAlertBeep();
    return KeyRoute::kConsumed;
}

bool CTextEditing::IsWindowKey(const CKeyboardMessage& key) const
{
    const auto goes = [this](WindowKey kind, bool isOfKind) { return isOfKind && mWindowKeys.Has(kind); };
    if (key.GetCode() == Ids::kKeyDown)
        return goes(kLeftRight, key.GetKey().IsLeftOrRightArrow()) || goes(kUpDown, key.GetKey().IsUpOrDownArrow());
    if (key.GetCode() != Ids::kKeyChar)
        return false;

    // Return also counts as Enter, so the keypad's key is recognized as an Enter that isn't a
    // carriage return. That lets the two be routed separately.
    const bool isReturn = key.IsCharacter(U'\r');
    return goes(kTab, key.IsCharacter(U'\t')) || goes(kReturn, isReturn) ||
           goes(kKeypadEnter, key.IsEnter() && !isReturn) || goes(kEscape, key.IsEscape()) ||
           goes(kRejected, !IsAcceptedChar(key));
}

bool CTextEditing::IsAcceptedChar(const CKeyboardMessage& key) const
{
    // Accepts every character. Sending rejected keys to the window thus has an effect only where a
    // derived class narrows this.
    return key.GetCode() == Ids::kKeyChar;
}

std::optional<KeyRoute> CTextEditing::HandleEditKey(const CKeyboardMessage& key)
{
    for (const EditAction& action : kEditActions) {
        if (key.IsKeyWithModifiers(action.key, KeyModifiers::kCommand, RepeatsClipboardKeys())) {
            (this->*action.run)();
            return KeyRoute::kConsumed;
        }
    }
    return std::nullopt;
}

// Ctrl with Alt is how many keyboards type characters such as "@".
bool CTextEditing::IsShortcut(const CKeyboardMessage& key) const
{
    return key.GetModifiers().HasCommand() && !key.GetModifiers().HasAlt();
}

// The Edit menu

bool CTextEditing::DoCommand(const CCommandMessage& message)
{
    const auto* action = std::ranges::find(kEditActions, message.GetCode(), &EditAction::command);
    // The test for the end of the table must come before the row is used. False leaves the command
    // to others.
    if (!IsEditing() || action == std::end(kEditActions))
        return false;
    (this->*action->run)();
    return true;
}

bool CTextEditing::DoMenu(const CMenuMessage& message)
{
    if (!IsEditing())
        return false;

    const CObjID code = message.GetCode();
    if (code == Ids::kEditMenu || code == Ids::kSelectAllCommand) {
        message.SetItemEnabled(true);
    } else if (code == Ids::kCopyCommand) {
        message.SetItemEnabled(HasSelection());
    } else if (code == Ids::kPasteCommand) {
        message.SetItemEnabled(CanPaste());
    } else if (code == Ids::kCutCommand || code == Ids::kClearCommand) {
        // When the text can't be changed, the item is still claimed here, but its state is left
        // alone.
        if (IsWritable())
            message.SetItemEnabled(HasSelection());
    } else {
        return false;
    }
    return true;
}

} // namespace Orvalo
