// The system's push button. A click sends its id up as a command. Its window presses the default button for Enter and
// the cancel button for Escape.
#pragma once

#include "controls/native/SystemButton.h"

namespace Orvalo {

struct PushButtonSetup {
    CString title{}; // may be a localized-string key
    CFont font{};
    bool isDefault = false;
    bool isCancel = false;
};

class CPushButton : public CSystemButton, public CWindowButton {
public:
    CPushButton(CView& supervisor, const PaneSetup& setup, const PushButtonSetup& button);
    CPushButton(CView& supervisor, const UlaLayoutRecord& record);
    ~CPushButton() override;

    static void PrepareLayout(CContext& context, UlaLayoutRecord& record);

    EButtonValue GetValue() const override { return kOff; }
    void SetValue(EButtonValue) override {}

    bool IsDefault() const override { return mIsDefault; }
    bool IsCancel() const override { return mIsCancel; }
    // These take the role from whichever button of the window has it.
    void MakeDefault();
    void MakeCancel();
    // These mark this button alone.
    void SetDefaultFlag(bool isDefault) override { mIsDefault = isDefault; }
    void SetCancelFlag(bool isCancel) override { mIsCancel = isCancel; }
    void SetDefaultLook(bool defaultLook) override;

    CView& GetButtonView() override { return *this; }
    bool PerformClick() override { return CSystemButton::PerformClick(); }

    CPoint GetMinimumSize() const override;
    CPoint GetPreferredSize() const override;

private:
    bool mIsDefault;
    bool mIsCancel;
    bool mHasDefaultLook;
};

} // namespace Orvalo
