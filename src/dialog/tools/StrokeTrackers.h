// The two trackers that run strokes on the preview. The straighten tracker also draws its marching line, and applies
// the rotation when the button is released.
#pragma once

#include "dialog/tools/Strokes.h"
#include "views/tracking/Tracker.h"

#include <memory>

namespace Project {

class PStrokeTracker final : public Orvalo::CTracker {
public:
    PStrokeTracker(PPreviewPane& pane, std::unique_ptr<PStroke> stroke);

protected:
    bool TrackStart() override;
    bool TrackMove(bool moved, bool modifiersChanged) override;
    bool TrackStillDown(double time) override;
    void TrackEnd(bool aborted) override;

private:
    PPreviewPane& mPane;
    std::unique_ptr<PStroke> mStroke;
};

class PRotateTracker final : public Orvalo::CTracker {
public:
    PRotateTracker(PPreviewPane& pane, std::unique_ptr<PStroke> stroke);

    void DrawTrackedView(const Orvalo::CDrawRequest& request, Orvalo::CView& view) override;

protected:
    bool TrackStart() override;
    bool TrackMove(bool moved, bool modifiersChanged) override;
    bool TrackStillDown(double time) override;
    void TrackEnd(bool aborted) override;
    void OffsetBy(Orvalo::CPoint offset) override;

private:
    void DrawGuideLine(Orvalo::CSystemPort& port) const;
    void ApplyRotation() const;

    PPreviewPane& mPane;
    std::unique_ptr<PStroke> mStroke;
    Orvalo::CRect mLineBounds;
    double mLastStepTime;
    int32_t mPhase = 0;
};

} // namespace Project
