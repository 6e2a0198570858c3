// The three numbers that a lens's defects depend on, and what it means for one shot to be close to another.
#pragma once

#include "correction/models/OpticalFrame.h"

#include <algorithm>
#include <array>
#include <compare>
#include <vector>

namespace Project {

struct Shot {
    float focalLength = 0;   // millimetres
    float apertureValue = 0; // APEX: 2 log2 of the f-number
    float distance = 0;      // metres
};

using ShotKey = float Shot::*;
// The key that matters most comes first.
using KeyPriority = std::array<ShotKey, 3>;

constexpr KeyPriority kApertureFirst = {&Shot::focalLength, &Shot::apertureValue, &Shot::distance};
constexpr KeyPriority kDistanceFirst = {&Shot::focalLength, &Shot::distance, &Shot::apertureValue};

inline bool IsKeyPresent(float key)
{
    return key > kEpsilon;
}

inline bool IsSameKey(float a, float b)
{
    return std::abs(a - b) < 0.01f;
}

bool IsSameShot(const Shot& a, const Shot& b);

// Less means that a is closer to the target, on the first key in which a and b differ. Where the target lacks that
// key, the larger value counts as closer; a key that is no number counts as the farthest.
std::partial_ordering CompareCloseness(const Shot& a, const Shot& b, const Shot& target, const KeyPriority& keys);

// Sameness within a tolerance is not transitive, so no order built on it may be given to std::sort. An insertion sort
// stays in bounds whatever the order answers, and leaves ties as they were.
template <typename Item, typename IsCloser>
void SortByCloseness(std::vector<Item>& items, IsCloser isCloser)
{
    for (size_t next = 1; next < items.size(); ++next) {
        for (size_t i = next; i > 0 && isCloser(items[i], items[i - 1]); --i)
            std::swap(items[i], items[i - 1]);
    }
}

} // namespace Project
