/*
 * Runs a drag on the preview by passing the tracker callbacks to a stroke that the tracker owns
 * until TrackEnd drops it. One tracker leaves the work to its stroke. The other remembers the
 * bounds of its line, redraws the old and new area at each move, paints the line over the view,
 * and at the end turns the press and current points into a rotation in the shared settings.
 */
#include "dialog/tools/StrokeTrackers.h"

#include "correction/pipeline/ImageHub.h"
#include "dialog/Dialog.h"
#include "dialog/preview/PreviewPane.h"
#include "graphics/ports/PortStateSaver.h"
#include "graphics/tools/Pen.h"
#include "runtime/Clock.h"
#include "views/tracking/MarchingStripes.h"

using namespace Orvalo;

namespace Project {
namespace {

constexpr TrackOptions kStrokeOptions = kTrack_AutoScroll | kTrack_StillDown;
constexpr TrackOptions kLineOptions = kTrack_AutoScroll | kTrack_StillDown | kTrack_Confine;
// A level or upright line spans a rectangle with hardly any height or width, so it is grown by
// this much on every side to cover the pixels beside the line.
constexpr int32_t kLineOutset = 2;
constexpr double kStripeStep = 0.05; // seconds
// Eight steps of 0.05 seconds bring the pattern round in 0.4 seconds at the quickest.
constexpr int32_t kStripePhases = 8;

} // namespace

PStrokeTracker::PStrokeTracker(PPreviewPane& pane, std::unique_ptr<PStroke> stroke)
    : CTracker(pane, kStrokeOptions), mPane(pane), mStroke(std::move(stroke))
{
}

bool PStrokeTracker::TrackStart()
{
    return mStroke->Begin(GetPressEvent().point, mPane);
}

bool PStrokeTracker::TrackMove(bool moved, bool modifiersChanged)
{
    return mStroke->Track(GetCurrentEvent().point, moved, modifiersChanged, mPane);
}

bool PStrokeTracker::TrackStillDown(double time)
{
    return mStroke->StillDown(time);
}

void PStrokeTracker::TrackEnd(bool)
{
    mStroke->End();
    mStroke.reset();
}

// The straighten line

PRotateTracker::PRotateTracker(PPreviewPane& pane, std::unique_ptr<PStroke> stroke)
    : CTracker(pane, kLineOptions), mPane(pane), mStroke(std::move(stroke)), mLastStepTime(GetTickSeconds())
{
}

bool PRotateTracker::TrackStart()
{
    return mStroke->Begin(GetPressEvent().point, mPane);
}

bool PRotateTracker::TrackMove(bool moved, bool)
{
    if (!moved)
        return true;
    const CRect bounds = CRect::Spanning(GetPressEvent().point, GetCurrentEvent().point).Inset(-kLineOutset);
    // The exchange stores the new bounds and yields the old ones, so the union covers both the
    // line to wipe out and the line to draw.
    const CRect area = std::exchange(mLineBounds, bounds).Union(bounds);
    const CRect clipped = area.Intersection(GetClipRegion().GetBounds());
    if (!clipped.IsEmpty())
        RedrawView(clipped);
    return true;
}

void PRotateTracker::DrawTrackedView(const CDrawRequest& request, CView& view)
{
    // The view paints first, or it would cover the line.
    view.DrawAll(request);
    DrawGuideLine(request.port);
}

void PRotateTracker::DrawGuideLine(CSystemPort& port) const
{
    port.DrawLineWithPen(GetPressEvent().point, GetCurrentEvent().point, CPen(GetStripePattern(mPhase)));
}

// The stripes creep along the line while the mouse rests.
bool PRotateTracker::TrackStillDown(double time)
{
    if (time - mLastStepTime >= kStripeStep) {
        mPhase = (mPhase + 1) % kStripePhases;
        // Counting restarts from the current time, so a late call moves the stripes one step and
        // does not catch up on those missed.
        mLastStepTime = time;
        CSystemPort& port = mPane.GetPort();
        const CPortStateSaver saved(port);
        // This draws outside a redraw of the view, so the clip must be set here to keep the line
        // within the tracker's region.
        port.SetClip(GetClipRegion());
        DrawGuideLine(port);
    }
    return mStroke->StillDown(time);
}

void PRotateTracker::OffsetBy(CPoint offset)
{
    // The next move redraws these bounds to wipe out the old line, so they must shift along.
    mLineBounds = mLineBounds.Offset(offset);
}

void PRotateTracker::TrackEnd(bool)
{
    if (mStroke->End())
        ApplyRotation();
    mStroke.reset();
}

void PRotateTracker::ApplyRotation() const
{
    const std::optional<float> change =
        GetStraightenAngle(mPane.MapViewToContent(ConvertPointToFloat(GetPressEvent().point)),
                           mPane.MapViewToContent(ConvertPointToFloat(GetCurrentEvent().point)));
    if (!change)
        return;
    PImageHub& hub = mPane.GetImageHub();
    // A line right along an axis gives 0, which leaves the settings and number controls alone but
    // still invalidates the results.
    if (*change != 0) {
        PCorrectionSettings& settings = hub.GetRun().GetSettings();
        settings.rotationAngle = AddRotation(settings.rotationAngle, *change);
        if (PDialog* dialog = PDialog::GetRunning())
            dialog->UpdateNumberControls();
    }
    hub.InvalidateResults();
}

} // namespace Project
