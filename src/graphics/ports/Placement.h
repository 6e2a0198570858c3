// Which point of a picture is put on an anchor, as fractions of its size: 0, 0 is its top-left corner and 1, 1 its
// bottom-right.
#pragma once

#include "runtime/Geometry.h"
#include "runtime/Rounding.h"

namespace Orvalo {

struct Placement {
    double fractionX = 0;
    double fractionY = 0;
    double (*round)(double) = RoundDown;

    CRect RectAt(CPoint anchor, CPoint size) const
    {
        const CPoint lead{static_cast<int32_t>(round(size.x * fractionX)),
                          static_cast<int32_t>(round(size.y * fractionY))};
        return CRect::At(anchor - lead, size);
    }
};

constexpr Placement kCentered{0.5, 0.5};

} // namespace Orvalo
