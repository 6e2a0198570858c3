/*
 * Scales a rectangle plane by plane, building each destination row from the source rows that its
 * vertical tap names. GetScaledRow supplies those rows already scaled across, from a store of two
 * where it can, and they are then averaged, copied or interpolated. The entry points differ only
 * in the sample type that they choose for the shared templates.
 */
#include "pixels/process/ScaleKernels.h"

#include <array>
#include <type_traits>
#include <utility>

namespace Orvalo {
namespace {

// Integers round to the nearest; floating-point samples keep their fractions.
template <typename Sample>
Sample ToSample(double value)
{
    // The cast truncates, so adding a half rounds these unsigned samples: 127.4 becomes 127 and
    // 127.5 becomes 128.
    return static_cast<Sample>(std::is_integral_v<Sample> ? value + 0.5 : value);
}

// Along a row, floating-point samples are weighted in their own precision.
template <typename Sample>
auto Weighted(float weight, Sample sample)
{
    using Real = std::conditional_t<std::is_integral_v<Sample>, double, float>;
    return static_cast<Real>(weight) * static_cast<Real>(sample);
}

template <typename Sample>
void ReduceRow(std::span<Sample> row, const Sample* source, const ScalePass& across)
{
    // Taps hold source coordinates while the pointer stands at the first tap's pixel, so this is
    // subtracted from each index. The run of taps must not be empty.
    const int32_t origin = across.taps.front().i0;
    std::ranges::transform(across.taps, row.begin(), [&](const ScaleTap& tap) {
        const Sample* first = source + (tap.i0 - origin);
        const Sample* last = source + (tap.i1 - origin);
        // A reducing tap always spans at least two pixels, so its two ends are never the same
        // pixel counted twice. Samples 10, 20 and 30 with weights 1, 1 and 0.5 sum to 45, and a
        // ratio of 0.4 makes that 18.
        double sum = Weighted(tap.w0, *first);
        for (const Sample* between = first + 1; between < last; ++between)
            sum += *between;
        sum += Weighted(tap.w1, *last);
        return ToSample<Sample>(sum * across.ratio);
    });
}

template <typename Sample>
void EnlargeRow(std::span<Sample> row, const Sample* source, const ScalePass& across)
{
    const int32_t origin = across.taps.front().i0;
    std::ranges::transform(across.taps, row.begin(), [&](const ScaleTap& tap) {
        const Sample* pair = source + (tap.i0 - origin);
        // A tap on a single pixel is copied without touching the next sample, which may lie beyond
        // the source row.
        return tap.i0 == tap.i1 ? pair[0] : ToSample<Sample>(Weighted(tap.w1, pair[1]) + Weighted(tap.w0, pair[0]));
    });
}

template <typename Sample>
class PlaneScaler {
public:
    PlaneScaler(const CPixAccess& source, const ScalePass& across, const ScalePass& down)
        : mSource(source),
          mAcross(across),
          mDown(down),
          mWidth(across.taps.size()),
          mSums(mWidth),
          mRowStore(kKeptRows * mWidth)
    {
    }

    void Scale(const CPixAccess& destination, int32_t plane)
    {
        mPlane = plane;
        // Kept rows are known by number alone, so without this a new plane would be given rows of
        // the previous one.
        mKeptRowNumbers.fill(kNoRow);
        int32_t y = 0;
        for (const ScaleTap& tap : mDown.taps) {
            const std::span<Sample> row = destination.GetRow<Sample>(plane, y++);
            // Outside a reduction, a row is copied when its tap names one source row, or when w0
            // has rounded to 1 and the lower row would add next to nothing.
            if (mDown.mode == ScaleMode::kReduce)
                AverageRows(row, tap);
            else if (tap.i0 == tap.i1 || tap.w0 >= 1)
                std::copy_n(GetScaledRow(tap.i0), mWidth, row.begin());
            else
                InterpolateRows(row, tap);
        }
    }

private:
    // Taps only move down, and never go back by more than one row.
    static constexpr size_t kKeptRows = 2;
    // Row numbers count up from 0, so this matches none of them.
    static constexpr int32_t kNoRow = -1;

