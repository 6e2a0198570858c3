// How one axis of a scaled picture is made from its source: which source pixels each destination pixel takes, and with
// what weights. A shrinking axis averages areas; a growing one interpolates linearly, with the end pixels aligned.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

namespace Orvalo {

enum class ScaleMode { kSameSize, kReduce, kEnlarge };

// The source pixels i0 to i1 of one destination pixel. The two ends carry these weights, and those between them 1.
struct ScaleTap {
    float w0;
    float w1;
    int32_t i0;
    int32_t i1;

    friend constexpr bool operator==(const ScaleTap&, const ScaleTap&) = default;
};

class CScaleAxis {
public:
    CScaleAxis() = default;
    CScaleAxis(int32_t destinationLength, int32_t sourceLength, int32_t sourceStart);

    ScaleMode GetMode() const { return mMode; }
    // Turns a tap's weighted sum into a mean: below 1 when reducing, and 1 otherwise.
    float GetRatio() const { return mRatio; }
    // For a run of destination pixels, counted from the axis's start.
    std::span<const ScaleTap> GetTaps(int32_t first, int32_t count) const;

private:
    ScaleMode mMode = ScaleMode::kSameSize;
    float mRatio = 1;
    std::vector<ScaleTap> mTaps;
};

} // namespace Orvalo
