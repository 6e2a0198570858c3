/*
 * Every wrapped malloc, calloc and realloc passes its size to Refuses(), which either counts it as
 * granted and lets the real function run, or notes it and makes the wrapper return null. The
 * ceiling and the counts are globals shared by all threads. An AllocationCeiling only resets the
 * counts, sets the limit and lifts it again at its end.
 */
#include "support/AllocationCeiling.h"

#include <atomic>
#include <cerrno>
#include <cstdlib>
#include <limits>

extern "C" {
void* __real_malloc(size_t size);
void* __real_calloc(size_t count, size_t size);
void* __real_realloc(void* memory, size_t size);
void* __wrap_malloc(size_t size);
void* __wrap_calloc(size_t count, size_t size);
void* __wrap_realloc(void* memory, size_t size);
}

namespace {

constexpr size_t kNoCeiling = std::numeric_limits<size_t>::max();
std::atomic<size_t> gCeiling = kNoCeiling;
std::atomic<size_t> gRefused = 0;
std::atomic<size_t> gLargest = 0;
std::atomic<size_t> gGranted = 0;

bool Refuses(size_t size)
{
    if (size <= gCeiling.load(std::memory_order_relaxed)) {
        gGranted.fetch_add(size, std::memory_order_relaxed);
        return false;
    }
    ++gRefused;
    size_t largest = gLargest.load();
    // A failed exchange reloads largest, so the loop ends once another thread has stored a size at
    // least as big.
    while (size > largest && !gLargest.compare_exchange_weak(largest, size)) {
    }
    errno = ENOMEM;
    return true;
}

} // namespace

void* __wrap_malloc(size_t size)
{
    return Refuses(size) ? nullptr : __real_malloc(size);
}

void* __wrap_calloc(size_t count, size_t size)
{
    // A product that would overflow becomes the largest size_t, which any real ceiling refuses,
    // instead of wrapping to a small number.
    const size_t total = size != 0 && count > kNoCeiling / size ? kNoCeiling : count * size;
    return Refuses(total) ? nullptr : __real_calloc(count, size);
}

void* __wrap_realloc(void* memory, size_t size)
{
    return Refuses(size) ? nullptr : __real_realloc(memory, size);
}

namespace Testing {

AllocationCeiling::AllocationCeiling(size_t limit)
{
    gRefused = 0;
    gLargest = 0;
    gGranted = 0;
    gCeiling = limit;
}

AllocationCeiling::~AllocationCeiling()
{
    gCeiling = kNoCeiling;
}

size_t AllocationCeiling::Refused() const
{
    return gRefused;
}

size_t AllocationCeiling::Largest() const
{
    return gLargest;
}

size_t AllocationCeiling::Granted() const
{
    return gGranted;
}

} // namespace Testing
