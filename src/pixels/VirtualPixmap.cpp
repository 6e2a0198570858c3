/*
 * Maps tiles named by column, row and plane to indices in one tile table, which does the locking
 * and paging. The block size class fixes the tile's dimensions, and the layout fixes the strides
 * that GetTileIndex multiplies by. A resize changes the table first and the strides last.
 */
#include "pixels/VirtualPixmap.h"

#include "runtime/ScopeGuard.h"

#include <bit>

namespace Orvalo {
namespace {

int Log2(size_t powerOfTwo)
{
    return std::countr_zero(powerOfTwo);
}

SizeClass GetSizeClass(TileSize tileSize, int32_t bitsPerSample)
{
    // Values below kSquare64 are size classes already.
    if (tileSize < TileSize::kSquare64)
        return static_cast<SizeClass>(tileSize);
    const size_t side = size_t{64} << (static_cast<int>(tileSize) - static_cast<int>(TileSize::kSquare64));
    const size_t bytes = side * side * static_cast<size_t>(bitsPerSample) / 8;
    // For kSquare128 at 16 bits, 128 * 128 * 2 = 32768 bytes, which is 128 times the smallest
    // block, so class 7.
    return static_cast<SizeClass>(Log2(bytes / GetBlockSize(0)));
}

// Square, or twice as wide as high.
CPoint GetTileSize(SizeClass sizeClass, int32_t bitsPerSample)
{
    // An odd exponent gives the extra doubling to the width. Class 7 holds 2^14 samples at 16
    // bits, so 128 by 128, but 2^15 at 8 bits, so 256 by 128.
    const int exponent = Log2(GetBlockSize(sizeClass) * 8 / static_cast<size_t>(bitsPerSample));
    return {1 << ((exponent + 1) / 2), 1 << (exponent / 2)};
}

size_t CountTiles(int32_t length, int32_t tileLength)
{
    // Rounds up, so 300 pixels need 3 tiles of 128 and a length of 0 needs none. The 64-bit sum
    // cannot overflow near the largest length.
    return static_cast<size_t>((int64_t{length} + tileLength - 1) / tileLength);
}

} // namespace

// ComputeTileCounts reads mTileSize and mLayout, so both must stay declared before mCounts.
CVirtualPixmap::CVirtualPixmap(int32_t bitsPerSample, CPoint size, int32_t planeCount, TileSize tileSize,
                               TileLayout layout, TileAllocation allocation)
    : CPixmap(bitsPerSample, size, planeCount),
      mTiles(GetSizeClass(tileSize, bitsPerSample)),
      mTileSize(GetTileSize(mTiles.GetSizeClass(), bitsPerSample)),
      mLayout(layout),
      mCounts(ComputeTileCounts(GetSize()))
{
    mTiles.SetTileCount(mCounts.total);
    if (allocation == TileAllocation::kAtOnce)
        mTiles.AllocateMissingTiles();
}

uint8_t* CVirtualPixmap::LockTile(CPoint tile, int32_t plane, bool touch) const
{
    return mTiles.LockTile(GetTileIndex(tile, plane), touch);
}

void CVirtualPixmap::UnlockTile(CPoint tile, int32_t plane, bool dirty, bool touch) const
{
    mTiles.UnlockTile(GetTileIndex(tile, plane), dirty, touch);
}

void CVirtualPixmap::TouchTile(CPoint tile, int32_t plane) const
{
    mTiles.TouchTile(GetTileIndex(tile, plane));
}

void CVirtualPixmap::MarkTileDirty(CPoint tile, int32_t plane) const
{
    mTiles.MarkTileDirty(GetTileIndex(tile, plane));
}

size_t CVirtualPixmap::GetTileIndex(CPoint tile, int32_t plane) const
{
    // For 3 columns, 2 rows and 4 planes, tile (1, 1) of plane 2 is 1 + 3 + 12 = 16 when planar
    // and 4 + 12 + 2 = 18 when interleaved.
    return static_cast<size_t>(tile.x) * mCounts.columnStride + static_cast<size_t>(tile.y) * mCounts.rowStride +
           static_cast<size_t>(plane) * mCounts.planeStride;
}

CVirtualPixmap::TileCounts CVirtualPixmap::ComputeTileCounts(CPoint size) const
{
    const size_t columns = CountTiles(size.x, mTileSize.x);
    const size_t rows = CountTiles(size.y, mTileSize.y);
    const auto planes = static_cast<size_t>(GetPlaneCount());
    const size_t total = columns * rows * planes;
    if (mLayout == TileLayout::kPlanar)
        return {.total = total, .columnStride = 1, .rowStride = columns, .planeStride = columns * rows};
    return {.total = total, .columnStride = planes, .rowStride = planes * columns, .planeStride = 1};
}

void CVirtualPixmap::ResizeStorage(CPoint size)
{
    const TileCounts counts = ComputeTileCounts(size);
    // mCounts keeps the old total until the last line, so a failure in between sets the table back
    // to it.
    ScopeGuard restore([this] { mTiles.SetTileCount(mCounts.total); });
    mTiles.SetTileCount(counts.total);
    mTiles.AllocateMissingTiles();
    restore.Dismiss();
    mCounts = counts;
}

} // namespace Orvalo
