// Diagonal stripes, four pixels on and four off, that creep along an outline while a drag lasts.
#pragma once

#include "graphics/tools/Pattern.h"
#include "runtime/Clock.h"

namespace Orvalo {

class CMarchingStripes {
public:
    // Moves them on by one row, unless it is too soon. True when they moved.
    bool Advance(double time);
    BitPattern GetPattern() const;

private:
    double mLastStepTime = GetTickSeconds();
    uint32_t mPhase = 0;
};

} // namespace Orvalo
