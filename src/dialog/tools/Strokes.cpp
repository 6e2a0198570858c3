/*
 * Turns the points of a drag into changes of the correction settings, and holds the angle and grid
 * arithmetic for them. Begin must come before Track, because it records the pane and the starting
 * values that later points are measured against. The distortion stroke invalidates the hub's
 * results, while the grid stroke invalidates just the overlay.
 */
#include "dialog/tools/Strokes.h"

#include "correction/pipeline/ImageHub.h"
#include "correction/pipeline/Result.h"
#include "dialog/Dialog.h"
#include "dialog/preview/PreviewPane.h"

#include <cmath>
#include <numbers>

using namespace Orvalo;

namespace Project {
namespace {

constexpr int32_t kFallbackGridSize = 64;
constexpr int32_t kLargestGridSize = 256;
constexpr float kShortestLine = 3; // image pixels along both axes
constexpr float kFullTurn = 360;
constexpr float kHalfTurn = 180;

// The image pixel under the point, from the middle of the image.
CPoint FromImageCentre(PPreviewPane& pane, CPoint viewPoint)
{
    const CPoint size = pane.GetImageHub().GetImageRect().Size();
    return pane.MapViewToContent(viewPoint) - CPoint{size.x / 2, size.y / 2};
}

void ShowNumbers()
{
    if (PDialog* dialog = PDialog::GetRunning())
        dialog->UpdateNumberControls();
}

} // namespace

int32_t GetUsableGridSize(int32_t size)
{
    // The answer is at least 1, so WrapGridOffset can divide by it.
    return size >= 1 && size <= kLargestGridSize ? size : kFallbackGridSize;
}

int32_t WrapGridOffset(int32_t offset, int32_t size)
{
    const int32_t wrapped = offset % size;
    // The remainder takes the sign of the offset: with a size of 64, -5 stays -5 and becomes 59,
    // while 70 becomes 6.
    return wrapped < 0 ? wrapped + size : wrapped;
}

std::optional<float> GetStraightenAngle(CFloatPoint a, CFloatPoint b)
{
    // Both extents must be small: 3 across and 3 down is too short, but 4 across and 0 down
    // counts.
    if (std::abs(b.y - a.y) <= kShortestLine && std::abs(b.x - a.x) <= kShortestLine)
        return std::nullopt;

    constexpr float kPi = std::numbers::pi_v<float>;
    // Image y grows downwards, so it is subtracted the other way round to make a rising line
    // positive.
    float theta = std::atan2(a.y - b.y, b.x - a.x);
    // A half turn either way makes the direction of the drag irrelevant: 170 degrees, drawn
    // leftwards, becomes -10.
    if (theta > kPi / 2)
        theta -= kPi;
    else if (theta < -kPi / 2)
        theta += kPi;

    // Within 0 and 180, and then as the departure from the nearer axis.
    float degrees = std::fmod(theta * kFullTurn / (2 * kPi) + kFullTurn, kHalfTurn);
    // For example, 174 becomes -6 and 80 becomes -10, while 10 stays. Exactly 45 gives -45.
    if (degrees >= 135)
        degrees -= kHalfTurn;
    else if (degrees >= 45)
        degrees -= 90;
    return degrees;
}

float AddRotation(float rotation, float change)
{
    // A NaN or infinity would otherwise carry through fmod into each later sum.
    if (!std::isfinite(rotation))
        rotation = 0;
    float sum = std::fmod(rotation + change, kFullTurn);
    // From 5, a change of -15 gives -10 and so 350; from 355, a change of 10 has already wrapped
    // to 5.
    if (sum < 0)
        sum += kFullTurn;
    return sum;
}

// Removing distortion

bool PDistortStroke::Begin(CPoint start, PPreviewPane& pane)
{
    mPane = &pane;
    mStart = mLast = FromImageCentre(pane, start);
    pane.GetImageHub().GetResult().BeginDistortDrag(ConvertPointToFloat(mStart));
    return true;
}

bool PDistortStroke::Track(CPoint current, bool, bool, PPreviewPane& pane)
{
    const CPoint point = FromImageCentre(pane, current);
    // Points that fall on the same image pixel as the last one need no new solution.
    if (point == mLast)
        return true;
    PImageHub& hub = pane.GetImageHub();
    hub.GetResult().SolveAmountFromDrag(ConvertPointToFloat(point));
    hub.InvalidateResults();
    ShowNumbers();
    mLast = point;
    return true;
}

bool PDistortStroke::End()
{
    if (mPane)
        mPane->GetImageHub().InvalidateResults();
    return true;
}

// Moving the grid

bool PMoveGridStroke::Begin(CPoint start, PPreviewPane& pane)
{
    mPane = &pane;
    mStart = pane.MapViewToContent(start);
    const PCorrectionSettings& settings = pane.GetImageHub().GetRun().GetSettings();
    mStartOffset = {settings.gridMoveX, settings.gridMoveY};
    mMoved = false;
    return true;
}

bool PMoveGridStroke::Track(CPoint current, bool, bool, PPreviewPane& pane)
{
    PCorrectionSettings& settings = pane.GetImageHub().GetRun().GetSettings();
    const int32_t size = GetUsableGridSize(settings.gridSize);
    // The travel counts from the press, not from the last move, so wrapping does not build up.
    // With a starting offset of 10 and a drag from x 100 to 70, this is -20, stored as 44 at a
    // size of 64.
    const CPoint offset = mStartOffset + pane.MapViewToContent(current) - mStart;
    settings.gridMoveX = WrapGridOffset(offset.x, size);
    settings.gridMoveY = WrapGridOffset(offset.y, size);
    pane.GetImageHub().InvalidateOverlay();
    mMoved = true;
    return true;
}

// A click puts grid lines through the clicked point, as the preview draws them at its zoom.
bool PMoveGridStroke::End()
{
    if (!mPane)
        return true;
    PImageHub& hub = mPane->GetImageHub();
    if (!mMoved) {
        PCorrectionSettings& settings = hub.GetRun().GetSettings();
        const int32_t size = GetUsableGridSize(settings.gridSize);
        // Zoom scales the point only below 100%. A click at image x 200 gives 100 at a zoom of
        // 0.5, stored as 36 at a size of 64; at a zoom of 2 it stays 200, stored as 8.
        const double zoom = std::min(mPane->GetZoom(), 1.0);
        settings.gridMoveX = WrapGridOffset(static_cast<int32_t>(mStart.x * zoom), size);
        settings.gridMoveY = WrapGridOffset(static_cast<int32_t>(mStart.y * zoom), size);
    }
    hub.InvalidateOverlay();
    return true;
}

} // namespace Project
