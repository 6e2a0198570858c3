// Rounding rules, as functions that can be handed to a point or rectangle map, and angle conversions.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>

namespace Orvalo {

using RoundingFunction = double (*)(double);

inline double RoundHalfAwayFromZero(double x)
{
    return x < 0 ? std::ceil(x - 0.5) : std::floor(x + 0.5);
}

// Halves go away from zero, a number too large to the end of the type, and what is not a number to 0.
inline int32_t RoundToInteger(double x)
{
    return std::isnan(x) ? 0 : static_cast<int32_t>(std::clamp<double>(RoundHalfAwayFromZero(x), INT32_MIN, INT32_MAX));
}

inline double RoundDown(double x)
{
    return std::floor(x);
}

inline double RoundUp(double x)
{
    return std::ceil(x);
}

constexpr double RadiansToDegrees(double radians)
{
    return radians * 180 / std::numbers::pi;
}

constexpr double DegreesToRadians(double degrees)
{
    return degrees / 180 * std::numbers::pi;
}

} // namespace Orvalo
