// What every button answers to, native or drawn, mixed into it beside its pane. A push or radio button reports a click
// as a command with its id; a check button toggles and sends a `CValMsg<EButtonValue>`.
#pragma once

#include "layout/options/ControlOptions.h"
#include "runtime/input/KeyModifiers.h"
#include "runtime/messages/Messenger.h"

namespace Orvalo {

class CView;

class CButtonControl : public virtual CMessenger {
public:
    ButtonKind GetButtonKind() const { return mKind; }
    bool IsRadioKind() const { return mKind == kRadioButton; }
    virtual bool IsTriState() const { return false; }

    // Clicks the button from code. False when it is in no state to be clicked.
    virtual bool PerformClick() = 0;

    // Setting the value sends no message.
    virtual EButtonValue GetValue() const = 0;
    virtual void SetValue(EButtonValue value) = 0;
    bool IsOn() const { return GetValue() == kOn; }
    void SetOn(bool on) { SetValue(on ? kOn : kOff); }
    void TurnOn() { SetOn(true); }
    void TurnOff() { SetOn(false); }
    void Toggle() { SetOn(GetValue() == kOff || GetValue() == kNeutral); }

    // The modifiers and time of the event that is being handled.
    static KeyModifiers GetCurrentModifiers();
    static double GetCurrentEventTime();

protected:
    explicit CButtonControl(ButtonKind kind) : mKind(kind) {}

    // The button's view is drawn first, since whoever hears of the click may take long, or delete it.
    void ReportClick(CView& view, KeyModifiers modifiers, double time);

private:
    ButtonKind mKind;
};

} // namespace Orvalo
