// Rounding rules, as functions that can be handed to a point or rectangle map, and angle conversions.
#pragma once

#include <cmath>
#include <numbers>

namespace Orvalo {

using RoundingFunction = double (*)(double);

inline double RoundHalfAwayFromZero(double x)
{
    return x < 0 ? std::ceil(x - 0.5) : std::floor(x + 0.5);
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
