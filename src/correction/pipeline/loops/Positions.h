// The way from pixels of the corrected image to their places in the source, a run of them at a time. Whatever needs a
// position gets it here, so that a tile's source rectangle and its pixels agree to the last bit.
#pragma once

#include "correction/pipeline/CorrectionTerms.h"
#include "correction/pipeline/loops/InstructionSet.h"

#include <array>
#include <span>

namespace Project {

// Up to a tile's width of positions. The loops run on to the end of their last group of lanes, where they find
// leftovers: any numbers at all, whose results nobody uses.
struct PositionRun {
    static constexpr int32_t kCapacity = 128;
    using Numbers = std::array<float, kCapacity>;

    // Neighbouring pixels of a row or a column.
    void LayAlong(Orvalo::CAxis axis, Orvalo::CPoint first, int32_t length);
    void Append(Orvalo::CFloatPoint point);
    Orvalo::CFloatPoint At(int32_t index) const { return {x[index], y[index]}; }

    alignas(16) Numbers x{};
    alignas(16) Numbers y{};
    int32_t count = 0;
};

class ChannelPositions {
public:
    explicit ChannelPositions(const PixelMapping& mapping, InstructionSet set = GetBestInstructionSet())
        : mMapping(mapping), mSet(set)
    {
    }

    void Map(const PositionRun& pixels);

    // A channel without a fringe shares the very run of green.
    const PositionRun& Red() const { return mMapping.red.IsNeutral() ? mGreen : mRed; }
    const PositionRun& Green() const { return mGreen; }
    const PositionRun& Blue() const { return mMapping.blue.IsNeutral() ? mGreen : mBlue; }

private:
    void MapFringe(const Fringe& fringe, PositionRun& channel) const;

    PixelMapping mMapping;
    InstructionSet mSet;
    PositionRun mRed, mGreen, mBlue;
};

// A run of one.
ChannelPositions MapPosition(const PixelMapping& mapping, Orvalo::CFloatPoint pixel);

// Around the source positions of all channels, edges included. Positions that are not a number are left out, and
// with no others the bounds are inside out.
Orvalo::CFloatRect GetMappedBounds(const PixelMapping& mapping, std::span<const PositionRun> runs);

} // namespace Project
