/*
 * Moves a tile's bytes between a block of memory and its swap slot. Locking brings the tile in and
 * holds it there; paging out writes it if it is dirty and hands the block back to the heap. The
 * slot is read only after something was written to it, so until then a block arrives with whatever
 * it last held.
 */
#include "pixels/heap/VirtualTile.h"

#include "pixels/heap/VirtualHeap.h"
#include "runtime/ScopeGuard.h"
#include "runtime/Win32.h"
#include "runtime/errors/SystemError.h"

#include <utility>

namespace Orvalo {

CVirtualTile::CVirtualTile(CVirtualHeap& heap, SizeClass sizeClass, SwapSlot slot)
    : mHeap(heap), mSlot(slot), mSizeClass(sizeClass)
{
}

uint8_t* CVirtualTile::Lock(bool touch)
{
    // Comes before the count, so that a failed read does not leave a lock behind.
    SwapIn();
    ++mLockCount;
    if (touch)
        Touch();
    return (*mBlock)->data;
}

void CVirtualTile::Unlock(bool dirty, bool touch)
{
    if (mLockCount == 0)
        return;
    --mLockCount;
    if (dirty)
        MarkDirty();
    else if (touch)
        Touch();
}

void CVirtualTile::Touch()
{
    if (IsResident())
        mHeap.TouchBlock(*this);
}

void CVirtualTile::MarkDirty()
{
    mDirty |= IsResident();
    Touch();
}

void CVirtualTile::WriteIfDirty()
{
    if (!IsResident() || !mDirty)
        return;
    // While the count is raised, the heap's PageOut passes this tile over, even if something
    // during the write asks for memory.
    const ScopedValue locked(mLockCount, mLockCount + 1);
    const auto [port, offset] = mHeap.GetSwapLocation(mSlot);
    port.WriteAt((*mBlock)->data, GetSize(), offset);
    mSlotHoldsBytes = true;
    mDirty = false;
}

void CVirtualTile::PageOut()
{
    if (!IsResident())
        return;
    WriteIfDirty();
    mHeap.ReleaseBlock(*this);
}

void CVirtualTile::SwapIn()
{
    if (IsResident())
        return;
    mHeap.AttachBlock(*this);
    if (!mSlotHoldsBytes)
        return;

    // A block that stayed attached would pass for the tile's bytes at the next lock.
    ScopeGuard detachOnFailure([this] { mHeap.ReleaseBlock(*this); });
    const ScopedValue locked(mLockCount, mLockCount + 1);
    const auto [port, offset] = mHeap.GetSwapLocation(mSlot);
    CSystemError::ThrowIfFailedWithCode(port.ReadAt((*mBlock)->data, GetSize(), offset) == GetSize(), ERROR_HANDLE_EOF);
    detachOnFailure.Dismiss();
}

void CVirtualTile::ForgetContents()
{
    // Dirty bytes are dropped here without a write, and locks still held are cancelled.
    if (IsResident())
        mHeap.ReleaseBlock(*this);
    mLockCount = 0;
    mSlotHoldsBytes = mDirty = false;
}

void TileQueue::PushFront(CVirtualTile& tile)
{
    tile.mNextFree = std::exchange(mHead, &tile);
    if (mCount++ == 0)
        mTail = &tile;
}

void TileQueue::PushBack(CVirtualTile& tile)
{
    if (mCount == 0)
        return PushFront(tile);
    tile.mNextFree = nullptr;
    std::exchange(mTail, &tile)->mNextFree = &tile;
    ++mCount;
}

// The queue must not be empty. Taking the last tile leaves mTail stale, which is why both push
// methods go by the count and not by the pointers.
CVirtualTile& TileQueue::PopFront()
{
    --mCount;
    return *std::exchange(mHead, mHead->mNextFree);
}

} // namespace Orvalo
