// The virtual heap's memory. A large picture is thousands of equal blocks, so they are cut from slabs, with one call to
// the system for hundreds of them. No page is touched before its block is used, and a freed block's pages go back to
// the system at once.
#pragma once

#include "pixels/heap/SizeClass.h"
#include "runtime/UniqueHandle.h"

#include <array>
#include <vector>

namespace Orvalo {

class CBlockArena {
public:
    // Raises the out-of-memory error.
    uint8_t* AllocHeapBlock(SizeClass sizeClass);
    void FreeHeapBlock(uint8_t* block, SizeClass sizeClass);

private:
    class Slab {
    public:
        explicit Slab(size_t blockSize);

        bool IsFull() const { return mFreed.empty() && mCutBytes == kSize; }
        bool IsUnused() const { return mFreed.size() * mBlockSize == mCutBytes; }
        bool Holds(const uint8_t* block) const;

        uint8_t* Take();
        void Give(uint8_t* block);

    private:
        static constexpr size_t kSize = GetBlockSize(kSizeClassCount - 1);

        static void ReleasePages(uint8_t* pages);
        bool BlocksOwnTheirPages() const;

        UniqueHandle<uint8_t*, ReleasePages> mPages;
        size_t mBlockSize;
        size_t mCutBytes = 0;
        std::vector<uint8_t*> mFreed;
    };

    std::array<std::vector<Slab>, kSizeClassCount> mSlabs;
};

} // namespace Orvalo
