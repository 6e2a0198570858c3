/*
 * Works out, for each destination pixel along one axis, which source pixels it takes and with what
 * weights. The constructor picks the mode from the two lengths, computes each tap from its index
 * alone and shifts it to source coordinates. GetTaps then hands out views of that table, which
 * last only until the axis is replaced.
 */
#include "pixels/process/ScaleAxis.h"

namespace Orvalo {
namespace {

// With weights 1 and 0 on the same pixel, a weighted sum still counts it once.
ScaleTap WholePixel(int64_t index)
{
    return {1, 0, static_cast<int32_t>(index), static_cast<int32_t>(index)};
}

float Fraction(int64_t numerator, int64_t denominator)
{
    return static_cast<float>(static_cast<double>(numerator) / static_cast<double>(denominator));
}

float Complement(float weight)
{
    return static_cast<float>(1.0 - double{weight});
}

// Positions are whole multiples of 1 / destination, so no error builds up along the axis and the last tap ends exactly
// on the last source pixel. A source pixel that two destination pixels share gives the second what the first left.
ScaleTap ReductionTap(int64_t index, int64_t destination, int64_t source)
{
    // Reducing 5 pixels to 2, tap 0 takes pixels 0 to 2 with weights 1, 1 and 0.5, and tap 1 takes
    // 2 to 4 with 0.5, 1 and 1. Each sums to 2.5, the reduction.
    const int64_t start = index * source;
    const int64_t end = start + source;
    const int64_t first = start / destination;
    // The 1 taken off keeps a tap that ends on a pixel boundary from reaching into the next pixel:
    // an end of 10 over 2 gives 4, not 5.
    const int64_t last = (end - 1) / destination;
    return {Complement(Fraction(start % destination, destination)), Fraction(end - last * destination, destination),
            static_cast<int32_t>(first), static_cast<int32_t>(last)};
}

ScaleTap EnlargementTap(int64_t index, int64_t destination, int64_t source)
{
    // Enlarging 3 pixels to 5 gives positions 0, 0.5, 1, 1.5 and 2. The destination is the longer
    // here, so with at least one source pixel the divisor is not zero.
    const double position = static_cast<double>(index * (source - 1)) / static_cast<double>(destination - 1);
    const auto left = static_cast<int32_t>(position);
    const auto fraction = static_cast<float>(position - left);
    // The last position falls exactly on the last source pixel, where a pair would reach one past
    // the end.
    if (fraction <= 0)
        return WholePixel(left);
    // A fraction just under 1 can round up to 1 when narrowed to float.
    if (fraction >= 1)
        return WholePixel(left + 1);
    return {Complement(fraction), fraction, left, left + 1};
}

} // namespace

CScaleAxis::CScaleAxis(int32_t destinationLength, int32_t sourceLength, int32_t sourceStart)
{
    if (destinationLength < sourceLength) {
        mMode = ScaleMode::kReduce;
        mRatio = Fraction(destinationLength, sourceLength);
    } else if (destinationLength > sourceLength) {
        mMode = ScaleMode::kEnlarge;
    }

    mTaps.reserve(static_cast<size_t>(destinationLength));
    for (int32_t i = 0; i < destinationLength; ++i) {
        const ScaleTap tap = mMode == ScaleMode::kReduce    ? ReductionTap(i, destinationLength, sourceLength)
                             : mMode == ScaleMode::kEnlarge ? EnlargementTap(i, destinationLength, sourceLength)
                                                            : WholePixel(i);
        mTaps.push_back({tap.w0, tap.w1, sourceStart + tap.i0, sourceStart + tap.i1});
    }
}

std::span<const ScaleTap> CScaleAxis::GetTaps(int32_t first, int32_t count) const
{
    return std::span(mTaps).subspan(static_cast<size_t>(first), static_cast<size_t>(count));
}

} // namespace Orvalo
