/*
 * Scales a full-size process down into a cache, one strip of a tile at a time. The base class does
 * the pulling, scaling and invalidating, while the two subclasses say which process feeds them and
 * whom to tell of a change. A tile's stage counts the strips behind it, so work can stop between
 * strips and go on later. Changes arrive in full-size coordinates and leave in those of the
 * reduced destination.
 */
#include "correction/pipeline/Scaled.h"

#include "correction/pipeline/ImageHub.h"
#include "correction/pipeline/Preview.h"
#include "correction/pipeline/Result.h"
#include "correction/pipeline/Source.h"
#include "runtime/MapRect.h"
#include "runtime/ScopeGuard.h"

using namespace Orvalo;

namespace Project {

PScaledProcess::PScaledProcess(PImageHub& hub, int32_t planeCount, Change heeded)
    : CPixScaler(hub.GetPixelFormat().bitsPerSample),
      mHub(hub),
      mHeeded(heeded),
      mCache(hub.GetPixelFormat().bitsPerSample, planeCount)
{
}

void PScaledProcess::SetRects(const CRect& destination, const CRect& source)
{
    if (destination.IsEmpty() || source.IsEmpty())
        return Reset();
    // Compared before CPixScaler::SetRects replaces the old rectangles. Moving a 400 by 300
    // destination from (0, 0) to (20, 10) over the same source keeps the stages, as the cached
    // samples move along. Any other change lays a new grid, because a resized cache holds
    // unspecified samples.
    const bool onlyMoved = source == GetSourceBounds() && destination.Size() == GetDestinationBounds().Size();

    ScopeGuard resetOnFailure([this] { Reset(); });
    CPixScaler::SetRects(destination, source);
    mCache.Cover(destination);
    if (onlyMoved)
        SetOrigin(destination.TopLeft());
    else
        LayStripGrid();
    // The hub counts only the processes that exist.
    GetFeed();
    resetOnFailure.Dismiss();
}

void PScaledProcess::Reset()
{
    mCache.Release();
    CPixScaler::Reset();
}

uint32_t PScaledProcess::ProcessTile(CPoint tile, bool force)
{
    if (GetTileRemaining(tile) == 0)
        return 0;

    uint32_t pulled = 0;
    // An empty strip needs no pixels but still advances the stage, or the tile would never finish.
    if (const CRect strip = GetNextStrip(tile); !strip.IsEmpty()) {
        const Feed feed = GetFeed();
        const CRect sourceRect = GetSourceRect(strip);
        pulled = feed.process.PullRect(sourceRect, force);
        // The stage has not moved yet, so the next call takes up the same strip.
        if (pulled != 0 && !force)
            return pulled;
        ScaleRect(mCache.GetPixmap(), feed.cache, strip, sourceRect);
    }
    SetStage(tile, GetStage(tile) + 1);
    return pulled + 1;
}

// Starts the touched tiles again from their first strip. Unlike PResult::InvalidateRect it only
// marks the hub dirty, and leaves the recount to others.
void PScaledProcess::InvalidateRect(const CRect& rect)
{
    const CRect changed = rect.Intersection(GetDestinationBounds());
    if (changed.IsEmpty())
        return;

    SetStageInRect(changed, 0);
    TellDownstream(changed);
    mHub.MarkDirty();
}

void PScaledProcess::UpstreamChanged(const CRect& rect, Change change)
{
    // The extra pixel is the one that the rectangle's edge covers in part.
    if (change == mHeeded)
        InvalidateRect(MapRect(rect, GetSourceBounds(), GetDestinationBounds()).Inset(-1));
}

PSourceScaled::PSourceScaled(PImageHub& hub)
    : PScaledProcess(hub, hub.GetPixelFormat().GetSourcePlaneCount(), Change::kSource)
{
}

Feed PSourceScaled::GetFeed() const
{
    return Feed::Of(GetHub().GetSource());
}

// The reduced result may not exist, and is then passed over. The preview is told either way.
void PSourceScaled::TellDownstream(const CRect& rect) const
{
    if (PResult* result = GetHub().FindResultForScaled())
        result->UpstreamChanged(rect, Change::kSourceScaled);
    GetHub().GetPreview().UpstreamChanged(rect, Change::kSourceScaled);
}

PResultScaled::PResultScaled(PImageHub& hub)
    : PScaledProcess(hub, hub.GetPixelFormat().GetResultPlaneCount(), Change::kResult)
{
}

Feed PResultScaled::GetFeed() const
{
    return Feed::Of(GetHub().GetResult());
}

void PResultScaled::TellDownstream(const CRect& rect) const
{
    GetHub().GetPreview().UpstreamChanged(rect, Change::kResultScaled);
}

} // namespace Project
