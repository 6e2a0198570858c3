/*
 * Turns a pair of rectangles into one table of taps per axis, and scales any part of the
 * destination by handing a kernel the matching slices of both tables. SetRects has to come first,
 * since the other methods read the geometry that it stores. LayStripGrid then cuts the destination
 * into tiles and the tiles into strips, and GetNextStrip, GetSourceRect and ScaleRect carry one
 * strip from its place in the tile to finished pixels.
 */
#include "pixels/process/PixScaler.h"

#include "pixels/PixWindow.h"
#include "pixels/kernels/SampleKernels.h"
#include "pixels/process/ScaleKernels.h"
#include "runtime/ScopeGuard.h"

#include <stdexcept>

namespace Orvalo {
namespace {

constexpr int32_t kTileSide = 128;

// The reduction, rounded up to a power of two.
int32_t ChooseSplit(int32_t destinationLength, int32_t sourceLength)
{
    // Reducing 1000 pixels to 300 doubles past 300 and 600 and stops at 1200, so the split is 4
    // and a strip is 32 pixels long, made from about 107 source pixels. An enlargement keeps 1.
    // The product is taken in 64 bits because a long destination could overflow 32.
    int32_t split = 1;
    while (split < kTileSide && sourceLength > int64_t{split} * destinationLength)
        split *= 2;
    return split;
}

ScalePass GetPass(const CScaleAxis& axis, int32_t first, int32_t count)
{
    return {axis.GetMode(), axis.GetRatio(), axis.GetTaps(first, count)};
}

} // namespace

void CPixScaler::Reset()
{
    CPixProcess::Reset();
    SetStageCount(0);
    mDestination = mSource = {};
    mHorizontal = {};
    mVertical = {};
    mSplit = {};
}

void CPixScaler::SetRects(const CRect& destination, const CRect& source)
{
    if (destination == mDestination && source == mSource)
        return;
    if (destination.IsEmpty() || source.IsEmpty())
        return Reset();

    // Building an axis allocates, so the second can fail after the first was replaced. The reset
    // also empties the stored rectangles; otherwise the comparison above could take a retry for no
    // change.
    ScopeGuard resetOnFailure([this] { Reset(); });
    mHorizontal = CScaleAxis(destination.Width(), source.Width(), source.left);
    mVertical = CScaleAxis(destination.Height(), source.Height(), source.top);
    mDestination = destination;
    mSource = source;
    resetOnFailure.Dismiss();
}

CRect CPixScaler::GetSourceRect(const CRect& part) const
{
    // Taps ascend, so the first one's i0 and the last one's i1 bound the whole part. i1 is
    // inclusive, hence the 1 added to the right and bottom. The part must be non-empty and lie
    // inside the destination.
    const auto columns = mHorizontal.GetTaps(part.left - mDestination.left, part.Width());
    const auto rows = mVertical.GetTaps(part.top - mDestination.top, part.Height());
    return {columns.front().i0, rows.front().i0, columns.back().i1 + 1, rows.back().i1 + 1};
}

void CPixScaler::ScaleRect(CPixmap& destination, const CPixmap& source, const CRect& destinationRect,
                           const CRect& sourceRect, PlaneRange destinationPlanes, PlaneRange sourcePlanes) const
{
    const auto scale = ChooseKernel(mBitsPerSample, ScaleRect8, ScaleRect16, ScaleRectFloat);
    if (!scale || destinationRect.IsEmpty())
        return;

    CPixWindow to(destination, destinationRect, destinationPlanes);
    const CPixWindow from(source, sourceRect, sourcePlanes);
    if (destination.GetBitsPerSample() != mBitsPerSample || source.GetBitsPerSample() != mBitsPerSample ||
        from.GetAccess().GetPlaneCount() < to.GetAccess().GetPlaneCount())
        throw std::invalid_argument("the pixmaps to scale lack the scaler's depth or each other's planes");

    // Taps are counted from the start of the axis, not in destination coordinates.
    const CRect part = destinationRect.Offset(-mDestination.TopLeft());
    scale(to.GetAccess(), from.GetAccess(), GetPass(mHorizontal, part.left, part.Width()),
          GetPass(mVertical, part.top, part.Height()));
    to.MarkDirty();
    to.Close();
}

void CPixScaler::LayStripGrid()
{
    ScopeGuard resetOnFailure([this] { Reset(); });
    SetTileGrid(mDestination, {kTileSide, kTileSide});
    resetOnFailure.Dismiss();

    // Each split is a power of two no greater than the tile side, so strips divide a tile without
    // a remainder.
    mSplit = {ChooseSplit(mDestination.Width(), mSource.Width()), ChooseSplit(mDestination.Height(), mSource.Height())};
    SetStageCount(static_cast<uint32_t>(mSplit.x * mSplit.y));
}

CRect CPixScaler::GetNextStrip(CPoint tile) const
{
    // Strips run left to right, then down. With a split of 4 by 2 they measure 32 by 64, and stage
    // 5 starts at (32, 64) in its tile. A finished tile's stage would point below the tile, so
    // callers check for remaining work first.
    const auto stage = static_cast<int32_t>(GetStage(tile));
    const CPoint size{kTileSide / mSplit.x, kTileSide / mSplit.y};
    const CPoint inTile{stage % mSplit.x * size.x, stage / mSplit.x * size.y};
    return CRect::At(GetTileRect(tile).TopLeft() + inTile, size).Intersection(mDestination);
}

} // namespace Orvalo
