/*
 * Keeps a stage number for each tile, together with a running sum and a remembered search position
 * that spare callers a scan of the grid. Stage changes go through SetStage, which holds both in
 * step with the numbers. Dirty rectangles live in a parallel vector that stays empty while they
 * are not kept.
 */
#include "pixels/process/PixState.h"

#include <utility>

namespace Orvalo {

// Assigns the CPixState part alone, so what a derived class adds is left for its own Reset.
void CPixState::Reset()
{
    *this = CPixState(mKeepDirtyRects);
}

void CPixState::SetGrid(const CRect& bounds, const CRect& tileRect)
{
    // Everything that can fail happens on the side. The call names CPixGrid because a plain
    // SetGrid would enter this override again without end.
    CPixState fresh(mKeepDirtyRects);
    fresh.CPixGrid::SetGrid(bounds, tileRect);
    fresh.mStages.resize(fresh.GetTileCount());
    fresh.mDirtyRects.resize(mKeepDirtyRects ? fresh.GetTileCount() : 0);
    *this = std::move(fresh);
}

void CPixState::SetStage(CPoint tile, uint32_t stage)
{
    const size_t index = GetTileIndex(tile);
    // Unsigned wrap-around makes this work downwards too: going from 5 to 2 adds 2^32 - 3, which
    // lowers the sum by 3.
    mStageSum += stage - std::exchange(mStages[index], stage);
    if (stage < mSearchStage)
        mSearchIndex = std::min(mSearchIndex, index);
}

void CPixState::SetStageOfTiles(const TileRange& tiles, uint32_t stage)
{
    for (const CPoint tile : tiles)
        SetStage(tile, stage);
}

void CPixState::LowerStageOfTiles(const TileRange& tiles, uint32_t stage)
{
    for (const CPoint tile : tiles)
        SetStage(tile, std::min(GetStage(tile), stage));
}

size_t CPixState::FindFirstTileBelow(uint32_t stage)
{
    // The remembered index holds for one stage only, so another stage starts from the first tile.
    // Repeated calls for the same stage continue where the last one stopped.
    if (std::exchange(mSearchStage, stage) != stage)
        mSearchIndex = 0;
    while (mSearchIndex < mStages.size() && mStages[mSearchIndex] >= stage)
        ++mSearchIndex;
    return mSearchIndex;
}

void CPixState::SetKeepDirtyRects(bool keep)
{
    if (keep == mKeepDirtyRects)
        return;
    // The flag changes after the allocation, so a failure leaves flag and vector in agreement.
    mDirtyRects = std::vector<CRect>(keep ? GetTileCount() : 0);
    mKeepDirtyRects = keep;
}

CRect CPixState::GetDirtyRect(CPoint tile) const
{
    return mKeepDirtyRects ? mDirtyRects[GetTileIndex(tile)] : CRect{};
}

void CPixState::ClearDirtyRects()
{
    std::ranges::fill(mDirtyRects, CRect{});
}

void CPixState::ResetDirtyRects(const TileRange& tiles)
{
    for (const CPoint tile : tiles)
        SetDirtyRect(tile, GetTileRect(tile));
}

void CPixState::AddDirtyRectToTile(CPoint tile, const CRect& rect)
{
    SetDirtyRect(tile, GetDirtyRect(tile).Union(rect.Intersection(GetTileRect(tile))));
}

void CPixState::AddDirtyRectToTiles(const TileRange& tiles, const CRect& rect)
{
    for (const CPoint tile : tiles)
        AddDirtyRectToTile(tile, rect);
}

void CPixState::SetDirtyRect(CPoint tile, const CRect& rect)
{
    if (mKeepDirtyRects)
        mDirtyRects[GetTileIndex(tile)] = rect;
}

} // namespace Orvalo
