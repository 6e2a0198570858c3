// Drags out a marquee over a view. What to do with the rectangle is the caller's decision.
#pragma once

#include "views/tracking/MarchingStripes.h"
#include "views/tracking/Tracker.h"

namespace Orvalo {

class CZoomTracker : public CTracker {
public:
    explicit CZoomTracker(CView& view, TrackOptions options = kTrack_AutoScroll | kTrack_StillDown | kTrack_Confine)
        : CTracker(view, options)
    {
    }

    // Includes the pixels at both ends of the drag.
    const CRect& GetZoomRect() const { return mZoomRect; }

    void DrawTrackedView(const CDrawRequest& request, CView& view) override;

protected:
    virtual void DrawZoomRect(const CRect& rect, const CDrawRequest& request);

    bool TrackStart() override;
    bool TrackMove(bool moved, bool modifiersChanged) override;
    bool TrackStillDown(double time) override;
    void TrackEnd(bool aborted) override;
    void OffsetBy(CPoint offset) override;

private:
    CRect GetDraggedRect() const;
    void ShowMarquee(const CRect& rect);

    CRect mZoomRect;
    CRect mDrawnRect;
    CMarchingStripes mStripes;
};

} // namespace Orvalo