    const Sample* GetScaledRow(int32_t sourceY)
    {
        // Counted from the first tap's row, which is row 0 of the source access.
        const int32_t number = sourceY - mDown.taps.front().i0;
        const Sample* source = mSource.GetRow<Sample>(mPlane, number).data();
        // A row that needs no scaling across is read in place and bypasses the store.
        if (mAcross.mode == ScaleMode::kSameSize)
            return source;

        // Even and odd rows have a slot each. After rows 4 and 5, a tap on 5 and 6 finds 5 still
        // there and overwrites only 4. When reducing, the row that two taps share is likewise
        // scaled once.
        const size_t slot = static_cast<size_t>(number) % kKeptRows;
        const std::span<Sample> row = std::span(mRowStore).subspan(slot * mWidth, mWidth);
        if (std::exchange(mKeptRowNumbers[slot], number) != number)
            (mAcross.mode == ScaleMode::kReduce ? ReduceRow<Sample> : EnlargeRow<Sample>)(row, source, mAcross);
        return row.data();
    }

    void AverageRows(std::span<Sample> row, const ScaleTap& tap)
    {
        // Each row is added before the next is fetched, since every second fetch reuses the same
        // slot. The sums stay in double, so the vertical step rounds once, at the end.
        std::ranges::fill(mSums, 0.0);
        Accumulate(GetScaledRow(tap.i0), tap.w0);
        for (int32_t y = tap.i0 + 1; y < tap.i1; ++y)
            Accumulate(GetScaledRow(y), 1);
        Accumulate(GetScaledRow(tap.i1), tap.w1);
        const double ratio = mDown.ratio;
        std::ranges::transform(mSums, row.begin(), [ratio](double sum) { return ToSample<Sample>(ratio * sum); });
    }

    void Accumulate(const Sample* row, double weight)
    {
        for (double& sum : mSums)
            sum += weight * *row++;
    }

    void InterpolateRows(std::span<Sample> row, const ScaleTap& tap)
    {
        // An interpolating tap names two neighbouring rows, which fall into different slots, so
        // fetching the lower leaves the upper intact.
        const Sample* upper = GetScaledRow(tap.i0);
        const Sample* lower = GetScaledRow(tap.i1);
        const double w0 = tap.w0;
        const double w1 = tap.w1;
        for (Sample& sample : row)
            sample = ToSample<Sample>(w0 * *upper++ + w1 * *lower++);
    }

    // The scaler refers to its source and passes without copying them, so it must not outlive the
    // call that supplied them.
    const CPixAccess& mSource;
    const ScalePass& mAcross;
    const ScalePass& mDown;
    // Declared ahead of mSums and mRowStore because members are initialised in this order and both
    // take their size from it.
    const size_t mWidth;

    int32_t mPlane = 0;
    std::vector<double> mSums;
    std::vector<Sample> mRowStore;
    std::array<int32_t, kKeptRows> mKeptRowNumbers{};
};

template <typename Sample>
void ScalePlanes(const CPixAccess& destination, const CPixAccess& source, const ScalePass& across,
                 const ScalePass& down)
{
    // One scaler serves all planes, so its buffers are allocated once. The destination sets the
    // number of planes, and the source must have at least as many.
    PlaneScaler<Sample> scaler(source, across, down);
    for (int32_t plane = 0; plane < destination.GetPlaneCount(); ++plane)
        scaler.Scale(destination, plane);
}

} // namespace

void ScaleRect8(const CPixAccess& destination, const CPixAccess& source, const ScalePass& across, const ScalePass& down)
{
    ScalePlanes<uint8_t>(destination, source, across, down);
}

void ScaleRect16(const CPixAccess& destination, const CPixAccess& source, const ScalePass& across,
                 const ScalePass& down)
{
    ScalePlanes<uint16_t>(destination, source, across, down);
}

void ScaleRectFloat(const CPixAccess& destination, const CPixAccess& source, const ScalePass& across,
                    const ScalePass& down)
{
    ScalePlanes<float>(destination, source, across, down);
}

} // namespace Orvalo
