/*
 * Keeps a number field and a slider on the same value and speaks for both under one id. Value
 * messages from either part arrive in DoValue, which stores the number, has the other part follow
 * it through FollowSlider or FollowField, and then relays it to the parents. AddField has to run
 * before the rest is used, since the other methods reach the field through a pointer that is null
 * until then.
 */
#include "controls/fields/FieldWithSlider.h"

#include "layout/NamedAttributes.h"
#include "runtime/input/KeyboardMessage.h"
#include "runtime/messages/FrameworkIds.h"

namespace Orvalo {

CFieldWithSlider::CFieldWithSlider(CView& supervisor, const UlaLayoutRecord& record)
    : CFieldWithSlider(supervisor, record, ReadSliderValues(record))
{
}

CFieldWithSlider::CFieldWithSlider(CView& supervisor, const UlaLayoutRecord& record, const SliderValues& values)
    : CPane(supervisor, ReadPaneSetup(supervisor, record).With(kView_Target | kView_InvalidOnActivate)),
      CSliderControl(values.value, values.minimum, values.maximum)
{
    Normalize();
}

EditSetup CFieldWithSlider::ReadFieldSetup(const UlaLayoutRecord& record)
{
    return {
        .font = ReadControlFontAttribute(record),
        .alignX = ReadTextAlignXAttribute(record, kAlign_Default),
        .maxCharacters = ReadMaxCharactersAttribute(record),
    };
}

void CFieldWithSlider::AddField(const PaneSetup& setup, const EditSetup& edit, const UlaLayoutRecord& record)
{
    // The values this control holds replace those in the record, so the field starts out equal to
    // them.
    NumberSetup number = ReadNumberSetup(record);
    number.value = mValue;
    number.minimum = mMinimum;
    number.maximum = mMaximum;
    mField = &AddChild<CEditNumber>(setup, edit, number);
    mField->SetUpDownToWindow(true);
}

void CFieldWithSlider::SetValues(double value, double minimum, double maximum)
{
    StoreValues(value, minimum, maximum);
    mField->SetValues(mValue, mMinimum, mMaximum);
    if (CSliderControl* slider = GetSliderPart())
        slider->SetValues(mValue, mMinimum, mMaximum);
}

void CFieldWithSlider::Scrub(const InputEvent& event, int32_t steps, EValuePhase phase)
{
    mField->ScrubStep(event, steps, phase, !IsNoFocusOnClick());
}

void CFieldWithSlider::FollowSlider(double value)
{
    // A number coming from the slider ends the blank state of the field.
    mField->SetBlank(false);
    mField->SetValue(value);
    mField->SelectAll();
    mField->UpdateAlias();
}

bool CFieldWithSlider::DoValue(const CValueMessage& message)
{
    const CSliderControl* slider = GetSliderPart();
    const bool fromSlider = slider && message.GetCode() == slider->GetId();
    // While the slider is held down, just the phase goes up, under this control's id; the stored
    // value and the field stay as they are. Without an id nothing is sent, and the message counts
    // as handled.
    if (fromSlider && message.GetPhase() == kPhase_StillDown)
        return !GetId() || PassValueToParent(CValueMessage(this, GetId(), kPhase_StillDown));

    const auto* number = message.As<CNumber>();
    if (!number || !(fromSlider || message.GetCode() == mField->GetId()))
        return CPane::DoValue(message);

    // Following the value can run code that destroys this control, so the relay happens only if
    // the reference still holds.
    const ViewRef self(this);
    mValue = number->GetNewValue();
    fromSlider ? FollowSlider(mValue) : FollowField(mValue);
    if (self)
        RelayNumber(*this, *number);
    return true;
}

bool CFieldWithSlider::DoKey(const CKeyboardMessage& message)
{
    // The Up and Down keys get here because AddField makes the field leave them to the window.
    // With an increment of 5, Up steps by 5 and Down by -5.
    if (!IsResponsive() || message.GetCode() != Ids::kKeyDown || !message.GetKey().IsUpOrDownArrow())
        return CPane::DoKey(message);
    const double step = mField->GetIncrements().For(message.GetModifiers());
    StepBy(message.IsKeyDown(kKey_Up) ? step : -step);
    return true;
}

} // namespace Orvalo
