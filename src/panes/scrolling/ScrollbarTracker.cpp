#include "panes/scrolling/ScrollbarTracker.h"

#include "controls/sliders/NumberSteps.h"

namespace Orvalo {

using enum ScrollbarPart;

bool CScrollbarTracker::TrackStart()
{
    mPart = mBar->HitTestPart(GetPressEvent().point);
    if (mPart == kNone || mPart == kTrack)
        return false;

    mStartValue = mBar->GetValue();
    mStartThumbOffset = mBar->ThumbOffsetForValue(mStartValue);
    mLastStepTime = GetPressEvent().time;
    mRepeatDelay = kFirstRepeatDelay;
    if (mPart == kThumb)
        mBar->SetHotAndPressedParts(kNone, kThumb);
    else
        Step();

    Send(kPhase_TrackStart, mStartValue, mStartValue);
    SendIfChangedFrom(mStartValue);
    return true;
}

bool CScrollbarTracker::TrackMove(bool, bool modifiersChanged)
{
    if (mPart != kThumb) {
        PressWhileOverPart();
        return true;
    }

    const double oldValue = mBar->GetValue();
    DragThumb();
    if (modifiersChanged || mBar->GetValue() != oldValue)
        Send(kPhase_Tracking, mBar->GetValue(), oldValue);
    return true;
}

bool CScrollbarTracker::TrackStillDown(double time)
{
    if (mPart == kThumb || mBar->GetPressedPart() == kNone || time - mLastStepTime < mRepeatDelay)
        return true;

    mLastStepTime = time;
    mRepeatDelay = std::max(mRepeatDelay / 2, kShortestRepeatDelay);
    const double oldValue = mBar->GetValue();
    Step();
    SendIfChangedFrom(oldValue);
    return true;
}

void CScrollbarTracker::TrackEnd(bool aborted)
{
    const double oldValue = mBar->GetValue();
    const double endValue = aborted ? mStartValue : oldValue;
    mBar->SetState(endValue, kNone, kNone);

    SendIfChangedFrom(oldValue);
    if (endValue != mStartValue)
        Send(kPhase_Changed, endValue, mStartValue);
    Send(kPhase_TrackEnd, endValue, mStartValue);
}

double CScrollbarTracker::GetStep() const
{
    const bool isArrow = mPart == kDecrementArrow || mPart == kIncrementArrow;
    const double size = isArrow ? mBar->GetLineIncrement() : mBar->GetPageIncrement();
    return mPart == kDecrementArrow || mPart == kPageBefore ? -size : size;
}

void CScrollbarTracker::Step()
{
    mBar->SetState(mBar->GetValue() + GetStep(), kNone, mPart);
    // The thumb may have come under the mouse.
    PressWhileOverPart();
}

void CScrollbarTracker::DragThumb()
{
    // A pixel stands for many values, so the one that the drag began with is only found again this way.
    const int32_t distance = mBar->GetAxis().Along(GetDragOffset());
    mBar->SetState(distance == 0 ? mStartValue : mBar->ValueForThumbOffset(mStartThumbOffset + distance), kNone,
                   kThumb);
}

void CScrollbarTracker::PressWhileOverPart()
{
    mBar->SetHotAndPressedParts(kNone, mBar->HitTestPart(GetCurrentEvent().point) == mPart ? mPart : kNone);
}

void CScrollbarTracker::Send(EValuePhase phase, double newValue, double oldValue) const
{
    if (mBar)
        SendNumber(*mBar, GetCurrentEvent(), phase, newValue, oldValue, mStartValue);
}

void CScrollbarTracker::SendIfChangedFrom(double oldValue) const
{
    if (mBar && mBar->GetValue() != oldValue)
        Send(kPhase_Tracking, mBar->GetValue(), oldValue);
}

} // namespace Orvalo
