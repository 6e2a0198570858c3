// Keeps as many tiles in memory as a budget allows, and pages the least recently used ones out to swap files.
//
// The budget is soft: locked tiles stay, and a new block is made even when that leaves no room for it. The heap also
// gives way to ordinary allocations, which ask it for memory before they try again.
#pragma once

#include "pixels/heap/BlockArena.h"
#include "pixels/heap/SwapPlan.h"
#include "pixels/heap/VirtualTile.h"
#include "runtime/memory/Allocation.h"

#include <array>
#include <deque>
#include <memory>
#include <vector>

namespace Orvalo {

class VirtualTileTable;

class CVirtualHeap : public MemoryReclaimer {
public:
    struct SwapLocation {
        CFilePort& port;
        uint64_t offset;
    };

    // The process-wide heap, a service.
    static CVirtualHeap* GetInstance(bool create = true);

    // The budget starts at half the physical memory.
    explicit CVirtualHeap(const SwapPlan& plan = PlanSwapFiles());
    CVirtualHeap(const CVirtualHeap&) = delete;
    CVirtualHeap& operator=(const CVirtualHeap&) = delete;
    ~CVirtualHeap() override;

    uint64_t GetMemoryLimit() const { return mBudget; }
    void SetMemoryLimit(uint64_t bytes);
    // All blocks: those of resident tiles, and those cached for reuse.
    uint64_t GetAllocatedBytes() const { return mAllocatedBytes; }

    // Each aims at so many bytes, in whole blocks. Paging out fills the cache, and releasing empties it to the system.
    void MakeRoomFor(uint64_t bytes) override;
    void FreeMemory(uint64_t bytes);
    uint64_t PageOut(uint64_t bytes);
    uint64_t ReleaseCachedBlocks(uint64_t bytes);

    // Grows the swap files until the class has that many free tiles or they are full. Returns how many it has.
    size_t ReserveTiles(SizeClass sizeClass, size_t wanted);
    // Raises CError when the swap files are full. `wanted` says how many to reserve, should none be free.
    CVirtualTile& AcquireTile(SizeClass sizeClass, size_t wanted = 1);
    void FreeTile(CVirtualTile& tile);
    SwapLocation GetSwapLocation(SwapSlot slot) { return {mSwapFiles[slot.fileIndex]->GetPort(), slot.offset}; }

    // A table that is still a client when the heap ends is told to forget it.
    void AddClient(VirtualTileTable& table) { mClients.push_back(&table); }
    void RemoveClient(VirtualTileTable& table) { std::erase(mClients, &table); }

private:
    friend class CVirtualTile;

    void CreateSwapFiles(const SwapPlan& plan);
    void InsertSwapFile(const CDirectory& folder, const CString& baseName, uint64_t maximumSize);

    void AttachBlock(CVirtualTile& tile);
    void ReleaseBlock(CVirtualTile& tile);
    void TouchBlock(CVirtualTile& tile) { mResident.splice(mResident.end(), mResident, *tile.mBlock); }
    void StockCache(SizeClass sizeClass);
    uint8_t* AllocateBlock(SizeClass sizeClass);

    std::vector<std::unique_ptr<CSwapFile>> mSwapFiles;
    std::deque<CVirtualTile> mTiles;
    std::array<TileQueue, kSizeClassCount> mFreeTiles;
    std::vector<VirtualTileTable*> mClients;

    CBlockArena mArena;
    BlockList mResident; // The least recently used first.
    std::array<BlockList, kSizeClassCount> mCached;
    uint64_t mAllocatedBytes = 0;
    uint64_t mCachedBytes = 0;
    uint64_t mBudget;

    MemoryReclaimer* mPreviousReclaimer = nullptr;
};

} // namespace Orvalo
