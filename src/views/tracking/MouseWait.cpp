/*
 * Runs a tracker whose hooks end it once a distance or a delay is reached, and returns whether
 * that happened before the release.
 */
#include "views/tracking/MouseWait.h"

#include "runtime/Clock.h"

#include <cstdlib>

namespace Orvalo {

CMouseWait::CMouseWait(CView& view) : CTracker(kTrack_NoOptions, view.GetContext()), mPressedView(view) {}

bool CMouseWait::Wait(const MouseEvent& press, std::optional<CPoint> distance, std::optional<double> delay)
{
    mDistance = distance;
    mDelay = delay;
    mReached = false;
    SetStillDownCalls(delay.has_value());
    // This tracker has no view, so its moves stay in screen coordinates and the press must match
    // them.
    Track(MovedBy(press, mPressedView.GetScreenOrigin()));
    return mReached;
}

bool CMouseWait::HasMovedEnough() const
{
    const CPoint offset = GetDragOffset();
    return mDistance && (std::abs(offset.x) >= mDistance->x || std::abs(offset.y) >= mDistance->y);
}

// A hook ends the drag by answering false, so success is passed on here as a refusal.
bool CMouseWait::WaitUnless(bool reached)
{
    mReached = reached;
    return !reached;
}

bool CMouseWait::TrackStart()
{
    return WaitUnless(HasMovedEnough());
}

bool CMouseWait::TrackMove(bool, bool)
{
    return WaitUnless(HasMovedEnough());
}

bool CMouseWait::TrackStillDown(double time)
{
    return WaitUnless(mDelay && SecondsBetween(GetPressEvent().time, time) >= *mDelay);
}

void CMouseWait::TrackEnd(bool aborted)
{
    if (aborted)
        mReached = false;
}

} // namespace Orvalo
