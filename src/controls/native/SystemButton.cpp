/*
 * Creates native button windows with a common style, and funnels native clicks and clicks made by
 * code into SendClick. When the native button gets the focus, the view becomes the framework's
 * target, so the two stay together. A key reaches the native button only if IsButtonKey accepts
 * it; other keys take the base class's route. The count of space key blocks is shared by all
 * buttons.
 */
#include "controls/native/SystemButton.h"

#include "runtime/input/KeyboardMessage.h"

namespace Orvalo {
namespace {

// BS_NOTIFY is what makes the button send BN_SETFOCUS, on which HandleCommandNotification relies.
constexpr DWORD kCommonStyle = BS_NOTIFY | BS_MULTILINE;

uint32_t gSpaceKeyBlocks = 0;

} // namespace

CSystemButton::CSystemButton(CView& supervisor, const PaneSetup& setup, const CFont& font, ButtonKind kind)
    : CSystemControl(supervisor, setup.With(kView_Target | kView_Bullseye | kView_TabStop), font), CButtonControl(kind)
{
}

void CSystemButton::BlockSpaceKey()
{
    ++gSpaceKeyBlocks;
}

void CSystemButton::UnblockSpaceKey()
{
    // A surplus call leaves the count at 0 instead of wrapping it round to a huge number, which
    // would block the key for good.
    if (gSpaceKeyBlocks > 0)
        --gSpaceKeyBlocks;
}

void CSystemButton::CreateNativeButton(DWORD kindStyle, const CString& title)
{
    CreateNativeWindow({
        .className = WC_BUTTONW,
        .code = GetWindowKindCode(WindowCategory::kControl),
        .style = kCommonStyle | kindStyle,
    });
    SetTitle(title);
}

void CSystemButton::SetNativeKind(DWORD kindStyle)
{
    // BM_SETSTYLE replaces the button's style bits, so the common ones must be sent along.
    SendNative(BM_SETSTYLE, kCommonStyle | kindStyle, IsVisible());
}

void CSystemButton::SetTitle(const CString& title)
{
    const CString text = Localized(title);
    // The mnemonic comes from the localized text, since a translation may mark another letter.
    SetKeyCommand(text.GetMnemonicChar());
    CSystemControl::SetTitle(text);
}

bool CSystemButton::AcceptsTabFocus() const
{
    return (!IsRadioKind() || IsOn()) && CSystemControl::AcceptsTabFocus();
}

bool CSystemButton::PerformClick()
{
    if (!IsResponsive())
        return false;
    // Taking the target may destroy the button, so the click is sent only if it still exists.
    const ViewRef self(this);
    if (IsBullseye() && !IsTarget() && !BecomeTarget(IsSupressSurrenders()))
        return false;
    if (self)
        SendClick(GetCurrentModifiers(), GetCurrentEventTime());
    return true;
}

bool CSystemButton::HandleCommandNotification(uint16_t code)
{
    if (code == BN_CLICKED)
        SendClick(GetCurrentModifiers(), GetCurrentEventTime());
    else if (code == BN_SETFOCUS)
        BecomeTarget(true);
    return code == BN_CLICKED;
}

bool CSystemButton::IsButtonKey(const CKeyboardMessage& key) const
{
    return gSpaceKeyBlocks == 0 && key.GetKey().virtualKey == VK_SPACE;
}

LRESULT CSystemButton::OnNativeKey(const NativeMessage& message)
{
    const CKeyboardMessage key(message.id, message.wParam, message.lParam);
    return IsButtonKey(key) ? PassKeyToChild(message) : CSystemControl::OnNativeKey(message);
}

// To the user, a second press is just another click.
LRESULT CSystemButton::OnNativeLeftButtonDoubleClick(const NativeMessage& message)
{
    return SendNative(WM_LBUTTONDOWN, message.wParam, message.lParam);
}

} // namespace Orvalo
