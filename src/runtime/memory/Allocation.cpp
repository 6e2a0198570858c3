#include "runtime/memory/Allocation.h"

#include <cstdlib>
#include <cstring>
#include <utility>

#include "runtime/errors/SystemError.h"
#include "runtime/system/Module.h"

namespace Orvalo {
namespace {

MemoryReclaimer* gReclaimer = nullptr;

template <typename Request>
void* WithOneRetry(size_t size, Request request)
{
    if (gReclaimer) {
        try {
            return request();
        } catch (const CSystemError&) {
            gReclaimer->MakeRoomFor(size);
        }
    }
    return request();
}

size_t GetHeapMemorySize(const void* memory)
{
    constexpr SIZE_T kFailed = SIZE_MAX;
    const SIZE_T size = ::HeapSize(GetProcessHeapHandle(), 0, memory);
    return size == kFailed ? 0 : size;
}

} // namespace

MemoryReclaimer* SetMemoryReclaimer(MemoryReclaimer* reclaimer)
{
    return std::exchange(gReclaimer, reclaimer);
}

void* AllocateMemory(size_t size, Contents contents)
{
    return WithOneRetry(size, [=] { return AllocateMemoryOnce(size, contents); });
}

void* AllocateMemoryOnce(size_t size, Contents contents)
{
    void* memory = contents == Contents::kZeroed ? std::calloc(size, 1) : std::malloc(size);
    if (size != 0)
        CSystemError::ThrowIfNullPointer(memory);
    return memory;
}

void* ReallocateMemory(void* memory, size_t size)
{
    return WithOneRetry(size, [=] { return ReallocateMemoryOnce(memory, size); });
}

void* ReallocateMemoryOnce(void* memory, size_t size)
{
    if (size == 0) {
        FreeMemory(memory);
        return nullptr;
    }
    void* moved = std::realloc(memory, size);
    CSystemError::ThrowIfNullPointer(moved);
    return moved;
}

void FreeMemory(void* memory)
{
    std::free(memory);
}

void* AllocateHeapMemory(size_t size, Contents contents)
{
    return WithOneRetry(size, [=] { return AllocateHeapMemoryOnce(size, contents); });
}

void* AllocateHeapMemoryOnce(size_t size, Contents contents)
{
    void* memory = ::HeapAlloc(GetProcessHeapHandle(), contents == Contents::kZeroed ? HEAP_ZERO_MEMORY : 0, size);
    CSystemError::ThrowIfNullPointer(memory);
    return memory;
}

void* ReallocateHeapMemory(void* memory, size_t size)
{
    if (!memory)
        return AllocateHeapMemory(size);
    const size_t currentSize = GetHeapMemorySize(memory);
    if (size == currentSize)
        return memory;
    const auto request = [=] { return ReallocateHeapMemoryOnce(memory, size); };
    return size < currentSize ? request() : WithOneRetry(size, request);
}

void* ReallocateHeapMemoryOnce(void* memory, size_t size)
{
    // Windows need not set an error for a failed reallocation, and an older one would be taken for it.
    ::SetLastError(ERROR_SUCCESS);
    void* moved = ::HeapReAlloc(GetProcessHeapHandle(), 0, memory, size);
    CSystemError::ThrowIfNullHandle(moved);
    return moved;
}

void FreeHeapMemory(void* memory)
{
    if (memory)
        ::HeapFree(GetProcessHeapHandle(), 0, memory);
}

void CopyBytes(const void* source, void* destination, size_t count)
{
    if (count != 0)
        std::memmove(destination, source, count);
}

uint64_t GetTotalPhysicalMemory()
{
    MEMORYSTATUS status{};
    ::GlobalMemoryStatus(&status);
    return status.dwTotalPhys;
}

} // namespace Orvalo
