// The base of the controls that pair a number field with a slider. It keeps the two in step, and reports the values of
// both under its own id, so that its parents see one control.
#pragma once

#include "controls/fields/EditNumber.h"
#include "controls/sliders/DraggedSlider.h"

namespace Orvalo {

class CFieldWithSlider : public CPane, public CSliderControl {
public:
    CEditNumber& GetField() const { return *mField; }

    void SetValues(double value, double minimum, double maximum) override;
    bool IsBlank() const { return mField->IsBlank(); }
    void SetBlank(bool blank) { mField->SetBlank(blank); }

    // What a label does to the control, it does to the field.
    bool DoKeyCommand() override { return mField->DoKeyCommand(); }
    bool CanScrub() const override { return IsResponsive(); }
    void Scrub(const InputEvent& event, int32_t steps, EValuePhase phase) override;

protected:
    CFieldWithSlider(CView& supervisor, const UlaLayoutRecord& record);

    // What the record says of the field's font, alignment and length.
    static EditSetup ReadFieldSetup(const UlaLayoutRecord& record);
    // A derived constructor calls this first.
    void AddField(const PaneSetup& setup, const EditSetup& edit, const UlaLayoutRecord& record);
    SliderValues GetValues() const { return {mValue, mMinimum, mMaximum}; }

    // Null while there is none.
    virtual CSliderControl* GetSliderPart() const = 0;
    // The Up and Down keys.
    virtual void StepBy(double delta) = 0;
    virtual void FollowField(double value) = 0;
    virtual void FollowSlider(double value);

    bool DoValue(const CValueMessage& message) override;
    bool DoKey(const CKeyboardMessage& message) override;

private:
    CFieldWithSlider(CView& supervisor, const UlaLayoutRecord& record, const SliderValues& values);

    CEditNumber* mField = nullptr;
};

} // namespace Orvalo
