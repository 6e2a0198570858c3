#include "controls/buttons/ButtonTracker.h"

namespace Orvalo {
namespace {

constexpr ButtonFlags kHeld = ButtonFlag::kTracking | ButtonFlag::kPressed;

} // namespace

bool CButtonTracker::TrackStart()
{
    mButton.SetFlags(kHeld, true);
    return true;
}

bool CButtonTracker::TrackMove(bool, bool)
{
    mButton.SetFlags(ButtonFlag::kPressed, mButton.ContainsPoint(GetCurrentEvent().point));
    return true;
}

void CButtonTracker::TrackEnd(bool aborted)
{
    // A click draws the button itself, with its new value.
    const bool clicks = mButton.IsPressed() && !aborted;
    mButton.SetFlags(kHeld, false, !clicks);
    if (clicks)
        mButton.SendClick(GetCurrentEvent().modifiers, GetCurrentEvent().time);
}

} // namespace Orvalo
