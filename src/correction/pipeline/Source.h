// The head of the pipeline: the document's original pixels, read from the host a tile at a time, when first needed.
#pragma once

#include "correction/pipeline/Change.h"
#include "correction/pipeline/TileCache.h"
#include "pixels/MemoryPixmap.h"

namespace Project {

class PImageHub;

class PSource final : public Orvalo::CPixProcess {
public:
    // One step reads a tile, but counts as two stages the first time and as one when the tile is only stale.
    enum Stage : uint32_t { kUnread, kStale, kRead };

    explicit PSource(PImageHub& hub);

    // An empty rectangle, or a failure, resets the process.
    void Setup(const Orvalo::CRect& imageRect);
    void Reset() override;

    // The colour planes, then the transparency.
    const Orvalo::CPixmap& GetCache() const { return mCache.GetPixmap(); }
    uint32_t ProcessTile(Orvalo::CPoint tile, bool force) override;

    // Lowers the tiles to that stage.
    void InvalidateRect(const Orvalo::CRect& rect, Stage stage, Recounting recounting);
    void InvalidateAll(Stage stage, Recounting recounting) { InvalidateRect(GetBounds(), stage, recounting); }

private:
    void ReadTile(Orvalo::CPoint tile);

    PImageHub& mHub;
    PTileCache mCache;
    Orvalo::CMemoryPixmap mTilePixels;
};

} // namespace Project
