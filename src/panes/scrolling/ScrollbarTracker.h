// Runs a press on a custom scroll bar. The thumb follows the mouse; an arrow or a page area takes one step, and then
// more, ever faster, for as long as the mouse stays on it. An aborted press puts the value back.
#pragma once

#include "panes/scrolling/CustomScrollbar.h"
#include "views/tracking/Tracker.h"

namespace Orvalo {

class CScrollbarTracker : public CTracker {
public:
    explicit CScrollbarTracker(CCustomScrollbar& bar) : CTracker(bar, kTrack_StillDown), mBar(&bar) {}

protected:
    bool TrackStart() override;
    bool TrackMove(bool moved, bool modifiersChanged) override;
    bool TrackStillDown(double time) override;
    void TrackEnd(bool aborted) override;

private:
    static constexpr double kFirstRepeatDelay = 0.333;
    static constexpr double kShortestRepeatDelay = 0.001;

    double GetStep() const;
    void Step();
    void DragThumb();
    void PressWhileOverPart();
    void Send(EValuePhase phase, double newValue, double oldValue) const;
    void SendIfChangedFrom(double oldValue) const;

    ViewRef<CCustomScrollbar> mBar;
    ScrollbarPart mPart = ScrollbarPart::kNone;
    double mStartValue = 0;
    int32_t mStartThumbOffset = 0;
    double mLastStepTime = 0;
    double mRepeatDelay = kFirstRepeatDelay;
};

} // namespace Orvalo
