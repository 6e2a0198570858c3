// A pixmap of any size. Each plane is cut into fixed tiles that live in the virtual heap, which pages them out when
// memory is short. Reach the samples through a CPixWindow or a CPixIterator; they do the locking.
#pragma once

#include "pixels/Pixmap.h"
#include "pixels/heap/VirtualTileTable.h"

namespace Orvalo {

// How large a tile is: a square of so many pixels at any depth, or one block of a size class of the heap.
enum class TileSize : uint8_t { kSquare64 = 0x80, kSquare128, kSquare256, kSquare512, kSquare1024 };

constexpr TileSize TileSizeOfClass(SizeClass sizeClass)
{
    return static_cast<TileSize>(sizeClass);
}

// The order of the tiles, and so of their places in the swap file: all of one plane first, or all planes of one place.
enum class TileLayout { kPlanar, kInterleaved };

// When a tile gets its place in the swap file. Memory it gets only when it is locked.
enum class TileAllocation { kOnFirstLock, kAtOnce };

class CVirtualPixmap : public CPixmap {
public:
    // The bits per sample are a power of two, up to 32.
    CVirtualPixmap(int32_t bitsPerSample, CPoint size, int32_t planeCount, TileSize tileSize = TileSize::kSquare128,
                   TileLayout layout = TileLayout::kInterleaved, TileAllocation allocation = TileAllocation::kAtOnce);

    // A tile is named by its column and row. Its memory stays in place until the matching unlock.
    uint8_t* LockTile(CPoint tile, int32_t plane, bool touch = true) const;
    void UnlockTile(CPoint tile, int32_t plane, bool dirty = false, bool touch = false) const;
    void TouchTile(CPoint tile, int32_t plane) const;
    void MarkTileDirty(CPoint tile, int32_t plane) const;
    size_t GetTileIndex(CPoint tile, int32_t plane) const;

    int32_t GetTileWidth() const override { return mTileSize.x; }
    int32_t GetTileHeight() const override { return mTileSize.y; }
    int32_t GetTileRowBytes() const override { return mTileSize.x * GetBitsPerSample() / 8; }
    int32_t GetPlaneStrideBytes() const override { return 0; }
    int32_t GetTileColumn(int32_t x) const override { return (x - GetOrigin().x) / mTileSize.x; }
    int32_t GetTileRow(int32_t y) const override { return (y - GetOrigin().y) / mTileSize.y; }
    int32_t GetTileLeft(int32_t column) const override { return GetOrigin().x + column * mTileSize.x; }
    int32_t GetTileTop(int32_t row) const override { return GetOrigin().y + row * mTileSize.y; }

private:
    struct TileCounts {
        size_t total;
        // The steps of the tile index.
        size_t columnStride;
        size_t rowStride;
        size_t planeStride;
    };

    TileCounts ComputeTileCounts(CPoint size) const;
    void ResizeStorage(CPoint size) override;

    // Reading a tile pages it in.
    mutable VirtualTileTable mTiles;
    CPoint mTileSize;
    TileLayout mLayout;
    TileCounts mCounts;
};

} // namespace Orvalo
