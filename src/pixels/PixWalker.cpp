/*
 * Steps through the tiles that a rectangle touches, row by row, holding one piece at a time.
 * Restart works out the grid of pieces, MoveTo releases the old piece and locks the new one, and
 * GetAccess describes samples within it. Tiles of a virtual pixmap are locked plane by plane and
 * released by EndPiece, while a basic pixmap just yields addresses.
 */
#include "pixels/PixWalker.h"

#include "pixels/BasicPixmap.h"
#include "pixels/VirtualPixmap.h"
#include "runtime/ScopeGuard.h"

namespace Orvalo {

CPixWalker::CPixWalker(const CPixmap& pixmap, PlaneRange planes)
    : mPixmap(pixmap),
      mBasic(dynamic_cast<const CBasicPixmap*>(&pixmap)),
      mVirtual(dynamic_cast<const CVirtualPixmap*>(&pixmap)),
      mPlanes(planes.ClampedTo(pixmap.GetPlaneCount()))
{
    // Room for all planes up front means that push_back in LockPiece cannot fail just after a tile
    // was locked.
    mPlaneStarts.reserve(static_cast<size_t>(mPlanes.count));
    mAccess.SetPlanes(mPlanes);
    mAccess.SetBitsPerSample(pixmap.GetBitsPerSample());
}

CPixWalker::CPixWalker(const CPixmap& pixmap, const CRect& rect, PlaneRange planes) : CPixWalker(pixmap, planes)
{
    Restart(rect);
}

// The copy starts afresh over the same rectangle and takes over no locks, so each walker releases
// only its own.
CPixWalker::CPixWalker(const CPixWalker& other) : CPixWalker(other.mPixmap, other.mRect, other.mPlanes) {}

void CPixWalker::Restart(const CRect& rect)
{
    // Has to come before the rectangle and first tile change, while the locked tile can still be
    // identified.
    EndPiece();
    mRect = rect.Intersection(mPixmap.GetBounds());
    if (mRect.IsEmpty()) {
        mFirstTile = mPieceCount = {};
        return;
    }
    mFirstTile = {mPixmap.GetTileColumn(mRect.left), mPixmap.GetTileRow(mRect.top)};
    // Right and bottom are exclusive. With tiles 64 wide, 60 to 128 touches columns 0 and 1;
    // asking for 128 itself would add column 2.
    const CPoint lastTile{mPixmap.GetTileColumn(mRect.right - 1), mPixmap.GetTileRow(mRect.bottom - 1)};
    mPieceCount = lastTile - mFirstTile + CPoint{1, 1};
    mAccess.SetRowBytes(mPixmap.GetTileRowBytes());
}

bool CPixWalker::HasSameTiling(const CPixWalker& other) const
{
    if (mPieceCount != other.mPieceCount || mRect.Size() != other.mRect.Size())
        return false;
    if (!HasPieces())
        return true;
    // The pieces between the first and the last are all alike, and share what those two leave.
    const CPoint last = mPieceCount - CPoint{1, 1};
    return GetPieceAt({}).Size() == other.GetPieceAt({}).Size() &&
           GetPieceAt(last).Size() == other.GetPieceAt(last).Size();
}

bool CPixWalker::MoveTo(CPoint pieceIndex, bool touch)
{
    // One step outside the grid on either side is a valid resting place, where no piece is held
    // and the answer is false.
    pieceIndex = {std::clamp(pieceIndex.x, -1, mPieceCount.x), std::clamp(pieceIndex.y, -1, mPieceCount.y)};
    if (pieceIndex != mPieceIndex) {
        EndPiece();
        mPieceIndex = pieceIndex;
        if (CRect::FromSize(mPieceCount).Contains(pieceIndex))
            LockPiece(touch);
    } else if (touch) {
        TouchCurrentTile();
    }
    return !mPiece.IsEmpty();
}

bool CPixWalker::Next(bool touch)
{
    // In a grid of 3 by 2, index (2, 0) is followed by (0, 1), and (2, 1) by (3, 1), which lies
    // outside and ends the walk.
    const bool startsRow = mPieceIndex.x + 1 >= mPieceCount.x && mPieceIndex.y + 1 < mPieceCount.y;
    return MoveTo(startsRow ? CPoint{0, mPieceIndex.y + 1} : mPieceIndex + CPoint{1, 0}, touch);
}

void CPixWalker::EndPiece()
{
    for (int32_t i = 0; mVirtual && i < GetLockedPlaneCount(); ++i)
        mVirtual->UnlockTile(GetCurrentTile(), mPlanes.first + i);
    mPlaneStarts.clear();
    mPieceIndex = kBeforeFirst;
    mPiece = {};
}

const CPixAccess& CPixWalker::GetAccess(CPoint position, CPoint size)
{
    const CPoint topLeft = mPiece.TopLeft() + position;
    const CPoint rest = mPiece.BottomRight() - topLeft;
    mAccess.SetRect(CRect::At(topLeft, {size.x < 1 ? rest.x : size.x, size.y < 1 ? rest.y : size.y}));

    // Plane starts point at the tile, not at the piece, which may begin further in, so the
    // position is converted to tile coordinates first.
    const int64_t bit = mPixmap.GetBitOffsetInTile({mPixmap.GetXInTile(topLeft.x), mPixmap.GetYInTile(topLeft.y)});
    mAccess.SetBitOffset(static_cast<int32_t>(bit % 8));
    for (int32_t i = 0; i < GetLockedPlaneCount(); ++i)
        mAccess.SetPlane(i, mPlaneStarts[static_cast<size_t>(i)] + bit / 8);
    return mAccess;
}

void CPixWalker::MarkCurrentTileDirty()
{
    for (int32_t i = 0; mVirtual && i < GetLockedPlaneCount(); ++i)
        mVirtual->MarkTileDirty(GetCurrentTile(), mPlanes.first + i);
}

void CPixWalker::TouchCurrentTile()
{
    for (int32_t i = 0; mVirtual && i < GetLockedPlaneCount(); ++i)
        mVirtual->TouchTile(GetCurrentTile(), mPlanes.first + i);
}

CRect CPixWalker::GetPieceAt(CPoint pieceIndex) const
{
    const CPoint tile = mFirstTile + pieceIndex;
    const CPoint topLeft{mPixmap.GetTileLeft(tile.x), mPixmap.GetTileTop(tile.y)};
    // Clipping trims the outer tiles: a tile from 64 to 128 in a rectangle from 60 to 100 leaves
    // 64 to 100.
    return CRect::At(topLeft, {mPixmap.GetTileWidth(), mPixmap.GetTileHeight()}).Intersection(mRect);
}

void CPixWalker::LockPiece(bool touch)
{
    // If locking a later plane throws, the planes already locked are released and the walker is
    // back before its first piece.
    ScopeGuard undo([this] { EndPiece(); });
    for (int32_t plane = mPlanes.first; plane < mPlanes.first + mPlanes.count; ++plane) {
        mPlaneStarts.push_back(mVirtual ? mVirtual->LockTile(GetCurrentTile(), plane, touch)
                                        : mBasic->GetBaseAddress() + plane * mBasic->GetPlaneStrideBytes());
    }
    mPiece = GetPieceAt(mPieceIndex);
    undo.Dismiss();
}

} // namespace Orvalo
