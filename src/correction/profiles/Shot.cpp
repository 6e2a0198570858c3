#include "correction/profiles/Shot.h"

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
        return IsKeyPresent(target.*key) ? fromA <=> fromB : fromB <=> fromA;
    }
    return std::partial_ordering::equivalent;
}

} // namespace Project
