#include "correction/profiles/Shot.h"

#include <cmath>

namespace Project {

bool IsSameShot(const Shot& a, const Shot& b)
{
    return std::ranges::all_of(kApertureFirst, [&](ShotKey key) { return IsSameKey(a.*key, b.*key); });
}

std::partial_ordering CompareCloseness(const Shot& a, const Shot& b, const Shot& target, const KeyPriority& keys)
{
    for (const ShotKey key : keys) {
        if (IsSameKey(a.*key, b.*key))
            continue;
        const float fromA = std::abs(a.*key - target.*key);
        const float fromB = std::abs(b.*key - target.*key);
        // A key that is no number, as in a damaged file, lies farthest of all; else it would tie with everything.
        if (std::isnan(fromA) || std::isnan(fromB)) {
            if (std::isnan(fromA) == std::isnan(fromB))
                continue;
            return std::isnan(fromA) ? std::partial_ordering::greater : std::partial_ordering::less;
        }
        return IsKeyPresent(target.*key) ? fromA <=> fromB : fromB <=> fromA;
    }
    return std::partial_ordering::equivalent;
}

} // namespace Project
