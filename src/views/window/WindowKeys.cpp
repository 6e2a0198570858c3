// A window's keyboard: native key messages, the keyboard cues, key commands, and the default and cancel buttons.
#include "views/window/Window.h"

#include "runtime/input/KeyboardMessage.h"
#include "views/tracking/Tracker.h"
#include "views/tree/Pane.h"
#include "views/window/MenuKey.h"

#include <algorithm>
#include <utility>

namespace Orvalo {
namespace {

// The key that last went down, for as long as it stays down.
std::optional<WPARAM> gHeldKey;
bool gIsRepeating = false;
// Tells the characters after a key down whether they are to be swallowed. A key down that reaches
// the target overwrites it, and a key up clears it.
bool gWasKeyDownHandled = false;

bool IsKeyDownMessage(UINT id)
{
    return id == WM_KEYDOWN || id == WM_SYSKEYDOWN;
}

bool IsCharacterMessage(UINT id)
{
    return id == WM_CHAR || id == WM_DEADCHAR || id == WM_SYSCHAR || id == WM_SYSDEADCHAR;
}

// A held A arrives as down, down, down and gives false, true, true, because the exchange returns
// the key held before. Characters keep the answer of the key down before them. Other messages,
// such as a key up, reset the tracking, even while another key is still down.
CKeyboardMessage TrackRepeats(const NativeMessage& message)
{
    if (IsKeyDownMessage(message.id))
        gIsRepeating = std::exchange(gHeldKey, message.wParam) == message.wParam;
    else if (!IsCharacterMessage(message.id))
        CWindow::ResetKeyRepeatTracking();
    return CKeyboardMessage(message.id, message.wParam, message.lParam, gIsRepeating);
}

// True means that the key has been passed on, whatever the tracker made of it. On false the key
// goes to no view either, since PreTranslateKeyMessage returns this answer at once.
bool OfferToTracker(CTracker& tracker, const CKeyboardMessage& key)
{
    if (!tracker.WantsKeys() || !tracker.IsTracking())
        return false;
    tracker.HandleKeepGoingA(key);
    return true;
}

bool Press(CWindowButton* button)
{
    return button && button->PerformClick();
}

} // namespace

LRESULT CWindow::OnKey(const NativeMessage& message)
{
    // A key can close the window, so the default procedure is called only while this reference
    // still finds it.
    const ViewRef self(this);
    return PreTranslateKeyMessage(message) || !self ? 0 : CallDefaultWindowProc(message);
}

LRESULT CWindow::OnSystemKey(const NativeMessage& message)
{
    // Comes before the routing because HandleKeyCommand declines while the cues are hidden;
    // otherwise the first Alt combination could not choose a view.
    if (message.id == WM_SYSKEYDOWN)
        SetShowKeyboardAccelerators(true);
    return OnKey(message);
}

bool CWindow::PreTranslateKeyMessage(const NativeMessage& message, bool keepCharacters)
{
    NoteKeyUse(message);
    const CKeyboardMessage key = TrackRepeats(message);
    if (CTracker* tracker = CTracker::GetCurrent())
        return OfferToTracker(*tracker, key);

    const bool isCharacter = IsCharacterMessage(message.id);
    // Enter counts both going down and as a character, and must not act twice.
    if (isCharacter && gWasKeyDownHandled && (!keepCharacters || key.IsEnter()))
        return true;
    CMessenger* target = GetCurrentTarget();
    const bool handled = target && target->HandleKey(key);
    // One key down may be followed by several characters, so characters leave the answer standing
    // for the next.
    if (!isCharacter)
        gWasKeyDownHandled = handled && IsKeyDownMessage(message.id);
    return handled;
}

void CWindow::ResetKeyRepeatTracking()
{
    gHeldKey.reset();
    gIsRepeating = false;
    gWasKeyDownHandled = false;
}

bool CWindow::DoKey(const CKeyboardMessage& message)
{
    return (IsResponsive() && DoShortcut(message)) || CContext::DoKey(message);
}

// Enter and Escape end here even without a button to press, so they cannot act as a key command.
// DoKey then offers them to CContext.
bool CWindow::DoShortcut(const CKeyboardMessage& message)
{
    if (message.IsEnter())
        return Press(GetEnterKeyButton());
    if (message.IsEscape())
        return Press(GetCancelButton());
    // The process asks the floating windows, once nobody else wants the key.
    if (!IsFloating() && HandleKeyCommand(message))
        return true;
    if (!IsCloseKey(message))
        return false;
    SendCloseCommand();
    return true;
}

bool CWindow::IsCloseKey(const CKeyboardMessage& message) const
{
    // With an owner handle it is F4 with kCommand that closes the window, otherwise F4 with kAlt.
    const KeyModifiers modifier = mOwnerHandle ? KeyModifiers::kCommand : KeyModifiers::kAlt;
    return HasFeature(kWin_CanClose) && message.IsKeyWithModifiers(kKey_F4, modifier, false);
}

void CWindow::OnTargetChanged()
{
    // FindEnterKeyButton looks at the target, so the highlighted button can change with it.
    UpdateDefaultButtonHighlight();
    RefreshMenuBar(false, true);
}

// Keyboard cues

bool CWindow::ShowsCue(WORD hideFlag) const
{
    // The system answers with what is hidden, so a clear bit means that the cue shows.
    return mNativeWindow && !(Send(WM_QUERYUISTATE) & hideFlag);
}

void CWindow::ShowCue(WORD hideFlag, bool show)
{
    Send(WM_CHANGEUISTATE, MAKEWPARAM(show ? UIS_CLEAR : UIS_SET, hideFlag));
}

void CWindow::SetShowKeyboardAccelerators(bool show)
{
    ShowCue(UISF_HIDEACCEL, show);
    // Floating windows pass nothing further, which ends the recursion.
    if (!IsFloating())
        PropagateKeyboardAccelerators(show);
}

void CWindow::PropagateKeyboardAccelerators(bool show)
{
    for (CWindow* window : ListOwnedFloatingWindows()) {
        if (window)
            window->SetShowKeyboardAccelerators(show);
    }
}

// Key commands

bool CWindow::HandleKeyCommand(const CKeyboardMessage& message)
{
    if (!ShowsKeyboardAccelerators())
        return false;
    // A key command may add or remove views, so the loop walks a copy, and the references let it
    // pass over a view destroyed meanwhile.
    const std::vector<ViewRef<CPane>> views(mKeyCommandViews.begin(), mKeyCommandViews.end());
    return std::ranges::any_of(views, [&](CPane* view) {
        // A view that matches but declines the command leaves the key to the next match.
        return view && view->IsResponsive() && message.IsCharacterWithoutControl(view->GetKeyCommand()) &&
               view->DoKeyCommand();
    });
}

bool CWindow::HandleKeyCommandInOwnedWindows(const CKeyboardMessage& message)
{
    return std::ranges::any_of(ListOwnedFloatingWindows(), [&](CWindow* window) {
        return window && window->IsResponsive() && window->HandleKeyCommand(message);
    });
}

bool CWindow::HandleKeyCommandInFloatingWindows(const CKeyboardMessage& message)
{
    return std::ranges::any_of(ListThreadWindows(), [&](HWND handle) {
        CWindow* window = FromHandle(handle);
        return window && window->IsFloating() && window->IsResponsive() && window->HandleKeyCommand(message);
    });
}

// Push buttons

void CWindow::AddPushButton(CWindowButton& button)
{
    mPushButtons.push_back(&button);
    if (IsVisible())
        UpdateDefaultButtonHighlight();
}

void CWindow::RemovePushButton(CWindowButton& button)
{
    if (std::erase(mPushButtons, &button) && IsVisible())
        UpdateDefaultButtonHighlight();
}

// The list keeps the order of adding, so the earliest marked button wins.
CWindowButton* CWindow::FindButton(bool (CWindowButton::*isMarked)() const, bool usableOnly) const
{
    const auto found = std::ranges::find_if(mPushButtons, [&](CWindowButton* button) {
        return (button->*isMarked)() && (!usableOnly || button->GetButtonView().IsResponsive());
    });
    return found == mPushButtons.end() ? nullptr : *found;
}

CWindowButton* CWindow::GetDefaultButton() const
{
    return FindButton(&CWindowButton::IsDefault, true);
}

CWindowButton* CWindow::GetCancelButton() const
{
    return FindButton(&CWindowButton::IsCancel, true);
}

// A button that is the target takes Enter from the default button, unless it is the cancel button.
// Next comes a usable default button, then, with usableOnly false, a default button that cannot be
// pressed at present.
CWindowButton* CWindow::FindEnterKeyButton(bool usableOnly) const
{
    for (CWindowButton* button : mPushButtons) {
        const CView& view = button->GetButtonView();
        if (view.IsTarget() && !button->IsCancel() && (!usableOnly || view.IsResponsive()))
            return button;
    }
    CWindowButton* usable = GetDefaultButton();
    return usable ? usable : FindButton(&CWindowButton::IsDefault, usableOnly);
}

void CWindow::SetDefaultButton(const CWindowButton* button)
{
    for (CWindowButton* each : mPushButtons)
        each->SetDefaultFlag(each == button);
    UpdateDefaultButtonHighlight();
}

void CWindow::SetCancelButton(const CWindowButton* button)
{
    for (CWindowButton* each : mPushButtons)
        each->SetCancelFlag(each == button);
}

void CWindow::HighlightDefaultButton(const CWindowButton* button)
{
    // Null stands for the button that Enter would press; a disabled default button may keep the
    // look.
    if (!button)
        button = FindEnterKeyButton(false);
    for (CWindowButton* each : mPushButtons)
        each->SetDefaultLook(each == button);
}

void CWindow::SwapDefaultAndCancelButtons()
{
    // The buttons trade places and keep their roles. Disabled ones are swapped too.
    CWindowButton* defaultButton = FindButton(&CWindowButton::IsDefault, false);
    CWindowButton* cancelButton = FindButton(&CWindowButton::IsCancel, false);
    if (defaultButton && cancelButton && defaultButton != cancelButton)
        SwapViewFrames(defaultButton->GetButtonView(), cancelButton->GetButtonView());
}

} // namespace Orvalo
