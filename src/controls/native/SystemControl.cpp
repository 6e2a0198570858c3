/*
 * Keeps the font and title of a native control up to date and sets its window inside a margin. The
 * font is held here as well as sent, but the title lives only in the native window, from which
 * GetTitle reads it.
 */
#include "controls/native/SystemControl.h"

#include "layout/NamedAttributes.h"

namespace Orvalo {

// With insets of 3 on each side, a frame 100 wide makes a pane 106 wide, and GetFrame answers 100
// again.
CSystemControl::CSystemControl(CView& supervisor, const PaneSetup& setup, const CFont& font, const CInsets& insets)
    : CNativePane(supervisor, setup.Outset(insets)), mInsets(insets), mFont(font)
{
}

CSystemControl::CSystemControl(CView& supervisor, const UlaLayoutRecord& record, const CInsets& insets)
    : CSystemControl(supervisor, ReadPaneSetup(supervisor, record), ReadControlFontAttribute(record), insets)
{
}

CSystemControl::~CSystemControl()
{
    // The native window must not outlive the font that it draws with.
    DestroyNativeWindow();
}

CSystemControl* CSystemControl::ControlFromHandle(HWND window)
{
    return dynamic_cast<CSystemControl*>(FromHandle(window));
}

void CSystemControl::SetControlFont(const CFont& font)
{
    // Sent first, so the native window has left the old font before mFont gives it up.
    SendFont(font);
    mFont = font;
    if (GetNativeWindow() && IsVisible())
        InvalidateExposed();
}

void CSystemControl::SendFont(const CFont& font)
{
    SendNative(WM_SETFONT, reinterpret_cast<WPARAM>(font.GetHandle()), FALSE);
}

void CSystemControl::SetTitle(const CString& title)
{
    // Without a native window the title is dropped, not kept for later.
    if (!GetNativeWindow())
        return;
    ::SetWindowTextW(GetNativeWindow(), Localized(title).ToStdWString().c_str());
    if (IsVisible())
        InvalidateExposed();
}

} // namespace Orvalo
