/*
 * Scrolls the view so that its content follows the mouse, working from the scroll position at the
 * press.
 */
#include "views/tracking/Panner.h"

namespace Orvalo {

// The base class loses the auto-scroll options, which would scroll on their own; they are kept as
// axes instead.
CPanner::CPanner(CView& view, TrackOptions options)
    : CTracker(view, options.Without(kTrack_AutoScroll | kTrack_Confine)), mAxes(options & kTrack_AutoScroll)
{
}

void CPanner::Track(const MouseEvent& press)
{
    mStartScreenOrigin = GetView()->GetScreenOrigin();
    mStartPosition = GetView()->GetScrollPosition();
    CTracker::Track(press);
}

bool CPanner::HandleMouseMove(const InputEvent& event)
{
    if (!IsTracking())
        return false;

    SetCurrentEvent(MovedBy(event, -mStartScreenOrigin));
    // The content goes with the mouse, so the offset is subtracted: from 100, dragging by 30 gives
    // 70.
    const CPoint position = GetView()->ClampScrollPosition(mStartPosition - KeepToAxes(GetDragOffset()));
    const CPoint step = position - GetView()->GetScrollPosition();
    if (step == CPoint{})
        return false;

    ScrollView(step);
    // Runs after real steps only; stopping here counts as a release, not an abort.
    RunHook([this] {
        if (!OnPanned())
            StopTracking();
    });
    return true;
}

CPoint CPanner::KeepToAxes(CPoint offset) const
{
    if (mAxes == kTrack_AutoScroll)
        return ConstrainDrag(offset, GetCurrentEvent().modifiers);
    if (mAxes == kTrack_AutoScrollX)
        return {offset.x, 0};
    if (mAxes == kTrack_AutoScrollY)
        return {0, offset.y};
    return offset;
}

} // namespace Orvalo
