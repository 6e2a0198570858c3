/*
 * Hands out tiles and moves memory blocks between a list of resident ones, in order of use, and
 * one cache for each size class. A tile that needs memory takes a block from its class's cache. An
 * empty cache is stocked by paging out older tiles or by a new allocation, for which cached blocks
 * of other classes may be released. Cached blocks still count as allocated, so paging out alone
 * never lowers the allocated total.
 */
#include "pixels/heap/VirtualHeap.h"

#include "pixels/heap/VirtualTileTable.h"
#include "runtime/Clock.h"
#include "runtime/Win32.h"
#include "runtime/errors/SystemError.h"
#include "runtime/system/Service.h"

#include <algorithm>
#include <string>
#include <utility>

namespace Orvalo {
namespace {

constexpr uint64_t kSmallestDefaultBudget = 16 << 20;
// Small tiles get their slots this many bytes at a time, so that the files grow in few steps.
constexpr size_t kSlotBatchBytes = 64 << 10;

CString MakeSwapBaseName()
{
    const auto milliseconds = static_cast<uint32_t>(SecondsToMilliseconds(GetTickSeconds()));
    return std::to_wstring(::GetCurrentProcessId()) + L"_" + std::to_wstring(milliseconds) + L"_TSW_";
}

} // namespace

CVirtualHeap* CVirtualHeap::GetInstance(bool create)
{
    static CServiceT<CVirtualHeap> service;
    return service.GetInstance(create);
}

CVirtualHeap::CVirtualHeap(const SwapPlan& plan)
    : mBudget(std::max(GetTotalPhysicalMemory() / 2, kSmallestDefaultBudget))
{
    CreateSwapFiles(plan);
    // Comes after the swap files, since their creation can throw and the destructor, which undoes
    // this, would then not run.
    mPreviousReclaimer = SetMemoryReclaimer(this);
}

CVirtualHeap::~CVirtualHeap()
{
    SetMemoryReclaimer(mPreviousReclaimer);
    for (VirtualTileTable* table : mClients)
        table->ForgetHeap();
}

void CVirtualHeap::CreateSwapFiles(const SwapPlan& plan)
{
    const CString baseName = MakeSwapBaseName();
    for (const CDirectory& folder : plan.folders) {
        // The plan can list many more folders than this, as each volume may contribute up to 16
        // entries and one more.
        if (mSwapFiles.size() == SwapPlan::kMaximumFileCount)
            break;
        try {
            InsertSwapFile(folder, baseName, plan.maximumFileSize);
        } catch (const CSystemError&) {
            // Ordinary users often may not write to the root of a disk. The other disks will do.
        }
    }
    if (mSwapFiles.empty())
        InsertSwapFile(plan.lastResort, baseName, plan.maximumFileSize);
}

void CVirtualHeap::InsertSwapFile(const CDirectory& folder, const CString& baseName, uint64_t maximumSize)
{
    // The count of files made so far tells apart those that share a folder. A folder that fails
    // uses up no number.
    const CString name = baseName + CString(std::to_wstring(mSwapFiles.size()) + L".tmp");
    mSwapFiles.push_back(std::make_unique<CSwapFile>(folder, name, maximumSize));
}

void CVirtualHeap::SetMemoryLimit(uint64_t bytes)
{
    mBudget = bytes;
    if (mAllocatedBytes > mBudget)
        FreeMemory(mAllocatedBytes - mBudget);
}

void CVirtualHeap::MakeRoomFor(uint64_t bytes)
{
    // A sixteenth on top, held between 4 KB and 64 KB: a request for 256 KB frees 16 KB more.
    const uint64_t allocatorOverhead = std::clamp<uint64_t>(bytes / 16, 4 << 10, 64 << 10);
    FreeMemory(std::min(bytes, mAllocatedBytes) + allocatorOverhead);
}

void CVirtualHeap::FreeMemory(uint64_t bytes)
{
    // The cache counts first, and tiles are paged out only for the shortfall: with 4 MB cached, a
    // request for 10 MB pages out 6 MB.
    if (bytes > mCachedBytes)
        PageOut(bytes - mCachedBytes);
    ReleaseCachedBlocks(bytes);
}

uint64_t CVirtualHeap::PageOut(uint64_t bytes)
{
    uint64_t pagedOut = 0;
    for (auto next = mResident.begin(); next != mResident.end() && pagedOut < bytes;) {
        // Steps on before paging out, because that splices the block into a cache and an iterator
        // left on it would carry on in the wrong list.
        CVirtualTile& tile = *next++->tile;
        if (tile.CanPageOut()) {
            tile.PageOut();
            pagedOut += tile.GetSize();
        }
    }
    return pagedOut;
}

uint64_t CVirtualHeap::ReleaseCachedBlocks(uint64_t bytes)
{
    uint64_t released = 0;
    for (SizeClass sizeClass = 0; sizeClass < kSizeClassCount; ++sizeClass) {
        for (BlockList& cache = mCached[sizeClass]; released < bytes && !cache.empty(); cache.pop_front()) {
            mArena.FreeHeapBlock(cache.front().data, sizeClass);
            released += GetBlockSize(sizeClass);
        }
    }
    mCachedBytes -= released;
    mAllocatedBytes -= released;
    return released;
}

size_t CVirtualHeap::ReserveTiles(SizeClass sizeClass, size_t wanted)
{
    TileQueue& freeTiles = mFreeTiles[sizeClass];
    for (size_t file = 0; file < mSwapFiles.size() && freeTiles.GetCount() < wanted; ++file) {
        const auto [offset, count] = mSwapFiles[file]->ReserveSlots(sizeClass, wanted - freeTiles.GetCount());
        // A deque does not move its elements when it grows at the end, so the pointers that queues
        // and tables keep to tiles stay valid.
        for (size_t i = 0; i < count; ++i)
            freeTiles.PushBack(
                mTiles.emplace_back(*this, sizeClass, SwapSlot{file, offset + i * GetBlockSize(sizeClass)}));
    }
    return freeTiles.GetCount();
}

CVirtualTile& CVirtualHeap::AcquireTile(SizeClass sizeClass, size_t wanted)
{
    // At least one tile, for blocks larger than the batch: 4 KB blocks would give 16, and 256 KB
    // blocks 0, raised to 1.
    const size_t batch = std::max<size_t>(kSlotBatchBytes / GetBlockSize(sizeClass), 1);
    if (mFreeTiles[sizeClass].GetCount() == 0 && ReserveTiles(sizeClass, std::max(wanted, batch)) == 0)
        throw CError("$$$/Orvalo/VirtualHeap/AcquireTileError=No more virtual tiles can be allocated.");
    return mFreeTiles[sizeClass].PopFront();
}

void CVirtualHeap::FreeTile(CVirtualTile& tile)
{
    // Must come before queueing, so that a free tile holds no block and its next user does not
    // read the old bytes back from the slot.
    tile.ForgetContents();
    mFreeTiles[tile.mSizeClass].PushFront(tile);
}

void CVirtualHeap::AttachBlock(CVirtualTile& tile)
{
    BlockList& cache = mCached[tile.mSizeClass];
    if (cache.empty())
        StockCache(tile.mSizeClass);

    // A list iterator survives splicing, so the tile can keep it and later be moved or released
    // without a search.
    const auto block = cache.begin();
    mResident.splice(mResident.end(), cache, block);
    mCachedBytes -= tile.GetSize();
    block->tile = &tile;
    tile.mBlock = block;
}

// Writes nothing. A caller that still needs the bytes must have them written first, as
// CVirtualTile::PageOut does.
void CVirtualHeap::ReleaseBlock(CVirtualTile& tile)
{
    BlockList& cache = mCached[tile.mSizeClass];
    const auto block = *std::exchange(tile.mBlock, std::nullopt);
    cache.splice(cache.begin(), mResident, block);
    mCachedBytes += tile.GetSize();
    block->tile = nullptr;
}

// Gets a block of the class into its cache: one that paging out has freed, or else a new one.
void CVirtualHeap::StockCache(SizeClass sizeClass)
{
    const uint64_t size = GetBlockSize(sizeClass);
    // The min makes this zero when more than the budget is allocated, where the unsigned
    // difference would wrap.
    const uint64_t room = mBudget - std::min(mBudget, mAllocatedBytes);
    // With a budget of 100, 90 allocated, 5 cached and a size of 32, room is 10 and 17 must be
    // paged out. If that freed no block of this class, 22 are then released from the caches to
    // make way for a new one.
    if (size > room + mCachedBytes)
        PageOut(size - (room + mCachedBytes));
    if (!mCached[sizeClass].empty())
        return;
    if (size > room)
        ReleaseCachedBlocks(size - room);

    // The block joins the cache only once it has its memory, so a failed allocation leaves no
    // empty block there.
    BlockList fresh(1);
    fresh.front().data = AllocateBlock(sizeClass);
    mCached[sizeClass].splice(mCached[sizeClass].begin(), fresh);
    mAllocatedBytes += size;
    mCachedBytes += size;
}

uint8_t* CVirtualHeap::AllocateBlock(SizeClass sizeClass)
{
    try {
        return mArena.AllocHeapBlock(sizeClass);
    } catch (const CSystemError&) {
        // The system has less to give than the budget assumed: settle 5 percent below what is in use.
        FreeMemory(GetBlockSize(sizeClass));
        // With 200 MB still in use the limit becomes 190 MB; at 16 MB or less it stays as it is.
        // The second attempt is outside the try, so its error reaches the caller.
        if (mAllocatedBytes > kSmallestDefaultBudget)
            SetMemoryLimit(mAllocatedBytes - mAllocatedBytes / 20);
        return mArena.AllocHeapBlock(sizeClass);
    }
}

} // namespace Orvalo
