/*
 * Makes each corrected tile by mapping the tile's border into the source, pulling the rectangle
 * that this touches, and resampling it into the cache. Setup must come first, because the
 * process's bounds give the mapping its size and decide between the full source and the reduced
 * one. ProcessTile then refreshes the terms from the settings, and the mapping of pixels and
 * rectangles reads those terms. Invalidation runs the other way: it lowers tiles here and passes
 * the changed rectangle on to the preview and, at full size, to a scaled result.
 */
#include "correction/pipeline/Result.h"

#include "correction/pipeline/AutoScale.h"
#include "correction/pipeline/ImageHub.h"
#include "correction/pipeline/Preview.h"
#include "correction/pipeline/Scaled.h"
#include "correction/pipeline/Source.h"
#include "correction/pipeline/loops/Positions.h"
#include "correction/pipeline/loops/Resample.h"
#include "pixels/PixWindow.h"
#include "runtime/ScopeGuard.h"

using namespace Orvalo;

namespace Project {
namespace {

// Only the border is mapped: whatever does not fold the image over keeps the inside within it.
CFloatRect GetSourceBounds(const PixelMapping& mapping, const CRect& rect)
{
    std::vector<PositionRun> border;
    border.reserve(4);
    const auto addEdge = [&](CAxis axis, int32_t across) {
        for (int32_t start = axis.Start(rect); start < axis.End(rect); start += PositionRun::kCapacity) {
            const int32_t count = std::min(axis.End(rect) - start, PositionRun::kCapacity);
            border.emplace_back().LayAlong(axis, axis.Point(start, across), count);
        }
    };
    for (const CAxis axis : {CAxis::Horizontal(), CAxis::Vertical()}) {
        addEdge(axis, axis.Other().Start(rect));
        // End is one past the last pixel, so a tile over rows 0 to 128 has its far edge at row
        // 127.
        addEdge(axis, axis.Other().End(rect) - 1);
    }
    return GetMappedBounds(mapping, border);
}

// The pixels of an image that the bounds touch, or else those at its nearest edge. Bounds that hold no position at all
// are inside out, and give the first pixel.
CRect GetNearestPixels(const CFloatRect& bounds, CPoint imageSize)
{
    // Clamps before the cast, because converting a float beyond the range of int32_t is undefined.
    const auto toPixel = [](float position, int32_t length) {
        return static_cast<int32_t>(std::clamp<double>(position, 0, length - 1));
    };
    // For a width of 100, bounds from 10.2 to 20.4 give 21 as the last pixel and a rectangle from
    // 10 to 22. Bounds wholly to the right, from 150 to 160, give 99 to 100.
    const CPoint last{toPixel(std::ceil(bounds.right), imageSize.x), toPixel(std::ceil(bounds.bottom), imageSize.y)};
    return {std::min(toPixel(bounds.left, imageSize.x), last.x), std::min(toPixel(bounds.top, imageSize.y), last.y),
            last.x + 1, last.y + 1};
}

} // namespace

PResult::PResult(PImageHub& hub)
    : mHub(hub), mCache(hub.GetPixelFormat().bitsPerSample, hub.GetPixelFormat().GetResultPlaneCount())
{
}

void PResult::Setup(const CRect& rect)
{
    if (rect.IsEmpty())
        return Reset();
    // The same rectangle again keeps the finished tiles.
    if (rect == GetBounds())
        return;

    ScopeGuard resetOnFailure([this] { Reset(); });
    mCache.Cover(rect);
    SetTileGrid(rect, kTileSize);
    SetStageCount(1);
    // The hub counts only the processes that exist.
    if (IsReduced())
        mHub.GetSourceScaled();
    else
        mHub.GetSource();
    resetOnFailure.Dismiss();
}

// Afterwards the cache holds no pixmap, so GetCache throws std::bad_optional_access until a set-up
// succeeds.
void PResult::Reset()
{
    SetStageCount(0);
    mCache.Release();
    CPixProcess::Reset();
}

// An empty process counts as not reduced.
bool PResult::IsReduced() const
{
    return !GetBounds().IsEmpty() && GetBounds() != mHub.GetImageRect();
}

Feed PResult::GetFeed() const
{
    return IsReduced() ? Feed::Of(mHub.GetSourceScaled()) : Feed::Of(mHub.GetSource());
}

// Mapping

void PResult::SetupFromSettings()
{
    const PCorrectionSettings& settings = mHub.GetRun().GetSettings();
    mTerms = DeriveTermsFrom(settings);
    // Without an automatic scale, or with inactive settings, the factor is 1. An automatic scale
    // of 1.2 and an imageScale of 50 give 1.2 * 50 / 100 = 0.6.
    const float autoScale = settings.autoScale && settings.IsActive() ? GetAutoScale(mTerms.mapping) : 1;
    mTerms.mapping.projection.scale = autoScale * settings.imageScale / 100;
}

// The size is this process's own, so the reduced result gets its terms for the reduced size.
CorrectionTerms PResult::DeriveTermsFrom(const PCorrectionSettings& settings) const
{
    return DeriveTerms(settings, PMetaData::GetInstance().GetCamera(), GetBounds().Size(), mHub.GetPixelFormat());
}

// The search is the only costly part of a set-up, and tile after tile asks the same question.
float PResult::GetAutoScale(const PixelMapping& mapping)
{
    const CPoint size = GetBounds().Size();
    if (!mLastAutoScale || mLastAutoScale->mapping != mapping || mLastAutoScale->size != size)
        mLastAutoScale = {mapping, size, ComputeAutoScale(mapping, size, ScaleRounding::kSparePercent)};
    return mLastAutoScale->scale;
}

PResult::SourcePoints PResult::MapPixel(CFloatPoint pixel) const
{
    const ChannelPositions positions = MapPosition(mTerms.mapping, pixel);
    return {positions.Red().At(0), positions.Green().At(0), positions.Blue().At(0)};
}

CRect PResult::GetSourceRect(const CRect& rect) const
{
    // The mapping counts from the process's top-left, so the rectangle is moved there and the
    // answer moved back. With an origin of (100, 50), pixel (228, 178) is mapped as (128, 128).
    const CPoint origin = GetBounds().TopLeft();
    const CFloatRect bounds = GetSourceBounds(mTerms.mapping, rect.Offset(-origin));
    return GetNearestPixels(bounds, GetBounds().Size()).Inset(-1).Offset(origin);
}

// Making tiles

uint32_t PResult::ProcessTile(CPoint tile, bool force)
{
    if (GetTileRemaining(tile) == 0)
        return 0;

    // Must precede GetSourceRect, which reads the terms set here.
    SetupFromSettings();
    const Feed source = GetFeed();
    const CRect tileRect = GetTileRect(tile);
    const CRect sourceRect = GetSourceRect(tileRect);
    // Without force, a pull that did some work ends the step. The tile keeps its stage, so a later
    // call pulls again and resamples once the source reports no work.
    const uint32_t pulled = source.process.PullRect(sourceRect, force);
    if (pulled != 0 && !force)
        return pulled;

    ResampleTile(source.cache, tileRect, sourceRect);
    // Set last, so that a tile whose resampling throws still counts as unmade.
    SetStage(tile, 1);
    return pulled + 1;
}

void PResult::ResampleTile(const CPixmap& source, const CRect& tileRect, const CRect& sourceRect)
{
    const PixelFormat& format = mHub.GetPixelFormat();
    // The source cache has a transparency plane even when the result has none, so only the
    // result's planes are taken. The edge mode supplies the pixel that GetSourceRect may ask for
    // beyond the image.
    const CPixWindow from(source, sourceRect, {0, format.GetResultPlaneCount()}, EdgeMode::kReplicate);
    CPixWindow to(mCache.GetPixmap(), tileRect);
    Resample({mTerms, GetBounds().TopLeft(), from.GetAccess(), to.GetAccess()}, format);
    to.MarkDirty();
    to.Close();
}

// Invalidation

void PResult::InvalidateRect(const CRect& rect, InvalidationLevel level, Recounting recounting)
{
    const CRect changed = rect.Intersection(GetBounds());
    if (changed.IsEmpty())
        return;

    // At any other level the tiles here stay finished, and only those downstream are told.
    if (level == InvalidationLevel::kCorrection)
        SetStageInRect(changed, 0);
    if (IsReduced()) {
        mHub.GetPreview().UpstreamChanged(changed, Change::kResultForScaled);
    } else {
        mHub.GetPreview().UpstreamChanged(changed, Change::kResult);
        if (PResultScaled* scaled = mHub.FindResultScaled())
            scaled->UpstreamChanged(changed, Change::kResult);
    }
    mHub.MarkDirty();
    mHub.RecountIfDirty(recounting);
}

void PResult::InvalidateAll(InvalidationLevel level, Recounting recounting)
{
    InvalidateRect(GetBounds(), level, recounting);
}

// Heeds only the process that it pulls from. The recount is left for later, since
// PSource::InvalidateRect asks for one after it has told everyone.
void PResult::UpstreamChanged(const CRect& rect, Change change)
{
    if (change == (IsReduced() ? Change::kSourceScaled : Change::kSource))
        InvalidateRect(rect, InvalidationLevel::kCorrection, Recounting::kLater);
}

} // namespace Project
