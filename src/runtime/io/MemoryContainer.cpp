#include "runtime/io/MemoryContainer.h"

#include <algorithm>

#include "runtime/memory/Allocation.h"

namespace Orvalo {

void CBlockBackedContainer::ResizeStorage(uint64_t size)
{
    CBlock& block = GetStorage();
    const size_t kept = std::min(block.GetSize(), size);
    block.SetSize(size);
    // Skipped bytes may end up in a file, which must not get whatever the heap held before.
    std::ranges::fill(block.GetBytes().subspan(kept), 0);
}

void CBlockBackedContainer::ReadStorage(void* buffer, uint64_t count)
{
    CopyBytes(GetStorage().GetData() + GetPosition(), buffer, count);
}

void CBlockBackedContainer::WriteStorage(const void* buffer, uint64_t count)
{
    CBlock& block = GetStorage();
    block.SetSize(std::max(block.GetSize(), GetPosition() + count));
    CopyBytes(buffer, block.GetData() + GetPosition(), count);
}

CMemoryContainer::CMemoryContainer(std::span<const uint8_t> bytes) : CMemoryContainer()
{
    mBlock.AssignBytes(bytes.data(), bytes.size());
    AdoptSize(bytes.size());
}

} // namespace Orvalo
