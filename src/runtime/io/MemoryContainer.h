// Containers in memory: CMemoryContainer owns its block, CBlockContainer borrows one.
#pragma once

#include <span>

#include "runtime/io/Container.h"
#include "runtime/memory/Block.h"

namespace Orvalo {

// What the two have in common.
class CBlockBackedContainer : public CContainer {
private:
    virtual CBlock& GetStorage() = 0;

    void ResizeStorage(uint64_t size) override;
    void ReadStorage(void* buffer, uint64_t count) override;
    void WriteStorage(const void* buffer, uint64_t count) override;
};

class CMemoryContainer : public CBlockBackedContainer {
public:
    static constexpr size_t kDefaultQuantum = 4096;

    CMemoryContainer() : CMemoryContainer(kDefaultQuantum) {}
    explicit CMemoryContainer(size_t quantum) : mBlock(0, quantum) {}
    // A copy of the bytes, to be read from the start.
    explicit CMemoryContainer(std::span<const uint8_t> bytes);

    // Copied, never moved: a container whose block had been taken would still claim its size.
    CMemoryContainer(const CMemoryContainer&) = default;
    CMemoryContainer& operator=(const CMemoryContainer&) = default;

    std::span<uint8_t> GetBytes() { return mBlock.GetBytes(); }
    std::span<const uint8_t> GetBytes() const { return mBlock.GetBytes(); }

private:
    CBlock& GetStorage() override { return mBlock; }

    CMemoryBlock mBlock;
};

// The block must outlive the container, and change size only through it.
class CBlockContainer : public CBlockBackedContainer {
public:
    explicit CBlockContainer(CBlock& block) : mBlock(block) { AdoptSize(block.GetSize()); }

private:
    CBlock& GetStorage() override { return mBlock; }

    CBlock& mBlock;
};

} // namespace Orvalo
