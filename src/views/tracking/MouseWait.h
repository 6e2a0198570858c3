// Finds out what a press is going to be: a drag, a long hold, or just a click.
#pragma once

#include "views/tracking/Tracker.h"

#include <optional>

namespace Orvalo {

class CMouseWait final : public CTracker {
public:
    // Presses are given in this view's coordinates.
    explicit CMouseWait(CView& view);

    // Each answers true as soon as the mouse has moved that far along either axis, or has been held that many seconds,
    // and false when the button goes up first.
    bool WaitForMove(const MouseEvent& press, CPoint distance) { return Wait(press, distance, {}); }
    bool WaitForHold(const MouseEvent& press, double delay) { return Wait(press, {}, delay); }
    bool WaitForMoveOrHold(const MouseEvent& press, CPoint distance, double delay)
    {
        return Wait(press, distance, delay);
    }
    bool WaitForRelease(const MouseEvent& press) { return Wait(press, {}, {}); }

private:
    bool Wait(const MouseEvent& press, std::optional<CPoint> distance, std::optional<double> delay);
    bool HasMovedEnough() const;
    bool WaitUnless(bool reached);

    bool TrackStart() override;
    bool TrackMove(bool moved, bool modifiersChanged) override;
    bool TrackStillDown(double time) override;
    void TrackEnd(bool aborted) override;

    CView& mPressedView;
    std::optional<CPoint> mDistance;
    std::optional<double> mDelay;
    bool mReached = false;
};

} // namespace Orvalo
