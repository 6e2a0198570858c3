// Drags a size bar, and resizes its neighbours on the way. The window is in a live resize meanwhile.
#pragma once

#include "panes/sizebars/SizeBar.h"
#include "views/tracking/Tracker.h"

namespace Orvalo {

class CSizeBarTracker : public CTracker {
public:
    // Either neighbour may be null.
    CSizeBarTracker(CSizeBar& bar, CPane* first, CPane* second);

protected:
    // Offsets are the bar's, from where the drag began.
    virtual int32_t ApplyMinimumSizes(int32_t offset) const;
    virtual void SetFirstPaneFrame(const CRect& frame) { mBar->SetPaneFrame(mFirst.pane, frame); }
    virtual void SetSecondPaneFrame(const CRect& frame) { mBar->SetPaneFrame(mSecond.pane, frame); }

    bool TrackStart() override;
    bool TrackMove(bool moved, bool modifiersChanged) override;
    void TrackEnd(bool aborted) override;

private:
    struct Side {
        Side(CPane* neighbor, int32_t wantedMinimum, CAxis axis, int32_t growthPerOffset);

        int32_t ExtentAt(int32_t offset) const { return startExtent + direction * offset; }
        int32_t OffsetFor(int32_t extent) const { return direction * (extent - startExtent); }

        ViewRef<CPane> pane;
        CRect startFrame;
        int32_t startExtent;
        int32_t minimum; // 0 for none
        int32_t direction;
    };

    int32_t KeepWithinNeighbors(int32_t offset) const;
    void MoveBarTo(int32_t offset);
    void SettleNeighbors();
    void SetLiveResizing(bool live) const;

    ViewRef<CSizeBar> mBar;
    CAxis mAxis;
    bool mHardLimits;
    CRect mBarStartFrame;
    Side mFirst;
    Side mSecond;
    int32_t mOffset = 0;
};

} // namespace Orvalo
