/*
 * Makes the preview's tiles of display pixels. A tile pulls its area from the source and, if the
 * result is shown, from the result; it then gathers the planes, draws the grid, converts to 32
 * bits and lands in the cache, from which the pane is served. The size of the preview against the
 * image and the dialog's flags choose the feeds, and they are asked afresh on each use. Changes
 * upstream come back as dirty rectangles, so that only the touched part of a tile is drawn again.
 */
#include "correction/pipeline/Preview.h"

#include "correction/pipeline/ImageHub.h"
#include "correction/pipeline/PreviewObserver.h"
#include "correction/pipeline/PreviewPixels.h"
#include "correction/pipeline/Result.h"
#include "correction/pipeline/Scaled.h"
#include "correction/pipeline/Source.h"
#include "graphics/ports/Image.h"
#include "graphics/skin/DrawTools.h"
#include "pixels/kernels/PlaneKernels.h"
#include "runtime/ScopeGuard.h"

using namespace Orvalo;

namespace Project {
namespace {

constexpr int32_t kDisplayBits = 32;

CImage& CopyToOffscreen(const CPixmap& pixmap, const CRect& rect)
{
    const CRect offscreenRect = CRect::FromSize(rect.Size());
    CImage& offscreen = GetDrawTools().GetPixmapOffscreen(offscreenRect);
    CopyPixels(offscreen.GetPixmap(), pixmap, offscreenRect, rect);
    return offscreen;
}

} // namespace

PPreview::PPreview(PImageHub& hub) : mHub(hub), mCache(kDisplayBits, 1)
{
    // Drawing relies on these: a tile redraws its dirty rectangle alone, and with an empty one it
    // draws nothing.
    SetKeepDirtyRects(true);
}

void PPreview::Setup(const CRect& previewRect, const CRect& imageRect)
{
    if (previewRect.IsEmpty())
        return Reset();

    ScopeGuard resetOnFailure([this] { Reset(); });
    mCache.Cover(previewRect);
    // With an unchanged size the tile grid still fits, so moving its origin is enough.
    if (previewRect.Size() == GetBounds().Size())
        SetOrigin(previewRect.TopLeft());
    else
        SetTileGrid(previewRect, kTileSize);
    // Another image rectangle changes what the tiles show. Lowering them to stale, and not to
    // never drawn, keeps their old pictures on display instead of the placeholder.
    if (std::exchange(mImageRect, imageRect) != imageRect)
        LowerStageOfTiles(GetAllTiles(), kStale);
    ResetDirtyRects(GetAllTiles());
    SetStageCount(kCurrent);
    // Comes after the grid and the image rectangle are set, because the choice between the reduced
    // and the full-size chain compares their sizes.
    SetupUpstream();
    resetOnFailure.Dismiss();
}

void PPreview::SetupUpstream()
{
    if (IsReduced()) {
        mHub.GetSourceScaled().SetRects(GetBounds(), mImageRect);
        mHub.GetResultScaled().SetRects(GetBounds(), mImageRect);
        mHub.GetResultForScaled().Setup(GetBounds());
    } else {
        mHub.GetSource();
        mHub.GetResult();
    }
}

void PPreview::Reset()
{
    SetStageCount(0);
    mImageRect = {};
    mCache.Release();
    CPixProcess::Reset();
}

void PPreview::SetCompositeOverWhite(bool on)
{
    if (std::exchange(mCompositeOverWhite, on) == on || GetBounds().IsEmpty())
        return;
    InvalidateAll(Recounting::kNow);
    CIdler::RunOnce(&mHub);
}

// The choice of chain

bool PPreview::ShowsResult() const
{
    return mHub.GetRun().GetDialogFlags().Has(DialogFlag::kPreview);
}

bool PPreview::CorrectsReducedSource() const
{
    // A reduced preview can be had in two ways: by correcting the reduced source, or by reducing
    // the corrected full-size image. The second needs the full-size result first.
    return IsReduced() && mHub.GetRun().GetDialogFlags().Has(DialogFlag::kCorrectReduced);
}

bool PPreview::DependsOnFullResult() const
{
    return ShowsResult() && !CorrectsReducedSource();
}

Feed PPreview::GetSourceFeed() const
{
    return IsReduced() ? Feed::Of(mHub.GetSourceScaled()) : Feed::Of(mHub.GetSource());
}

Feed PPreview::GetResultFeed() const
{
    if (!IsReduced())
        return Feed::Of(mHub.GetResult());
    return CorrectsReducedSource() ? Feed::Of(mHub.GetResultForScaled()) : Feed::Of(mHub.GetResultScaled());
}

CPoint PPreview::GetFeedOffset() const
{
    // Reduced feeds share the preview's coordinates, while full-size ones use the image's. With
    // the preview at (30, 20) and the image at (0, 0) the offset is (-30, -20), so preview pixel
    // (35, 28) is read from image pixel (5, 8).
    return IsReduced() ? CPoint{} : mImageRect.TopLeft() - GetBounds().TopLeft();
}

// The full-size processes are the hub's to step and to count.
std::vector<CPixProcess*> PPreview::GetUpstream() const
{
    if (!IsReduced())
        return {};
    if (!ShowsResult())
        return {&GetSourceFeed().process};
    return {&GetSourceFeed().process, &GetResultFeed().process};
}

// Making tiles

uint32_t PPreview::ProcessTile(CPoint tile, bool force)
{
    // Read before the stage is raised, since it is also the amount of work reported for this tile.
    const uint32_t work = GetTileRemaining(tile);
    if (work == 0)
        return 0;
    const uint32_t pulled = Pull(GetTileRect(tile).Offset(GetFeedOffset()), force);
    // Work done upstream ends an unforced step, so the tile is drawn in a later one, when its
    // feeds have nothing left to do.
    if (pulled != 0 && !force)
        return pulled;

    const CRect dirty = GetDirtyRect(tile);
    if (!dirty.IsEmpty())
        Draw(dirty);
    SetStage(tile, kCurrent);
    ClearDirtyRect(tile);
    if (mPane)
        mPane->InvalidateImageRect(dirty);
    return pulled + work;
}

uint32_t PPreview::Pull(const CRect& rect, bool force) const
{
    // The source is needed even when the result is shown, because planes that the result lacks are
    // copied from it.
    const uint32_t pulled = GetSourceFeed().process.PullRect(rect, force);
    if ((pulled != 0 && !force) || !ShowsResult())
        return pulled;
    return pulled + GetResultFeed().process.PullRect(rect, force);
}

void PPreview::Draw(const CRect& rect)
{
    const PixelFormat& format = mHub.GetPixelFormat();
    // The buffer keeps its place in preview coordinates. The grid is drawn by those, so its lines
    // meet across separately drawn rectangles.
    CMemoryPixmap pixels(rect, format.bitsPerSample, format.GetSourcePlaneCount());
    GatherPixels(pixels);
    DrawGrid(pixels, mHub.GetRun().GetSettings());

    const CRect offscreenRect = CRect::FromSize(rect.Size());
    CImage& offscreen = GetDrawTools().GetPixmapOffscreen(offscreenRect);
    ConvertForDisplay(pixels, offscreen);
    if (mCompositeOverWhite)
        CompositeOverWhite(offscreen.GetPixmap().GetAccessInRect(offscreenRect), pixels);
    CopyPixels(mCache.GetPixmap(), offscreen.GetPixmap(), rect, offscreenRect);
}

// What the result does not have, which may be just the transparency, comes from the source.
void PPreview::GatherPixels(CBasicPixmap& pixels) const
{
    const CRect rect = pixels.GetBounds();
    const auto copy = [&](const Feed& feed, PlaneRange planes) {
        CopyPixels(pixels, feed.cache, rect, rect.Offset(GetFeedOffset()), planes, planes);
    };
    // With 4 source planes and 3 in the result, planes 0 to 2 come from the result and plane 3
    // from the source. With the result switched off the count is 0, and all 4 come from the
    // source.
    const int32_t resultPlanes = ShowsResult() ? mHub.GetPixelFormat().GetResultPlaneCount() : 0;
    if (resultPlanes > 0)
        copy(GetResultFeed(), {0, resultPlanes});
    if (resultPlanes < pixels.GetPlaneCount())
        copy(GetSourceFeed(), {resultPlanes, PlaneRange::kThroughLast});
}

void PPreview::ConvertForDisplay(const CBasicPixmap& pixels, CImage& offscreen) const
{
    // The mask is left out when the pixels are to go over white, since the fade after the
    // conversion deals with transparency itself.
    const bool useMask = !mCompositeOverWhite;
    if (pixels.GetBitsPerSample() == 8)
        mHub.GetRun().DisplayPreviewPixels(pixels, offscreen, useMask);
    else
        mHub.GetRun().DisplayPreviewPixels(ReduceTo8Bits(pixels), offscreen, useMask);
}

std::optional<PPreview::DisplayTile> PPreview::GetTileForDisplay(CPoint tile, const CRect& visibleRect) const
{
    const CRect tileRect = GetTileRect(tile);
    const CRect part = tileRect.Intersection(visibleRect);
    if (part.IsEmpty())
        return std::nullopt;

    const CRect imageRect = CRect::FromSize(part.Size());
    if (GetStage(tile) != kNeverDrawn)
        return DisplayTile{CopyToOffscreen(mCache.GetPixmap(), part), imageRect, part};
    const CPixmap& placeholder = mHub.GetRun().GetPlaceholderImage(kTileSide);
    // The placeholder is laid out from the tile's corner: a visible part that starts at 300 in a
    // tile starting at 256 is copied from 44.
    return DisplayTile{CopyToOffscreen(placeholder, part.Offset(-tileRect.TopLeft())), imageRect, part};
}

// Invalidation

void PPreview::InvalidateRect(const CRect& rect)
{
    if (!rect.Intersects(GetBounds()))
        return;
    LowerStageInRect(rect, kStale);
    AddDirtyRect(rect);
    mHub.MarkDirty();
}

void PPreview::InvalidateAll(Recounting recounting)
{
    InvalidateRect(GetBounds());
    mHub.RecountIfDirty(recounting);
}

void PPreview::UpstreamChanged(const CRect& rect, Change change)
{
    // Only changes in the chain now in use matter. The same pixels reached through another chain
    // would cause needless redrawing.
    const Change reducedResult = CorrectsReducedSource() ? Change::kResultForScaled : Change::kResultScaled;
    const bool heeded = IsReduced() ? change == Change::kSourceScaled || change == reducedResult
                                    : change == Change::kSource || change == Change::kResult;
    // The feed's rectangle goes back to preview coordinates, the reverse of the offset used for
    // pulling.
    if (heeded)
        InvalidateRect(rect.Offset(-GetFeedOffset()));
}

} // namespace Project
