/*
 * Keeps the number while the popup is closed, and lends it to a slider that is built on opening
 * and deleted on closing. What the slider reports is stored in `DoValue` and goes on to the owner
 * under the popup's id. The window's size and the slider's frame are computed apart from the same
 * look and margins, so they have to change together.
 */
#include "controls/sliders/SliderPopup.h"

#include "layout/NamedAttributes.h"
#include "runtime/input/KeyboardMessage.h"
#include "runtime/messages/CommandMessage.h"
#include "runtime/messages/FrameworkIds.h"

namespace Orvalo {
namespace {

// Around the slider. The side to which the thumb points has the wider one.
constexpr int32_t kMargin = 3;
constexpr int32_t kWideMargin = 6;

} // namespace

SliderPopupSetup ReadSliderPopupSetup(const UlaLayoutRecord& record)
{
    return {ReadSliderPositionsAttribute(record, SliderPopupSetup().positions), ReadSliderLook(record),
            ReadIncrements(record)};
}

CSliderPopup::CSliderPopup(CView& owner, CObjID id, const SliderPopupSetup& setup, const SliderValues& values)
    : CPopup(owner, kWin_CanBullseye, {}, id),
      CSliderControl(values.value, values.minimum, values.maximum),
      mSetup(setup)
{
    mSetup.look.style = kSlider_Standard;
    Normalize();
}

bool CSliderPopup::IsClosingNotice(const CCommandMessage& message, CObjID popupId)
{
    // The code only says that some popup has closed; the sender's id tells which.
    return message.GetCode() == Ids::kPopupClosed && message.GetSender() && message.GetSender()->GetId() == popupId;
}

void CSliderPopup::SetValues(double value, double minimum, double maximum)
{
    StoreValues(value, minimum, maximum);
    if (mSlider)
        mSlider->SetValues(mValue, mMinimum, mMaximum);
}

void CSliderPopup::OpenForPress(const MouseEvent& press, const MenuAnchor& anchor)
{
    // Opening can run a whole drag, and a listener may delete the popup meanwhile. `self` is
    // therefore tested before `IsOpen` touches any member.
    const ViewRef self(this);
    const CPoint origin = GetOwnerView()->GetScreenOrigin();
    if (OpenAt(MovedBy(press, origin), anchor.point + origin, anchor.menuX, anchor.menuY) && self && IsOpen())
        CloseThrough(this);
}

CPoint CSliderPopup::GetDefaultSize() const
{
    // 101 positions lie 100 pixels from first to last, so with a thumb of 11 pixels the long side
    // is 100 + 11 + 6 = 117.
    return GetAxis().Point(mSetup.positions - 1 + GetThumbExtent(mSetup.look) + 2 * kMargin,
                           GetTrackThickness(mSetup.look) + kMargin + kWideMargin);
}

void CSliderPopup::CreateContents()
{
    const CAxis across = GetAxis().Other();
    // The margin chosen here lies before the slider, and the other one is what `GetDefaultSize`
    // leaves behind it: 3 and 6, or 6 and 3.
    const int32_t start =
        across.Start(GetImage()) + (IsFarSideOrientation(mSetup.look.orientation) ? kMargin : kWideMargin);
    const PaneSetup pane{
        .frame = across.WithSpan(GetImage().Inset(kMargin), start, start + GetTrackThickness(mSetup.look)),
        .options = kView_Bullseye,
        .binding = kBind_XSizeable | kBind_Top,
        .id = Ids::kSliderPopupSlider,
    };
    mSlider = &AddChild<CCorvaneSlider>(pane, SliderValues{mValue, mMinimum, mMaximum}, mSetup.look);
}

void CSliderPopup::WillClose()
{
    if (mSlider)
        DeleteChild(*mSlider);
}

bool CSliderPopup::DoValue(const CValueMessage& message)
{
    const auto* number = message.As<CNumber>();
    if (!number || message.GetCode() != Ids::kSliderPopupSlider)
        return CPopup::DoValue(message);
    // Written straight to the member, so that the slider is not set again from within its own
    // message. Nothing may follow the relay that uses this popup.
    mValue = number->GetNewValue();
    RelayNumber(*this, *number);
    return true;
}

bool CSliderPopup::DoKey(const CKeyboardMessage& message)
{
    return StepForKey(message) || CPopup::DoKey(message);
}

bool CSliderPopup::StepForKey(const CKeyboardMessage& key)
{
    if (!IsResponsive() || !mSlider || key.GetCode() != Ids::kKeyDown || !key.GetKey().IsArrow())
        return false;
    // A vertical slider has its minimum at the top.
    const bool increases = key.IsKeyDown(kKey_Right) || key.IsKeyDown(GetAxis().IsVertical() ? kKey_Down : kKey_Up);
    const double step = mSetup.increments.For(key.GetModifiers());
    // What did not count as an increase steps down: Left on either axis, Up on a vertical slider
    // and Down on a horizontal one.
    increases ? mSlider->StepUp(step) : mSlider->StepDown(step);
    return true;
}

} // namespace Orvalo
