// A run of neighbouring planes of a pixmap. The default, {}, is all of them.
#pragma once

#include <algorithm>
#include <cstdint>

namespace Orvalo {

struct PlaneRange {
    static constexpr int32_t kThroughLast = -1;

    int32_t first = 0;
    int32_t count = kThroughLast;

    // The range within a pixmap of that many planes. A first plane past the end stands for the last one.
    [[nodiscard]] constexpr PlaneRange ClampedTo(int32_t planeCount) const
    {
        if (planeCount < 1)
            return {0, 0};
        const int32_t start = std::clamp(first, 0, planeCount - 1);
        const int32_t rest = planeCount - start;
        return {start, count < 0 ? rest : std::min(count, rest)};
    }

    friend constexpr bool operator==(PlaneRange, PlaneRange) = default;
};

} // namespace Orvalo
