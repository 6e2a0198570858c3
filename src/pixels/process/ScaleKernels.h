// The arithmetic of scaling. Rows are scaled first and rounded to the sample type; the columns are scaled from those.
#pragma once

#include "pixels/PixAccess.h"
#include "pixels/process/ScaleAxis.h"

namespace Orvalo {

// One axis of the rectangle in hand: a tap for each of its pixels.
struct ScalePass {
    ScaleMode mode;
    float ratio;
    std::span<const ScaleTap> taps;
};

// The source's top-left is the first pixel of the two first taps, and it reaches at least to the last pixel of the
// last.
void ScaleRect8(const CPixAccess& destination, const CPixAccess& source, const ScalePass& across,
                const ScalePass& down);
void ScaleRect16(const CPixAccess& destination, const CPixAccess& source, const ScalePass& across,
                 const ScalePass& down);
void ScaleRectFloat(const CPixAccess& destination, const CPixAccess& source, const ScalePass& across,
                    const ScalePass& down);

} // namespace Orvalo
