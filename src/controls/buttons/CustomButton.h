// The base of the buttons that the framework draws itself. It keeps the value, follows the mouse and reports the click;
// it has no look of its own.
#pragma once

#include "controls/buttons/ButtonControl.h"
#include "graphics/skin/StateImageSet.h"
#include "views/tree/Pane.h"

namespace Orvalo {

enum class ButtonFlag : uint32_t {
    kTracking = 1 << 0, // the mouse went down on the button, and is still down
    kPressed = 1 << 1,
    kRollover = 1 << 2,
};
ORVALO_FLAGS(ButtonFlag)
using ButtonFlags = Flags<ButtonFlag>;

// Waits until the user has seen a press that was drawn for a key.
void HoldShownPress();

class CCustomButton : public CPane, public CButtonControl {
public:
    CCustomButton(CView& supervisor, const PaneSetup& setup, ButtonKind kind = kPushButton, EButtonValue value = kOff);
    CCustomButton(CView& supervisor, const UlaLayoutRecord& record);

    static constexpr CPoint kDefaultSize{16, 16};
    static void PrepareLayout(CContext&, UlaLayoutRecord& record) { SetDefaultSize(record, kDefaultSize); }

    EButtonValue GetValue() const override { return mValue; }
    void SetValue(EButtonValue value) override { SetValueAndFlags(value, mFlags, false); }
    // Shows the press for a moment, during which no event is handled.
    bool PerformClick() override;
    virtual void SendClick(KeyModifiers modifiers, double time) { ReportClick(*this, modifiers, time); }

    ButtonFlags GetFlags() const { return mFlags; }
    bool IsPressed() const { return mFlags.Has(ButtonFlag::kPressed); }
    bool IsRollover() const { return mFlags.Has(ButtonFlag::kRollover); }
    // These redraw only after a change, and without `now` only invalidate.
    virtual void SetValueAndFlags(EButtonValue value, ButtonFlags flags, bool now);
    void SetFlags(ButtonFlags flags, bool on, bool now = true)
    {
        SetValueAndFlags(mValue, mFlags.With(flags, on), now);
    }
    virtual SkinState GetVisualState() const;

    // Where a release counts as a click.
    virtual bool ContainsPoint(CPoint point) const { return GetFrameRegion().ContainsPoint(point); }

    void OnMouseEnter(const InputEvent&) override { SetFlags(ButtonFlag::kRollover, true); }
    void OnMouseMoved(const InputEvent& event) override { OnMouseEnter(event); }
    void OnMouseHover(const InputEvent& event) override { OnMouseEnter(event); }
    void OnMouseExit() override { SetFlags(ButtonFlag::kRollover, false); }
    void OnPrimaryDown(const MouseEvent& event) override;
    void OnContextDown(const MouseEvent& event) override { OnPrimaryDown(event); }

protected:
    // What a change of state redraws.
    virtual CRegion GetStateRegion() const { return GetImage(); }

private:
    EButtonValue mValue;
    ButtonFlags mFlags;
};

} // namespace Orvalo
