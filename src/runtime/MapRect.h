// Carries points and rectangles over from one frame into another of a different place and size. A frame without extent
// maps everything to the other's start.
#pragma once

#include "runtime/Geometry.h"
#include "runtime/Rounding.h"

namespace Orvalo {

inline double MapCoordinate(double coordinate, CAxis axis, const CRect& from, const CRect& to)
{
    if (axis.Length(from) == 0)
        return axis.Start(to);
    // Dividing last keeps a whole result whole, so that rounding down takes the one frame's edges to the other's.
    return (coordinate - axis.Start(from)) * axis.Length(to) / axis.Length(from) + axis.Start(to);
}

// Each coordinate is rounded by the function, if there is one, and then truncated.
inline CPoint MapPointBetweenRects(CPoint point, const CRect& from, const CRect& to,
                                   RoundingFunction rounding = nullptr)
{
    const auto map = [&](CAxis axis) {
        const double position = MapCoordinate(axis.Along(point), axis, from, to);
        return static_cast<int32_t>(std::clamp<double>(rounding ? rounding(position) : position, INT32_MIN, INT32_MAX));
    };
    return {map(CAxis::Horizontal()), map(CAxis::Vertical())};
}

inline CRect MapRect(const CRect& rect, const CRect& from, const CRect& to, RoundingFunction rounding = nullptr)
{
    const CPoint topLeft = MapPointBetweenRects(rect.TopLeft(), from, to, rounding);
    const CPoint bottomRight = MapPointBetweenRects(rect.BottomRight(), from, to, rounding);
    return {topLeft.x, topLeft.y, bottomRight.x, bottomRight.y};
}

// Moves each edge that lies outside the bounds onto them.
[[nodiscard]] constexpr CRect ClampEdges(const CRect& rect, const CRect& bounds)
{
    const auto x = [&](int32_t edge) { return std::max(std::min(edge, bounds.right), bounds.left); };
    const auto y = [&](int32_t edge) { return std::max(std::min(edge, bounds.bottom), bounds.top); };
    return {x(rect.left), y(rect.top), x(rect.right), y(rect.bottom)};
}

} // namespace Orvalo
