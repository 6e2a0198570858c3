/*
 * Hands out blocks from 8 MiB slabs, each slab serving one size class. A slab reuses its freed
 * blocks before cutting new ones, and is released once all the blocks cut from it have come back.
 */
#include "pixels/heap/BlockArena.h"

#include "runtime/Win32.h"
#include "runtime/errors/SystemError.h"

#include <algorithm>
#include <functional>
#include <utility>

namespace Orvalo {

uint8_t* CBlockArena::AllocHeapBlock(SizeClass sizeClass)
{
    // While the heap grows, the newest slab is the one with room.
    std::vector<Slab>& slabs = mSlabs[sizeClass];
    const auto open = std::find_if_not(slabs.rbegin(), slabs.rend(), std::mem_fn(&Slab::IsFull));
    return (open != slabs.rend() ? *open : slabs.emplace_back(GetBlockSize(sizeClass))).Take();
}

void CBlockArena::FreeHeapBlock(uint8_t* block, SizeClass sizeClass)
{
    std::vector<Slab>& slabs = mSlabs[sizeClass];
    // Only this class's slabs are searched, so the size class must be the one the block was
    // allocated with.
    const auto owner = std::ranges::find_if(slabs, [block](const Slab& slab) { return slab.Holds(block); });
    owner->Give(block);
    if (owner->IsUnused())
        slabs.erase(owner);
}

CBlockArena::Slab::Slab(size_t blockSize)
    : mPages(static_cast<uint8_t*>(::VirtualAlloc(nullptr, kSize, MEM_RESERVE | MEM_COMMIT, PAGE_READWRITE))),
      mBlockSize(blockSize)
{
    CSystemError::ThrowIfNullPointer(mPages.get());
    // Blocks are freed when memory is short, so freeing must need none.
    mFreed.reserve(kSize / blockSize);
}

bool CBlockArena::Slab::Holds(const uint8_t* block) const
{
    // The function objects order pointers into unrelated allocations, which the built-in operators
    // do not guarantee.
    return std::greater_equal{}(block, mPages.get()) && std::less{}(block, mPages.get() + kSize);
}

uint8_t* CBlockArena::Slab::Take()
{
    // Relies on the caller having checked IsFull, or the cut would run past the slab.
    if (mFreed.empty())
        return mPages.get() + std::exchange(mCutBytes, mCutBytes + mBlockSize);

    uint8_t* block = mFreed.back();
    // Committed before the block leaves the list, so a failure here does not lose it.
    if (BlocksOwnTheirPages())
        CSystemError::ThrowIfNullPointer(::VirtualAlloc(block, mBlockSize, MEM_COMMIT, PAGE_READWRITE));
    mFreed.pop_back();
    return block;
}

void CBlockArena::Slab::Give(uint8_t* block)
{
    // Decommitting discards the contents. Smaller blocks share a page with neighbours that may be
    // in use, so theirs stays committed.
    if (BlocksOwnTheirPages())
        ::VirtualFree(block, mBlockSize, MEM_DECOMMIT);
    mFreed.push_back(block);
}

void CBlockArena::Slab::ReleasePages(uint8_t* pages)
{
    ::VirtualFree(pages, 0, MEM_RELEASE);
}

bool CBlockArena::Slab::BlocksOwnTheirPages() const
{
    constexpr size_t kPageSize = 4096;
    // Block sizes are powers of two, so from class 4, 256 << 4 = 4096 bytes, every block starts
    // and ends on a page boundary.
    return mBlockSize >= kPageSize;
}

} // namespace Orvalo
