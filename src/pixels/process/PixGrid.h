// A grid of equal tiles laid over a rectangle, whose edges cut the outermost ones. A tile is named by a point that
// holds its column and row.
#pragma once

#include "runtime/Geometry.h"

#include <cstddef>
#include <optional>

namespace Orvalo {

// A block of tiles. As a range it yields them row by row, from the top-left.
struct TileRange {
    class Iterator;

    CPoint first;
    CPoint count;

    constexpr bool IsEmpty() const { return count.x < 1 || count.y < 1; }
    constexpr Iterator begin() const;
    constexpr Iterator end() const;

    friend constexpr bool operator==(const TileRange&, const TileRange&) = default;
};

class TileRange::Iterator {
public:
    constexpr Iterator(const TileRange& range, int32_t row)
        : mTile{range.first.x, row}, mFirstColumn(range.first.x), mEndColumn(range.first.x + range.count.x)
    {
    }

    constexpr CPoint operator*() const { return mTile; }
    constexpr Iterator& operator++()
    {
        if (++mTile.x == mEndColumn)
            mTile = {mFirstColumn, mTile.y + 1};
        return *this;
    }
    friend constexpr bool operator==(const Iterator&, const Iterator&) = default;

private:
    CPoint mTile;
    int32_t mFirstColumn;
    int32_t mEndColumn;
};

constexpr TileRange::Iterator TileRange::begin() const
{
    return {*this, first.y};
}

constexpr TileRange::Iterator TileRange::end() const
{
    return {*this, IsEmpty() ? first.y : first.y + count.y};
}

class CPixGrid {
public:
    virtual ~CPixGrid() = default;

    virtual void Reset() { *this = {}; }
    // The tile rectangle is any one tile of the lattice, inside the bounds or not.
    virtual void SetGrid(const CRect& bounds, const CRect& tileRect);
    // The lattice starts at the bounds' top-left.
    void SetTileGrid(const CRect& bounds, CPoint tileSize) { SetGrid(bounds, CRect::At(bounds.TopLeft(), tileSize)); }
    // Moves the bounds and the lattice together.
    void SetOrigin(CPoint origin) { mBounds = CRect::At(origin, mBounds.Size()); }

    const CRect& GetBounds() const { return mBounds; }
    CPoint GetTileSize() const { return mTileSize; }
    TileRange GetAllTiles() const { return {{}, mTileCount}; }
    size_t GetTileCount() const { return static_cast<size_t>(mTileCount.x) * static_cast<size_t>(mTileCount.y); }

    CRect GetTileRect(CPoint tile) const;
    // The tile that holds a pixel; none outside the bounds.
    std::optional<CPoint> FindTile(CPoint pixel) const;
    // The tiles that a rectangle touches; an empty range at (-1, -1) when it misses the grid.
    TileRange GetTileRange(const CRect& rect) const;

protected:
    // Tiles are numbered row by row.
    size_t GetTileIndex(CPoint tile) const;
    CPoint GetTileAt(size_t index) const;

private:
    CRect mBounds;
    CPoint mTileSize;
    CPoint mTileCount;
    CPoint mCutOff; // How much of the first column and row lies outside the bounds.
};

} // namespace Orvalo
