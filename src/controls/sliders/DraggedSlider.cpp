/*
 * Keeps a slider's value, position and flags together and runs the drag that changes them.
 * CSliderTracker saves the state at the press, works out a new one for each move and gives it to
 * SetState, which limits and redraws it; then it reports the step. What a position means, pixels
 * or degrees, is up to the subclass, whose hooks convert it.
 */
#include "controls/sliders/DraggedSlider.h"

#include "controls/sliders/NumberSteps.h"
#include "layout/NamedAttributes.h"

namespace Orvalo {

SliderValues ReadSliderValues(const UlaLayoutRecord& record)
{
    return {ReadSliderValueAttribute(record), ReadSliderMinimumAttribute(record), ReadSliderMaximumAttribute(record)};
}

CDraggedSlider::CDraggedSlider(CView& supervisor, const PaneSetup& setup, const SliderValues& values)
    : CPane(supervisor, setup), CSliderControl(values.value, values.minimum, values.maximum)
{
}

void CDraggedSlider::SetValues(double value, double minimum, double maximum)
{
    if (StoreValues(value, minimum, maximum))
        UpdatePosition();
}

void CDraggedSlider::UpdatePosition()
{
    mPosition = PositionOf(mValue);
    DrawExposedNow(false);
}

void CDraggedSlider::ChangeValue(double value, EValuePhase phase)
{
    const double oldValue = mValue;
    SetValue(LimitValue(value));
    // Compared after limiting, so a request beyond the end of the range, made at that end, stays
    // silent.
    if (mValue == oldValue)
        return;
    if (IsVisible())
        UpdateExposed();
    SendNumber(*this, phase, mValue, oldValue);
}

double CDraggedSlider::GetShownPosition() const
{
    // During a drag the stored position counts, so that the thumb can follow the pointer between
    // the places that belong to values. Otherwise the position follows from the value.
    return mFlags.Has(SliderFlag::kTracking) ? mPosition : PositionOf(mValue);
}

void CDraggedSlider::SetState(const SliderState& state, bool now)
{
    // Taken before the members change, since it decides below what has to be redrawn.
    const SliderState before = GetState();
    mFlags = state.flags;
    mValue = LimitValue(state.value);
    mPosition = LimitPosition(state.position);

    // Flags can alter the look of the whole slider; a mere move needs only the region that the
    // thumb leaves and the one it enters.
    if (mFlags != before.flags)
        DrawExposedNow(now);
    else if (const double shown = GetShownPosition(); shown != before.position)
        DrawExposedRegionNow(GetMovedRegion(before.position, shown), now);
}

void CDraggedSlider::SetHover(bool hover)
{
    SetState({mFlags.With(SliderFlag::kHover, hover), mValue, GetShownPosition()}, true);
}

SkinState CDraggedSlider::GetSkinState() const
{
    return GetButtonVisualState(IsEnabled(), IsActive(), mFlags.Has(SliderFlag::kLive), mFlags.Has(SliderFlag::kHover));
}

void CDraggedSlider::DrawBackground(const CDrawRequest& request)
{
    if (!UsesDrawBuffer())
        return DrawSupervisorBehind(request);
    ApplyBackground();
    request.port.EraseRegion(request.region);
}

CSliderTracker::CSliderTracker(CDraggedSlider& slider, TrackOptions options)
    : CTracker(slider, options), mSlider(slider)
{
}

bool CSliderTracker::TrackStart()
{
    mSaved = mSlider.GetState();
    // Measured before FollowPointer, which may move the thumb.
    mGrabOffset = mSlider.GetGrabOffset(GetPressEvent().point);
    FollowPointer(false);

    // A drag that is aborted before it has begun gets no end, but its start has been reported by now.
    if (WasAborted() && GetView())
        TrackEnd(true);
    return true;
}

bool CSliderTracker::TrackMove(bool, bool modifiersChanged)
{
    FollowPointer(modifiersChanged);
    return true;
}

void CSliderTracker::FollowPointer(bool reportAnyway)
{
    const CPoint point = GetCurrentEvent().point;
    const bool engagesNow = !mEngaged && mSlider.EngagesAt(point);
    // Once engaged, a drag stays so to its end. A press that misses can still engage later, when
    // the pointer comes onto the slider.
    mEngaged = mEngaged || engagesNow;
    const bool live = mEngaged && mSlider.CanFollowPoint(point);

    const SliderState prior = mSlider.GetState();
    // Starting from the saved state makes the thumb snap back while the drag is not live: pressed
    // at value 40 and dragged to 70, it returns to 40 when the pointer strays too far, and that is
    // reported as a step from 70 to 40.
    SliderState state = mSaved;
    state.flags =
        prior.flags.With(SliderFlag::kTracking).With(SliderFlag::kEngaged, mEngaged).With(SliderFlag::kLive, live);
    if (live) {
        state.position = mSlider.PositionUnder(point + mGrabOffset);
        state.value = mSlider.LimitValue(mSlider.ValueAt(state.position));
    }
    mSlider.SetState(state, true);

    if (engagesNow)
        Send(kPhase_TrackStart, mSaved.value, mSaved.value);
    // Asked after the start has been sent, as its receiver may have ended the drag. A changed
    // modifier key is reported even if the value is the same.
    if (mEngaged && IsTracking() && (state.value != prior.value || reportAnyway))
        Send(kPhase_Tracking, state.value, prior.value);
}

bool CSliderTracker::TrackStillDown(double)
{
    mSlider.PassValueToParent(CValueMessage(&mSlider, mSlider.GetId(), kPhase_StillDown));
    return true;
}

void CSliderTracker::TrackEnd(bool aborted)
{
    const SliderState prior = mSlider.GetState();
    SliderState last = aborted || !mEngaged ? mSaved : prior;
    // The flags of the drag are dropped, but hover may have changed meanwhile and keeps its
    // present state.
    last.flags = mSaved.flags.With(SliderFlag::kHover, prior.flags.Has(SliderFlag::kHover));
    mSlider.SetState(last, mEngaged);
    if (!mEngaged)
        return;

    // Dragged from 40 to 70 and aborted, the slider reports a step back from 70 to 40 and then the
    // end, without a change. Released at 70, it reports the change from 40 and then the end.
    if (last.value != prior.value)
        Send(kPhase_Tracking, last.value, prior.value);
    if (last.value != mSaved.value)
        Send(kPhase_Changed, last.value, mSaved.value);
    Send(kPhase_TrackEnd, last.value, mSaved.value);
}

void CSliderTracker::Send(EValuePhase phase, double newValue, double oldValue)
{
    // The view may be gone by now, and then nothing is sent.
    if (CView* slider = GetView())
        SendNumber(*slider, GetCurrentEvent(), phase, newValue, oldValue, mSaved.value);
}

} // namespace Orvalo
