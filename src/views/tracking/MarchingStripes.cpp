/*
 * Makes the striped pattern for a given phase and steps that phase at most once per interval.
 */
#include "views/tracking/MarchingStripes.h"

#include <bit>

namespace Orvalo {

namespace {

constexpr double kStepSeconds = 0.05;
constexpr uint64_t kRows = 0x87'C3'E1'F0'78'3C'1E'0F;

} // namespace

BitPattern GetStripePattern(int32_t phase)
{
    const uint64_t rows = std::rotl(kRows, phase * BitPattern::kSide);
    return {static_cast<uint32_t>(rows >> 32), static_cast<uint32_t>(rows)};
}

bool CMarchingStripes::Advance(double time)
{
    if (SecondsBetween(mLastStepTime, time) < kStepSeconds)
        return false;
    // One row however late the call: after 0.2 seconds the stripes still creep instead of jumping.
    mPhase = (mPhase + 1) % BitPattern::kSide;
    mLastStepTime = time;
    return true;
}

} // namespace Orvalo
