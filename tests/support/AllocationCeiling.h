// A bound on single requests to the C runtime's heap, for readers of damaged files: a length field read from a bad
// file must not turn into a request for gigabytes, which Wine may well grant. While a ceiling lives, a request above
// it fails as if memory were spent, and is counted. Every test program links the wrappers that check it.
#pragma once

#include <cstddef>

namespace Testing {

class AllocationCeiling {
public:
    explicit AllocationCeiling(size_t limit = size_t{64} << 20);
    ~AllocationCeiling();
    AllocationCeiling(const AllocationCeiling&) = delete;
    AllocationCeiling& operator=(const AllocationCeiling&) = delete;

    // The requests refused so far, and the largest of them.
    size_t Refused() const;
    size_t Largest() const;
    // The bytes of all the requests granted so far, whether given back since or not.
    size_t Granted() const;
};

} // namespace Testing
