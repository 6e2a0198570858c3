#include "pixels/process/PixGrid.h"

namespace Orvalo {
namespace {

// How far a position lies past the lattice line at or before it.
int32_t GetPhase(int32_t position, int32_t anchor, int32_t period)
{
    const auto remainder = static_cast<int32_t>((int64_t{position} - anchor) % period);
    return remainder < 0 ? remainder + period : remainder;
}

int32_t CountTiles(int32_t length, int32_t cutOff, int32_t tileLength)
{
    return length < 1 ? 0 : static_cast<int32_t>((int64_t{length} + cutOff + tileLength - 1) / tileLength);
}

} // namespace

void CPixGrid::SetGrid(const CRect& bounds, const CRect& tileRect)
{
    mBounds = CRect::At(bounds.TopLeft(), {std::max(bounds.Width(), 0), std::max(bounds.Height(), 0)});
    mTileSize = {std::max(tileRect.Width(), 1), std::max(tileRect.Height(), 1)};
    mCutOff = {GetPhase(bounds.left, tileRect.left, mTileSize.x), GetPhase(bounds.top, tileRect.top, mTileSize.y)};
    mTileCount = {CountTiles(bounds.Width(), mCutOff.x, mTileSize.x),
                  CountTiles(bounds.Height(), mCutOff.y, mTileSize.y)};
}

CRect CPixGrid::GetTileRect(CPoint tile) const
{
    const CPoint topLeft = mBounds.TopLeft() - mCutOff + CPoint{tile.x * mTileSize.x, tile.y * mTileSize.y};
    return CRect::At(topLeft, mTileSize).Intersection(mBounds);
}

std::optional<CPoint> CPixGrid::FindTile(CPoint pixel) const
{
    if (!mBounds.Contains(pixel))
        return std::nullopt;
    const CPoint inLattice = pixel - mBounds.TopLeft() + mCutOff;
    return CPoint{inLattice.x / mTileSize.x, inLattice.y / mTileSize.y};
}

TileRange CPixGrid::GetTileRange(const CRect& rect) const
{
    const CRect inside = rect.Intersection(mBounds);
    if (inside.IsEmpty())
        return {{-1, -1}, {}};
    const CPoint first = *FindTile(inside.TopLeft());
    const CPoint last = *FindTile(inside.BottomRight() - CPoint{1, 1});
    return {first, last - first + CPoint{1, 1}};
}

size_t CPixGrid::GetTileIndex(CPoint tile) const
{
    return static_cast<size_t>(int64_t{tile.y} * mTileCount.x + tile.x);
}

CPoint CPixGrid::GetTileAt(size_t index) const
{
    const auto columns = static_cast<size_t>(mTileCount.x);
    return {static_cast<int32_t>(index % columns), static_cast<int32_t>(index / columns)};
}

} // namespace Orvalo
