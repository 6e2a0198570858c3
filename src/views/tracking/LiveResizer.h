// Resizes a window as the mouse drags its bottom right corner. The press is given in screen coordinates.
#pragma once

#include "views/tracking/Tracker.h"

namespace Orvalo {

class CLiveResizer final : public CTracker {
public:
    explicit CLiveResizer(CWindow& window);

private:
    bool TrackStart() override;
    bool TrackMove(bool moved, bool modifiersChanged) override;
    void TrackEnd(bool aborted) override;

    CPoint GetWantedSize() const;

    CWindow& mWindow;
    CPoint mStartSize;
    CPoint mSize;
    CPoint mMinimumSize;
    CPoint mMaximumSize;
    CRect mPrimaryMonitor;
    CRect mPrimaryWorkArea;
};

} // namespace Orvalo
