/*
 * Turns a run of pixels into the places in the source where their channels are sampled. Green
 * comes first: each pixel goes through the projection and then, if there is one, the lens. Red and
 * blue start from the finished green positions, so a run has to be mapped for green before its
 * fringes. The loops work on whole groups of lanes and therefore read and write beyond a run's
 * count, within the fixed capacity of its arrays. Single positions, rows and bounds all take this
 * one path, so their results agree.
 */
#include "correction/pipeline/loops/Positions.h"

#include "correction/pipeline/loops/LaneMath.h"

#include <limits>

using namespace Orvalo;

namespace Project {
namespace {

// Takes each position of a run through a formula, which works in the given precision.
template <typename Real, typename Formula>
void Transform(InstructionSet set, const PositionRun& from, PositionRun& to, const Formula& formula)
{
    // Stored has as many lanes as Number, so that a group of doubles is filled from, and put back
    // as, equally many floats.
    RunWith(set, [&from, &to, formula]<typename Set>(Set) {
        using Number = Lanes<Real, Set>;
        using Stored = Lanes<float, Set, Number::kCount>;
        // Both runs may be the same object, as when the lens works on green in place: each group
        // is loaded in full before it is stored.
        const int32_t count = to.count = from.count;
        for (int32_t i = 0; i < count; i += Number::kCount) {
            const auto [x, y] = formula(Position<Number>{Stored::Load(&from.x[i]).template To<Real>(),
                                                         Stored::Load(&from.y[i]).template To<Real>()});
            x.template To<float>().Store(&to.x[i]);
            y.template To<float>().Store(&to.y[i]);
        }
    });
}

// Without a turn, a tilt or a scale, the formula below comes to exactly this: its products and quotients give back
// their first factor, and its sums add zeros.
bool IsStraight(const Projection& p)
{
    return p.cosine == 1 && p.sine == 0 && p.perspective.x == 0 && p.perspective.y == 0 && p.scale == 1;
}

void ApplyProjection(InstructionSet set, const Projection& p, const PositionRun& from, PositionRun& to)
{
    if (IsStraight(p)) {
        return Transform<float>(set, from, to, [p]<typename Number>(const Position<Number>& pixel) {
            // Taking off the centre and adding it again can round the last bit, so this must not
            // be shortened to the pixel itself.
            return Position<Number>{(pixel.x - p.center.x) + p.center.x, (pixel.y - p.center.y) + p.center.y};
        });
    }
    Transform<float>(set, from, to, [p]<typename Number>(const Position<Number>& pixel) {
        const Number dx = pixel.x - p.center.x;
        const Number dy = pixel.y - p.center.y;
        // The divisor changes with the place in the image. With no turn, a scale of 1 and a
        // perspective.x of 0.001, a dx of 100 is divided by 1.1 and becomes about 90.9.
        const Number scale = dx * p.perspective.x + dy * p.perspective.y + p.scale;
        return Position<Number>{(dx * p.cosine - dy * p.sine) / scale + p.center.x,
                                (dx * p.sine + dy * p.cosine) / scale + p.center.y};
    });
}

// In double precision: at 16 bits, the last bit of a position can be worth several levels.
void ApplyLens(InstructionSet set, const LensMapping& lens, const PositionRun& from, PositionRun& to)
{
    const auto apply = [&](const auto& terms) {
        // The visit picks the kind of lens once for a run, so the loop inside is compiled for each
        // kind and makes no choice per pixel.
        Transform<double>(set, from, to, [terms](const auto& point) { return Map(terms, point); });
    };
    std::visit(apply, lens);
}

void ApplyFactor(InstructionSet set, float factor, CFloatPoint center, const PositionRun& from, PositionRun& to)
{
    Transform<float>(set, from, to, [=]<typename Number>(const Position<Number>& point) {
        return Position<Number>{(point.x - center.x) * factor + center.x, (point.y - center.y) * factor + center.y};
    });
}

// Passes over what is not a number.
void Widen(float& low, float& high, const PositionRun::Numbers& numbers, int32_t count)
{
    using Number = Floats<Portable>;
    // Starting from the caller's limits lets calls for several runs add up to one range.
    Number lows = low;
    Number highs = high;
    for (int32_t i = 0; i < count; i += Number::kCount) {
        // Lanes beyond the count take the first number, which is in the range anyway. With four
        // lanes and a count of 6, the second group keeps lanes 0 and 1 and replaces lanes 2 and 3.
        const Number group = Select(count - i > Ints<Portable>::Ramp(), Number::Load(&numbers[i]), Number(numbers[0]));
        lows = min(group, lows);
        highs = max(group, highs);
    }
    for (int lane = 0; lane < Number::kCount; ++lane) {
        low = std::min(low, lows[lane]);
        high = std::max(high, highs[lane]);
    }
}

} // namespace

void PositionRun::LayAlong(CAxis axis, CPoint first, int32_t length)
{
    Numbers& along = axis.IsVertical() ? y : x;
    Numbers& across = axis.IsVertical() ? x : y;
    // Every row of every tile starts here, and GCC would fill the row across one number at a time.
    using Number = Floats<Portable>;
    const Ints<Portable> start = axis.Along(first);
    const Number level = static_cast<float>(axis.Across(first));
    // Fills the arrays to their capacity, whatever the length, so that leftover lanes hold
    // ordinary numbers too. The length must not exceed the capacity.
    for (int32_t i = 0; i < kCapacity; i += Number::kCount) {
        (start + Ints<Portable>::Ramp() + i).To<float>().Store(&along[i]);
        level.Store(&across[i]);
    }
    count = length;
}

void PositionRun::Append(CFloatPoint point)
{
    // In a full run, at() throws before the count has changed.
    x.at(count) = point.x;
    y.at(count) = point.y;
    ++count;
}

void ChannelPositions::Map(const PositionRun& pixels)
{
    // Green has to be complete before the fringes, which read it.
    ApplyProjection(mSet, mMapping.projection, pixels, mGreen);
    if (mMapping.lens)
        ApplyLens(mSet, *mMapping.lens, mGreen, mGreen);
    MapFringe(mMapping.red, mRed);
    MapFringe(mMapping.blue, mBlue);
}

void ChannelPositions::MapFringe(const Fringe& fringe, PositionRun& channel) const
{
    // A fringe with neither a lens nor a factor writes nothing, and the channel keeps its old
    // numbers.
    if (fringe.lens)
        ApplyLens(mSet, *fringe.lens, mGreen, channel);
    // The factor works on the lens's result if there was a lens, and otherwise directly on green.
    // It scales the distance from the projection's centre: with a centre at 100 and a factor of
    // 1.5, 300 becomes 400.
    if (fringe.factor != 1)
        ApplyFactor(mSet, fringe.factor, mMapping.projection.center, fringe.lens ? channel : mGreen, channel);
}

ChannelPositions MapPosition(const PixelMapping& mapping, CFloatPoint pixel)
{
    PositionRun run;
    run.Append(pixel);
    ChannelPositions positions(mapping);
    positions.Map(run);
    return positions;
}

CFloatRect GetMappedBounds(const PixelMapping& mapping, std::span<const PositionRun> runs)
{
    constexpr float kInfinity = std::numeric_limits<float>::infinity();
    // Starts inside out, so that the first real position replaces every edge.
    CFloatRect bounds{kInfinity, kInfinity, -kInfinity, -kInfinity};
    const auto widen = [&bounds](const PositionRun& channel) {
        Widen(bounds.left, bounds.right, channel.x, channel.count);
        Widen(bounds.top, bounds.bottom, channel.y, channel.count);
    };

    ChannelPositions positions(mapping);
    for (const PositionRun& run : runs) {
        positions.Map(run);
        widen(positions.Green());
        if (mapping.HasFringes()) {
            widen(positions.Red());
            widen(positions.Blue());
        }
    }
    return bounds;
}

} // namespace Project
