// Raw memory from the C runtime's heap and from the process heap. Pixel tiles may fill most of memory, so a request
// that fails asks the MemoryReclaimer for room and is made once more; the "Once" forms leave that out.
// A request that fails for good raises CSystemError; none returns null for it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <new>

namespace Orvalo {

// Something that can give memory back on demand. The virtual heap installs itself for as long as it exists.
class MemoryReclaimer {
public:
    virtual ~MemoryReclaimer() = default;
    virtual void MakeRoomFor(uint64_t size) = 0;
};

// Installs a reclaimer, or none, and returns the one before.
MemoryReclaimer* SetMemoryReclaimer(MemoryReclaimer* reclaimer);

enum class Contents { kUndefined, kZeroed };

// The runtime heap. A request for 0 bytes never fails, and may give null.
void* AllocateMemory(size_t size, Contents contents = Contents::kUndefined);
void* AllocateMemoryOnce(size_t size, Contents contents = Contents::kUndefined);
void* ReallocateMemory(void* memory, size_t size);
void* ReallocateMemoryOnce(void* memory, size_t size);
void FreeMemory(void* memory);

// The process heap.
void* AllocateHeapMemory(size_t size, Contents contents = Contents::kUndefined);
void* AllocateHeapMemoryOnce(size_t size, Contents contents = Contents::kUndefined);
void* ReallocateHeapMemory(void* memory, size_t size);
void* ReallocateHeapMemoryOnce(void* memory, size_t size);
void FreeHeapMemory(void* memory);

// Mind the order: the source comes first. The ranges may overlap.
void CopyBytes(const void* source, void* destination, size_t count);
uint64_t GetTotalPhysicalMemory();

// Lets a standard container take its memory from AllocateMemory.
template <typename T>
struct RetryingAllocator {
    using value_type = T;

    RetryingAllocator() = default;
    template <typename Other>
    RetryingAllocator(const RetryingAllocator<Other>&)
    {
    }

    T* allocate(size_t count)
    {
        if (count > SIZE_MAX / sizeof(T))
            throw std::bad_array_new_length();
        return static_cast<T*>(AllocateMemory(count * sizeof(T)));
    }
    void deallocate(T* memory, size_t) { FreeMemory(memory); }
    bool operator==(const RetryingAllocator&) const = default;
};

} // namespace Orvalo
