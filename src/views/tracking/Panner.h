// Scrolls a view by dragging its content, as the hand tool does.
#pragma once

#include "views/tracking/Tracker.h"

namespace Orvalo {

class CPanner : public CTracker {
public:
    // The two auto-scroll options name the axes along which the content may move.
    explicit CPanner(CView& view, TrackOptions options = kTrack_AutoScroll);

    void Track(const MouseEvent& press) override;
    bool HandleMouseMove(const InputEvent& event) override;

protected:
    // After each step. False ends the drag.
    virtual bool OnPanned() { return true; }

private:
    CPoint KeepToAxes(CPoint offset) const;

    TrackOptions mAxes;
    // Scrolling moves the local coordinates under the mouse, so the drag is measured in those of its start.
    CPoint mStartScreenOrigin;
    CPoint mStartPosition;
};

} // namespace Orvalo
