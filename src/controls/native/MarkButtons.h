// The system's buttons that show a mark beside their label. A check box toggles itself and sends the new value. A radio
// button only sends its id as a command, and is turned on by its group pane.
#pragma once

#include "controls/native/SystemButton.h"

namespace Orvalo {

class CMarkButton : public CSystemButton {
public:
    static void PrepareLayout(CContext& context, UlaLayoutRecord& record);

    bool IsTriState() const override { return mIsTriState; }
    EButtonValue GetValue() const override;
    void SetValue(EButtonValue value) override;

    CPoint GetMinimumSize() const override;

protected:
    CMarkButton(CView& supervisor, const UlaLayoutRecord& record, ButtonKind kind);

private:
    bool mIsTriState;
};

class CRadioButton : public CMarkButton {
public:
    CRadioButton(CView& supervisor, const UlaLayoutRecord& record) : CMarkButton(supervisor, record, kRadioButton) {}
};

class CCheckButton : public CMarkButton {
public:
    CCheckButton(CView& supervisor, const UlaLayoutRecord& record) : CMarkButton(supervisor, record, kCheckButton) {}

protected:
    bool IsButtonKey(const CKeyboardMessage& key) const override;
};

} // namespace Orvalo
