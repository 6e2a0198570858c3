/*
 * Reads the document's pixels tile by tile through the run and keeps them in a cache for the
 * processes downstream. Setup lays the grid, ProcessTile fills one tile, and InvalidateRect lowers
 * tiles so that they are read again when next asked for. Nothing lies upstream, so a step never
 * has to wait for another process.
 */
#include "correction/pipeline/Source.h"

#include "correction/pipeline/ImageHub.h"
#include "correction/pipeline/Preview.h"
#include "correction/pipeline/Result.h"
#include "correction/pipeline/Scaled.h"
#include "pixels/kernels/PlaneKernels.h"
#include "runtime/ScopeGuard.h"

using namespace Orvalo;

namespace Project {

PSource::PSource(PImageHub& hub)
    : mHub(hub),
      mCache(hub.GetPixelFormat().bitsPerSample, hub.GetPixelFormat().GetSourcePlaneCount()),
      mTilePixels(hub.GetPixelFormat().bitsPerSample, kTileSize, hub.GetPixelFormat().GetSourcePlaneCount())
{
}

void PSource::Setup(const CRect& imageRect)
{
    if (imageRect.IsEmpty())
        return Reset();
    if (imageRect == GetBounds())
        return;

    ScopeGuard resetOnFailure([this] { Reset(); });
    mCache.Cover(imageRect);
    SetTileGrid(imageRect, kTileSize);
    SetStageCount(kRead);
    resetOnFailure.Dismiss();
}

void PSource::Reset()
{
    SetStageCount(0);
    mCache.Release();
    CPixProcess::Reset();
}

uint32_t PSource::ProcessTile(CPoint tile, bool /*force*/)
{
    // The stages still missing are the work reported: 2 for an unread tile, 1 for a stale one.
    const uint32_t work = GetTileRemaining(tile);
    if (work != 0) {
        ReadTile(tile);
        SetStage(tile, kRead);
    }
    return work;
}

void PSource::ReadTile(CPoint tile)
{
    // One buffer serves every read. Its bounds follow the tile, so the read and the copy both use
    // image coordinates.
    const CRect rect = GetTileRect(tile);
    mTilePixels.SetBounds(rect);
    mHub.GetRun().ReadSourcePixels(mTilePixels);
    CopyPixels(mCache.GetPixmap(), mTilePixels, rect, rect);
}

void PSource::InvalidateRect(const CRect& rect, Stage stage, Recounting recounting)
{
    const CRect changed = rect.Intersection(GetBounds());
    if (changed.IsEmpty())
        return;

    // Lowered rather than set, as kStale must not lift a tile that is still kUnread.
    LowerStageInRect(changed, stage);
    mHub.GetResult().UpstreamChanged(changed, Change::kSource);
    mHub.GetPreview().UpstreamChanged(changed, Change::kSource);
    if (PSourceScaled* scaled = mHub.FindSourceScaled())
        scaled->UpstreamChanged(changed, Change::kSource);
    mHub.MarkDirty();
    mHub.RecountIfDirty(recounting);
}

} // namespace Project
