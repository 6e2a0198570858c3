// Walks a rectangle of a pixmap piece by piece, a piece being the part that lies in one tile. The tiles of the current
// piece stay locked in memory until the walker moves on. To "touch" them is to mark them as recently used.
#pragma once

#include "pixels/PixAccess.h"
#include "pixels/Pixmap.h"

#include <vector>

namespace Orvalo {

class CBasicPixmap;
class CVirtualPixmap;

class CPixWalker {
public:
    // Without a rectangle there is nothing to walk until Restart.
    explicit CPixWalker(const CPixmap& pixmap, PlaneRange planes = {});
    CPixWalker(const CPixmap& pixmap, const CRect& rect, PlaneRange planes = {});
    // The copy has the same pieces, and no current one.
    CPixWalker(const CPixWalker& other);
    CPixWalker& operator=(const CPixWalker&) = delete;
    ~CPixWalker() { EndPiece(); }

    // Lays the walk over the part of the rectangle that is inside the pixmap, and stands before its first piece.
    void Restart(const CRect& rect);
    void Clear() { Restart({}); }

    const CRect& GetRect() const { return mRect; }
    PlaneRange GetPlanes() const { return mPlanes; }
    bool HasPieces() const { return !mRect.IsEmpty(); }
    bool IsMultiTile() const { return mPieceCount.x > 1 || mPieceCount.y > 1; }
    // Whether both rectangles fall into pieces of the same sizes.
    bool HasSameTiling(const CPixWalker& other) const;

    // Each answers whether there is a current piece afterwards. Next goes along the rows, from the top.
    bool MoveTo(CPoint pieceIndex, bool touch = true);
    bool Next(bool touch = true);
    // Unlocks the current piece, and stands before the first one again.
    void EndPiece();

    // Empty when there is no current piece.
    const CRect& GetPiece() const { return mPiece; }
    // A part of the current piece, counted from its top-left; a width or height below 1 reaches to its edge. The
    // descriptor holds until the next request.
    const CPixAccess& GetAccess(CPoint position = {}, CPoint size = {});

    // Whoever writes through the descriptor must say so, or the change is lost when the tile is paged out.
    void MarkCurrentTileDirty();
    void TouchCurrentTile();

private:
    static constexpr CPoint kBeforeFirst{-1, 0};

    CRect GetPieceAt(CPoint pieceIndex) const;
    CPoint GetCurrentTile() const { return mFirstTile + mPieceIndex; }
    int32_t GetLockedPlaneCount() const { return static_cast<int32_t>(mPlaneStarts.size()); }
    void LockPiece(bool touch);

    const CPixmap& mPixmap;
    const CBasicPixmap* mBasic;
    const CVirtualPixmap* mVirtual;
    PlaneRange mPlanes;

    CRect mRect;
    CPoint mFirstTile;
    CPoint mPieceCount;

    CPoint mPieceIndex = kBeforeFirst;
    CRect mPiece;
    std::vector<uint8_t*> mPlaneStarts; // The current tile's memory, for each plane locked so far.
    CPixAccess mAccess;
};

} // namespace Orvalo
