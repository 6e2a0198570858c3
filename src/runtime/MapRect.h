// Carries a rectangle over from one frame into another of a different place and size.
#pragma once

#include "runtime/Geometry.h"
#include "runtime/Rounding.h"

namespace Orvalo {

// Each edge is rounded by the function, if there is one, and then truncated. A frame without extent maps to a point.
inline CRect MapRect(const CRect& rect, const CRect& from, const CRect& to, RoundingFunction rounding = nullptr)
{
    const auto map = [&](CAxis axis, int32_t edge) {
        const double scale = axis.Length(from) == 0 ? 0 : static_cast<double>(axis.Length(to)) / axis.Length(from);
        const double position = (static_cast<double>(edge) - axis.Start(from)) * scale + axis.Start(to);
        return static_cast<int32_t>(std::clamp<double>(rounding ? rounding(position) : position, INT32_MIN, INT32_MAX));
    };
    return {map(CAxis::Horizontal(), rect.left), map(CAxis::Vertical(), rect.top), map(CAxis::Horizontal(), rect.right),
            map(CAxis::Vertical(), rect.bottom)};
}

} // namespace Orvalo
