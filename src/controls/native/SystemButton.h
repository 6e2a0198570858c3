// What the system's push buttons, check boxes and radio buttons have in common. None of them changes its own mark: the
// framework sets every value.
#pragma once

#include "controls/buttons/ButtonControl.h"
#include "controls/native/SystemControl.h"

namespace Orvalo {

class CSystemButton : public CSystemControl, public CButtonControl {
public:
    // While the space bar is another view's modifier, it must not press the focused button. The calls nest.
    static void BlockSpaceKey();
    static void UnblockSpaceKey();

    // The title's mnemonic becomes the key command.
    void SetTitle(const CString& title) override;
    // Takes the target and reports a click, without a visible press.
    bool PerformClick() override;

    bool DoKeyCommand() override { return PerformClick(); }
    // Of a group of radio buttons, Tab stops only at the one that is on.
    bool AcceptsTabFocus() const override;
    bool HandleCommandNotification(uint16_t code) override;

protected:
    CSystemButton(CView& supervisor, const PaneSetup& setup, const CFont& font, ButtonKind kind);

    void CreateNativeButton(DWORD kindStyle, const CString& title);
    void SetNativeKind(DWORD kindStyle);

    virtual void SendClick(KeyModifiers modifiers, double time) { ReportClick(*this, modifiers, time); }
    // Whether the native button, rather than the framework, gets the key.
    virtual bool IsButtonKey(const CKeyboardMessage& key) const;

    LRESULT OnNativeKey(const NativeMessage& message) override;
    LRESULT OnNativeLeftButtonDoubleClick(const NativeMessage& message) override;
};

} // namespace Orvalo
