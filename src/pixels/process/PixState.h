// What is known about each tile of a grid: how many of its stages are done and, if asked for, the part of it that has
// changed since it was last shown. To invalidate a tile is to lower its stage.
#pragma once

#include "pixels/process/PixGrid.h"

#include <vector>

namespace Orvalo {

class CPixState : public CPixGrid {
public:
    explicit CPixState(bool keepDirtyRects = false) : mKeepDirtyRects(keepDirtyRects) {}

    void Reset() override;
    // Every tile starts again at stage 0, with nothing dirty. A failure leaves all as it was.
    void SetGrid(const CRect& bounds, const CRect& tileRect) override;

    uint32_t GetStage(CPoint tile) const { return mStages[GetTileIndex(tile)]; }
    void SetStage(CPoint tile, uint32_t stage);
    void SetStageOfTiles(const TileRange& tiles, uint32_t stage);
    void SetStageInRect(const CRect& rect, uint32_t stage) { SetStageOfTiles(GetTileRange(rect), stage); }
    // Tiles below that stage stay where they are.
    void LowerStageOfTiles(const TileRange& tiles, uint32_t stage);
    void LowerStageInRect(const CRect& rect, uint32_t stage) { LowerStageOfTiles(GetTileRange(rect), stage); }

    // While dirty rectangles are not kept, all are empty and nothing changes them.
    void SetKeepDirtyRects(bool keep);
    CRect GetDirtyRect(CPoint tile) const;
    void ClearDirtyRect(CPoint tile) { SetDirtyRect(tile, {}); }
    void ClearDirtyRects();
    // Makes the whole of each tile dirty.
    void ResetDirtyRects(const TileRange& tiles);
    void AddDirtyRectToTile(CPoint tile, const CRect& rect);
    void AddDirtyRectToTiles(const TileRange& tiles, const CRect& rect);
    void AddDirtyRect(const CRect& rect) { AddDirtyRectToTiles(GetTileRange(rect), rect); }

protected:
    // A driver asks these two after every step, so neither goes over the grid again.
    uint32_t GetStageSum() const { return mStageSum; }
    // The index of the first tile that has not reached the stage; the tile count when all have.
    size_t FindFirstTileBelow(uint32_t stage);

private:
    void SetDirtyRect(CPoint tile, const CRect& rect);

    std::vector<uint32_t> mStages;
    std::vector<CRect> mDirtyRects;
    bool mKeepDirtyRects;

    uint32_t mStageSum = 0;
    // Every tile before this index has reached this stage.
    size_t mSearchIndex = 0;
    uint32_t mSearchStage = 0;
};

} // namespace Orvalo
