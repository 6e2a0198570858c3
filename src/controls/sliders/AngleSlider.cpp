/*
 * Turns values into angles and back for a dial, reads the angle under the pointer and draws the
 * needle. Angles count from the start of the span; the offset and the running direction come in
 * just where an angle meets the screen, in PositionUnder and GetRimPoint, which must stay each
 * other's inverse. Dragging is left to CSliderTracker, which reaches this arithmetic through the
 * overrides in the class.
 */
#include "controls/sliders/AngleSlider.h"

#include "controls/sliders/NumberSteps.h"
#include "graphics/skin/DrawTools.h"
#include "layout/NamedAttributes.h"

namespace Orvalo {
namespace {

constexpr double kFullTurn = 360;
constexpr CColor kNeedleColor{0xFF555555};
constexpr CColor kDimmedNeedleColor{0xFFBBBBBB};

double WithinOneTurn(double degrees)
{
    return WrapIntoRange(degrees, 0, kFullTurn);
}

DialSetup ReadDialSetup(const UlaLayoutRecord& record)
{
    return {ReadAngleSliderOptionsAttribute(record), ReadAngleOffsetAttribute(record),
            ReadAngleRangeAttribute(record, kFullTurn)};
}

} // namespace

CAngleSlider::CAngleSlider(CView& supervisor, const PaneSetup& setup, const SliderValues& values, const DialSetup& dial)
    : CDraggedSlider(supervisor, setup.With(kView_InvalidOnActivate | kView_DrawBuffer), values),
      mDial{dial.options, WithinOneTurn(dial.offset), ClampToRange(dial.span, 0, kFullTurn)}
{
    // This cannot move to the base constructor, where a virtual call would not reach this class
    // and mDial would not exist yet.
    Normalize();
}

CAngleSlider::CAngleSlider(CView& supervisor, const UlaLayoutRecord& record)
    : CAngleSlider(supervisor, ReadPaneSetup(supervisor, record), ReadSliderValues(record), ReadDialSetup(record))
{
}

double CAngleSlider::ValueToAngle(double value) const
{
    // A reversed range works too, as both differences change sign: from 100 to 0 over 270 degrees,
    // 25 lies at 202.5. An empty range would divide by zero.
    return mMaximum == mMinimum ? 0 : (value - mMinimum) * mDial.span / (mMaximum - mMinimum);
}

double CAngleSlider::AngleToValue(double angle) const
{
    return mDial.span == 0 ? mMinimum : (mMaximum - mMinimum) * angle / mDial.span + mMinimum;
}

double CAngleSlider::ClampAngle(double angle) const
{
    angle = WithinOneTurn(angle);
    if (angle <= mDial.span)
        return angle;
    // With a span of 270 the gap is 90 wide: 300 is 30 past the end and goes to 270, while 330 is
    // 60 past it and goes to 0. The middle, 315, counts as the end.
    return angle - mDial.span <= (kFullTurn - mDial.span) / 2 ? mDial.span : 0;
}

double CAngleSlider::NormalizeValue(double value) const
{
    const auto [low, high] = std::minmax(mMinimum, mMaximum);
    if (mDial.options.Has(kAngleSlider_PinValue) || low == high)
        return ClampToRange(value, low, high);
    return value >= low && value <= high ? value : WrapIntoRange(value, low, high);
}

double CAngleSlider::PositionUnder(CPoint point) const
{
    const CPoint ray = point - GetImage().Center();
    // Screen y grows downwards, so it is negated to make angles grow counterclockwise. A press on
    // the very centre gives 0, which is three o'clock.
    const double direction = RadiansToDegrees(std::atan2(-ray.y, ray.x));
    return ClampAngle((IsClockwise() ? -direction : direction) - mDial.offset);
}

CPoint CAngleSlider::GetRimPoint(double angle) const
{
    const double turned = WithinOneTurn(mDial.offset + angle);
    const double direction = DegreesToRadians(IsClockwise() ? -turned : turned);
    const int32_t radius = GetImage().Width() / 2 - 1;
    return GetImage().Center() +
           CPoint{RoundToInteger(std::cos(direction) * radius), RoundToInteger(-std::sin(direction) * radius)};
}

void CAngleSlider::OnPrimaryDown(const MouseEvent& event)
{
    if (IsActive() && IsEnabled())
        CSliderTracker(*this).Track(event);
}

void CAngleSlider::DrawContent(const CDrawRequest& request)
{
    const CPoint center = GetImage().Center();
    DrawBackground(request);
    request.port.DrawImage(GetDrawTools().GetDialImageSet().GetImageAt(GetSkinState()), GetImage());
    // A single pixel grown by one on each side: the hub is 3 by 3.
    request.port.DrawImage(GetDrawTools().GetDialHubImageSet().GetImageAt(GetSkinState()),
                           CRect::At(center, {1, 1}).Inset(-1));

    const double angle = GetDisplayAngle();
    // The tail lies half a turn from the tip, so the needle runs through the centre.
    const CPoint tail = mDial.options.Has(kAngleSlider_BiDirectional) ? GetRimPoint(angle + kFullTurn / 2) : center;
    request.port.DrawLineWithPen(tail, GetRimPoint(angle),
                                 CPen(IsActive() && IsEnabled() ? kNeedleColor : kDimmedNeedleColor));
}

} // namespace Orvalo
