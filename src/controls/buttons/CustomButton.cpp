#include "controls/buttons/CustomButton.h"

#include "controls/buttons/ButtonTracker.h"
#include "layout/NamedAttributes.h"

namespace Orvalo {

void HoldShownPress()
{
    constexpr double kSeconds = 0.2;
    ::GdiFlush();
    SleepSeconds(kSeconds);
}

CCustomButton::CCustomButton(CView& supervisor, const PaneSetup& setup, ButtonKind kind, EButtonValue value)
    : CPane(supervisor, setup), CButtonControl(kind), mValue(value)
{
}

CCustomButton::CCustomButton(CView& supervisor, const UlaLayoutRecord& record)
    : CCustomButton(supervisor, ReadPaneSetup(supervisor, record), ReadButtonKindAttribute(record, kPushButton),
                    ReadButtonValueAttribute(record, kOff))
{
}

void CCustomButton::SetValueAndFlags(EButtonValue value, ButtonFlags flags, bool now)
{
    if (value == mValue && flags == mFlags)
        return;
    mValue = value;
    mFlags = flags;
    if (IsVisible())
        DrawExposedRegionNow(GetStateRegion(), now);
}

SkinState CCustomButton::GetVisualState() const
{
    return GetButtonVisualState(IsEnabled(), IsActive(), IsPressed(), IsRollover());
}

bool CCustomButton::PerformClick()
{
    if (!IsResponsive())
        return false;
    const bool wasPressed = IsPressed();
    SetFlags(ButtonFlag::kPressed, true);
    HoldShownPress();
    SetFlags(ButtonFlag::kPressed, wasPressed);
    SendClick(GetCurrentModifiers(), GetCurrentEventTime());
    return true;
}

void CCustomButton::OnPrimaryDown(const MouseEvent& event)
{
    if (IsActive() && IsEnabled())
        CButtonTracker(*this).Track(event);
}

} // namespace Orvalo
