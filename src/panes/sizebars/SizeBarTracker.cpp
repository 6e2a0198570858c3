#include "panes/sizebars/SizeBarTracker.h"

#include "views/window/Window.h"

#include <utility>

namespace Orvalo {
namespace {

// From this near, a neighbour is drawn to its minimum or to nothing.
constexpr int32_t kSnapDistance = 10;

} // namespace

CSizeBarTracker::Side::Side(CPane* neighbor, int32_t wantedMinimum, CAxis axis, int32_t growthPerOffset)
    : pane(neighbor),
      startFrame(neighbor ? neighbor->GetFrame() : CRect{}),
      startExtent(std::max(axis.Length(startFrame), 0)),
      minimum(neighbor ? std::max(wantedMinimum, 0) : 0),
      direction(growthPerOffset)
{
}

CSizeBarTracker::CSizeBarTracker(CSizeBar& bar, CPane* first, CPane* second)
    : CTracker(kTrack_NoOptions, bar.GetContext()),
      mBar(&bar),
      mAxis(bar.GetDragAxis()),
      mHardLimits(bar.GetSetup().limit == kSizeBar_LimitHard),
      mBarStartFrame(bar.GetFrame()),
      mFirst(first, bar.GetSetup().first.minimum, mAxis, 1),
      mSecond(second, bar.GetSetup().second.minimum, mAxis, -1)
{
}

bool CSizeBarTracker::TrackStart()
{
    SetLiveResizing(true);
    return true;
}

bool CSizeBarTracker::TrackMove(bool, bool)
{
    if (!mBar)
        return false;
    MoveBarTo(ApplyMinimumSizes(KeepWithinNeighbors(mAxis.Along(GetDragOffset()))));
    return true;
}

void CSizeBarTracker::TrackEnd(bool aborted)
{
    if (mBar && !aborted)
        SettleNeighbors();
    SetLiveResizing(false);
}

int32_t CSizeBarTracker::KeepWithinNeighbors(int32_t offset) const
{
    for (const Side* side : {&mFirst, &mSecond}) {
        if (side->pane && side->ExtentAt(offset) < 0)
            offset = side->OffsetFor(0);
    }
    return offset;
}

int32_t CSizeBarTracker::ApplyMinimumSizes(int32_t offset) const
{
    for (const Side* side : {&mFirst, &mSecond}) {
        if (side->minimum == 0)
            continue;
        const int32_t extent = side->ExtentAt(offset);
        if (mHardLimits)
            offset = side->OffsetFor(std::max(extent, side->minimum));
        else if (std::abs(extent - side->minimum) <= kSnapDistance)
            return side->OffsetFor(side->minimum);
        else if (extent > 0 && extent <= kSnapDistance)
            return side->OffsetFor(0);
    }
    return offset;
}

// A neighbour that was left below its minimum goes to that or to nothing, whichever is nearer.
void CSizeBarTracker::SettleNeighbors()
{
    for (const Side* side : {&mFirst, &mSecond}) {
        const int32_t extent = side->ExtentAt(mOffset);
        if (extent > 0 && extent < side->minimum)
            return MoveBarTo(side->OffsetFor(extent >= side->minimum / 2 ? side->minimum : 0));
    }
}

void CSizeBarTracker::MoveBarTo(int32_t offset)
{
    // One neighbour's minimum may be more than the other has to give.
    offset = KeepWithinNeighbors(offset);
    if (std::exchange(mOffset, offset) == offset)
        return;

    const CRect& first = mFirst.startFrame;
    const CRect& second = mSecond.startFrame;
    mBar->SetFrame(mBarStartFrame.Offset(mAxis.Point(offset, 0)));
    SetFirstPaneFrame(mAxis.WithSpan(first, mAxis.Start(first), mAxis.End(first) + offset));
    SetSecondPaneFrame(mAxis.WithSpan(second, mAxis.Start(second) + offset, mAxis.End(second)));
    GetContext()->UpdateAlias();
}

void CSizeBarTracker::SetLiveResizing(bool live) const
{
    if (CWindow* window = GetContext() ? GetViewWindow(*GetContext()) : nullptr)
        window->SetLiveResizing(live);
}

} // namespace Orvalo
