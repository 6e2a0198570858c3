// Diagonal stripes, four pixels on and four off, that creep along an outline while a drag lasts.
#pragma once

#include "graphics/tools/Pattern.h"
#include "runtime/Clock.h"

namespace Orvalo {

// Each phase is the one before, moved up by a row.
BitPattern GetStripePattern(int32_t phase);

class CMarchingStripes {
public:
    // Moves them on by one row, unless it is too soon. True when they moved.
    bool Advance(double time);
    BitPattern GetPattern() const { return GetStripePattern(mPhase); }

private:
    double mLastStepTime = GetTickSeconds();
    int32_t mPhase = 0;
};

} // namespace Orvalo
