// One tile of the virtual heap: a fixed slot in a swap file and, while it is resident, a block of memory of the same
// size. A locked tile is never paged out, and only a tile marked dirty is written.
#pragma once

#include "pixels/heap/SizeClass.h"

#include <list>
#include <optional>

namespace Orvalo {

class CVirtualHeap;
class CVirtualTile;

struct VirtualBlock {
    uint8_t* data = nullptr;
    CVirtualTile* tile = nullptr; // None while the block waits in the cache.
};

// Blocks move between the heap's lists by splicing, which takes constant time and no memory.
using BlockList = std::list<VirtualBlock>;

struct SwapSlot {
    size_t fileIndex;
    uint64_t offset;
};

class CVirtualTile {
public:
    CVirtualTile(CVirtualHeap& heap, SizeClass sizeClass, SwapSlot slot);
    CVirtualTile(const CVirtualTile&) = delete;
    CVirtualTile& operator=(const CVirtualTile&) = delete;

    size_t GetSize() const { return GetBlockSize(mSizeClass); }
    SwapSlot GetSlot() const { return mSlot; }
    bool IsResident() const { return mBlock.has_value(); }
    bool CanPageOut() const { return IsResident() && mLockCount == 0; }

    // Locks are counted. A tile that was never written holds unspecified bytes.
    uint8_t* Lock(bool touch = true);
    void Unlock(bool dirty = false, bool touch = false);

    // These do nothing unless the tile is resident. Touching makes it the last to be paged out.
    void Touch();
    void MarkDirty();
    void WriteIfDirty();
    void PageOut();

private:
    friend class CVirtualHeap;
    friend class TileQueue;

    void SwapIn();
    void ForgetContents();

    CVirtualHeap& mHeap;
    SwapSlot mSlot;
    std::optional<BlockList::iterator> mBlock;
    CVirtualTile* mNextFree = nullptr;
    uint32_t mLockCount = 0;
    SizeClass mSizeClass;
    bool mSlotHoldsBytes = false;
    bool mDirty = false;
};

// Free tiles, chained through themselves, so that giving one back cannot fail.
class TileQueue {
public:
    size_t GetCount() const { return mCount; }

    void PushFront(CVirtualTile& tile);
    void PushBack(CVirtualTile& tile);
    CVirtualTile& PopFront();

private:
    CVirtualTile* mHead = nullptr;
    CVirtualTile* mTail = nullptr;
    size_t mCount = 0;
};

} // namespace Orvalo
