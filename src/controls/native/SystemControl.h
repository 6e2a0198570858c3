// The base of the system's own controls: buttons, scroll bars, edit fields and combo boxes. To a native pane it adds a
// font, a title, and a margin around the native window, which belongs to the pane but not to the frame that callers
// see. The plain class has no native window.
#pragma once

#include "controls/native/NativePane.h"
#include "views/window/WindowClass.h"

namespace Orvalo {

class CSystemControl : public CNativePane {
public:
    // The setup's frame is that of the native window.
    CSystemControl(CView& supervisor, const PaneSetup& setup, const CFont& font, const CInsets& insets = {});
    CSystemControl(CView& supervisor, const UlaLayoutRecord& record, const CInsets& insets = {});
    ~CSystemControl() override;

    // Null for any other window.
    static CSystemControl* ControlFromHandle(HWND window);

    const CInsets& GetInsets() const { return mInsets; }
    CRect GetFrame() const override { return CNativePane::GetFrame().Inset(mInsets); }

    const CFont& GetControlFont() const { return mFont; }
    virtual void SetControlFont(const CFont& font);

    CString GetTitle() const { return GetNativeText(GetNativeWindow()); }
    // The title may be a localized-string key.
    virtual void SetTitle(const CString& title);

protected:
    CRect GetNativeRect() const override { return GetImage().Inset(mInsets); }
    void OnNativeWindowCreated() override { SendFont(mFont); }

private:
    void SendFont(const CFont& font);

    CInsets mInsets;
    CFont mFont;
};

} // namespace Orvalo
