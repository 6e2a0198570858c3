/*
 * Maps values to pixels along a straight track and back, steps the value, and answers presses and
 * double clicks. The subclass supplies the position range, the regions and the painting; both
 * mappings ask for the range anew on each call, so they follow a change of size. A press hands
 * over to CSliderTracker, which works through the protected overrides.
 */
#include "controls/sliders/CustomSlider.h"

#include "controls/sliders/NumberSteps.h"

namespace Orvalo {
namespace {

// How far the pointer may stray from the slider before the thumb snaps back.
constexpr int32_t kReachAlong = 100;
constexpr int32_t kReachAcross = 50;

} // namespace

CCustomSlider::CCustomSlider(CView& supervisor, const PaneSetup& setup, const SliderValues& values, ControlSize size,
                             ControlOrientation orientation)
    : CDraggedSlider(supervisor, setup.With(kView_MultiOnMouseUp), values), mSize(size), mOrientation(orientation)
{
}

// Values and positions

void CCustomSlider::SetValueMapping(ValueMapping mapping)
{
    mMapping = std::move(mapping);
    // The value stays as it is; only the place where it shows can change.
    UpdatePosition();
}

int32_t CCustomSlider::ValueToPosition(double value) const
{
    const PositionRange range = GetPositionRange();
    if (mMaximum == mMinimum)
        return range.first;
    // The clamp keeps a custom scale on the track. The linear formula below has none: with
    // positions 8 to 108 for 0 to 10, 2.5 lies at 33 and 12 at 128, beyond the end.
    if (mMapping.toOffset)
        return range.first + std::clamp(mMapping.toOffset(*this, value, range.Span()), 0, range.Span());
    return RoundToInteger(range.first +
                          RoundHalfAwayFromZero((value - mMinimum) * range.Span() / (mMaximum - mMinimum)));
}

double CCustomSlider::PositionToValue(int32_t position) const
{
    const PositionRange range = GetPositionRange();
    // A single position cannot tell values apart.
    if (range.Span() == 0)
        return mMinimum;
    if (mMapping.toValue)
        return LimitValue(mMapping.toValue(*this, position - range.first, range.Span()));
    return (mMaximum - mMinimum) * (position - range.first) / range.Span() + mMinimum;
}

int32_t CCustomSlider::ClampPosition(int32_t position) const
{
    const PositionRange range = GetPositionRange();
    return std::clamp(position, range.first, range.last);
}

double CCustomSlider::LimitValue(double value) const
{
    return ClampToRange(value, mMinimum, mMaximum);
}

void CCustomSlider::StepUp(double step)
{
    // ChangeValue limits the sum, so a step at the end of the range changes nothing and sends no
    // message.
    ChangeValue(mValue + std::abs(step), kPhase_Nudged);
}

void CCustomSlider::StepDown(double step)
{
    ChangeValue(mValue - std::abs(step), kPhase_Nudged);
}

// The mouse

bool CCustomSlider::IsPointNear(CPoint point) const
{
    const CPoint reach = GetAxis().Point(kReachAlong, kReachAcross);
    return GetImage().Inset(-reach.x, -reach.y).Contains(point);
}

CPoint CCustomSlider::GetGrabOffset(CPoint press) const
{
    // The offset keeps a grabbed thumb from jumping: with the thumb at 50 and the press at 53 it
    // is -3, and a pointer at 60 puts the thumb at 57. A press beside the thumb has no offset and
    // brings the thumb to the pointer.
    return HitThumb(press) ? GetAxis().Point(GetThumbPosition() - GetAxis().Along(press), 0) : CPoint{};
}

void CCustomSlider::OnPrimaryDown(const MouseEvent& event)
{
    if (!IsActive() || !IsEnabled())
        return;
    // The thumb jumps under a press beside it, and the next click must not count as its second.
    if (!HitThumb(event.point))
        ResetViewClickTracking();
    CSliderTracker(*this, HasTrackedFlag() ? kTrack_StillDown : kTrack_NoOptions).Track(event);
}

bool CCustomSlider::OnPrimaryMultiClick(const MouseEvent& event, uint32_t count)
{
    if (!IsActive() || !IsEnabled() || !mDefault || count != 2 || !HitThumb(event.point))
        return false;
    // With Shift but no alternate, the plain default is used; an alternate alone is not enough to
    // get here.
    ChangeValue(event.modifiers.HasShift() ? mAlternateDefault.value_or(*mDefault) : *mDefault, kPhase_Committed);
    return true;
}

// Drawing

CRegion CCustomSlider::GetMovedRegion(double from, double to) const
{
    return GetThumbRegion(static_cast<int32_t>(from)) | GetThumbRegion(static_cast<int32_t>(to));
}

void CCustomSlider::DrawContent(const CDrawRequest& request)
{
    const int32_t position = GetThumbPosition();
    // The thumb claims its pixels first, the track gets what is left of its own region, and the
    // background takes the remainder.
    const CRegion thumb = request.region & GetThumbRegion(position);
    const CRegion track = (request.region - thumb) & GetTrackRegion();
    DrawClipped({request, thumb}, [&](const CDrawRequest& part) { DrawThumb(part, position); });
    DrawClipped({request, track}, [&](const CDrawRequest& part) { DrawTrack(part); });
    DrawClipped({request, request.region - thumb - track}, [&](const CDrawRequest& part) { DrawBackground(part); });
}

} // namespace Orvalo
