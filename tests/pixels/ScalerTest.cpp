/*
 * Compares the scaler with a slow reference that works out, for each pair of destination and
 * source pixels, how much one gives to the other. Samples are handled as doubles, with helpers
 * converting to and from the stored form for 8, 16 and 32 bits. Further tests check the weights
 * directly, the rounding at each depth, full-scale input, and how the work is split into stages,
 * stopped and restarted.
 */
#include "PixelTesting.h"
#include "pixels/VirtualPixmap.h"
#include "pixels/kernels/PlaneKernels.h"
#include "pixels/process/PixmapScaler.h"

#include <bit>
#include <cmath>

using namespace Orvalo;
using namespace Testing;

namespace {

using Values = std::vector<double>;

// At 32 bits a sample is the bit pattern of a float; at the other depths it is the value with its
// fraction cut off. ReadValues does the reverse.
uint32_t Encode(int32_t bits, double value)
{
    return bits == 32 ? std::bit_cast<uint32_t>(static_cast<float>(value)) : static_cast<uint32_t>(value);
}

Values ReadValues(const CPixmap& pixmap)
{
    Values values;
    for (const uint32_t sample : ReadSamples(pixmap))
        values.push_back(pixmap.GetBitsPerSample() == 32 ? double{std::bit_cast<float>(sample)} : sample);
    return values;
}

Values Scale(int32_t bits, CPoint from, const Values& values, CPoint to)
{
    // The two pixmaps have different origins, one of them negative in each direction, so mixing up
    // source and destination coordinates cannot go unnoticed.
    CMemoryPixmap source(CRect::At({-3, 8}, from), bits, 1);
    CMemoryPixmap destination(CRect::At({20, -1}, to), bits, 1);
    // The painter is called once per sample and takes the next value each time. There must be as
    // many values as source pixels, in the order in which the samples are visited.
    PaintSamples(source, [&, next = values.begin()](CPoint, int32_t) mutable { return Encode(bits, *next++); });
    ScalePixmap(destination, source, destination.GetBounds(), source.GetBounds());
    return ReadValues(destination);
}

// How much of destination pixel `d` comes from source pixel `s`, by plain geometry.
double Share(int32_t d, int32_t s, double to, double from)
{
    // When enlarging, the first and last pixels of both sides coincide and the weight falls off
    // with distance. From 2 to 4, destination pixel 1 lies at 1/3, so it takes 2/3 of source 0 and
    // 1/3 of source 1. The divisor cannot be zero, as the larger size is at least 2.
    if (to > from)
        return std::max(0.0, 1 - std::abs(d * (from - 1) / (to - 1) - s));
    // When shrinking, the share is the overlap of the two pixels measured in destination pixels.
    // From 3 to 2, pixel 0 takes 2/3 of source 0 and 1/3 of source 1. Equal sizes give 1 for the
    // same pixel and 0 elsewhere.
    return std::max(0.0, std::min<double>(d + 1, (s + 1) * to / from) - std::max<double>(d, s * to / from));
}

// Scales each row, and returns them as columns.
Values ScaleAndTranspose(const Values& rows, int32_t from, int32_t to)
{
    // The output is stored column by column, so a second call scales the other axis and also turns
    // the picture the right way round again.
    const size_t rowCount = rows.size() / from;
    Values columns(rowCount * to);
    for (int32_t d = 0; d < to; ++d) {
        for (int32_t s = 0; s < from; ++s) {
            const double share = Share(d, s, to, from);
            for (size_t row = 0; share > 0 && row < rowCount; ++row)
                columns[d * rowCount + row] += share * rows[row * from + s];
        }
    }
    return columns;
}

using Scaler = HeapTest;

} // namespace

TEST(ScaleAxis, WeighsSourcePixelsByAreaOrDistance)
{
    constexpr float kThird = 1.0f / 3;
    // A tap holds the weights of its first and last source pixels, then their indices. When
    // shrinking, pixels between them count in full and the sum is not brought to 1: from 10 to 3,
    // the middle tap takes 2/3 of pixel 3, all of 4 and 5, and 2/3 of 6, in total 10/3. When
    // enlarging, the two weights add up to 1, and at the last pixel both indices are the same, so
    // none lies beyond the source.
    const struct {
        int32_t from;
        std::vector<ScaleTap> taps;
    } cases[] = {
        {3, {{1, 0.5, 0, 1}, {0.5, 1, 1, 2}}},
        {10, {{1, kThird, 0, 3}, {2 * kThird, 2 * kThird, 3, 6}, {kThird, 1, 6, 9}}},
        {4, {{1, 1, 0, 1}, {1, 1, 2, 3}}},
        {5, {{1, 1, 0, 4}}},
        {2, {{1, 0, 0, 0}, {2 * kThird, kThird, 0, 1}, {kThird, 2 * kThird, 0, 1}, {1, 0, 1, 1}}},
        {3, {{1, 0, 0, 0}, {0.5, 0.5, 0, 1}, {1, 0, 1, 1}, {0.5, 0.5, 1, 2}, {1, 0, 2, 2}}},
    };
    for (const auto& c : cases) {
        const auto to = static_cast<int32_t>(c.taps.size());
        SCOPED_TRACE(testing::Message() << c.from << " to " << to);
        // The third argument is where the source starts. It is added to every index, as the
        // comparison below expects.
        const CScaleAxis axis(to, c.from, 100);
        for (size_t i = 0; const ScaleTap& tap : axis.GetTaps(0, to)) {
            const ScaleTap& expected = c.taps[i++];
            EXPECT_THAT(tap, testing::FieldsAre(testing::FloatEq(expected.w0), testing::FloatEq(expected.w1),
                                                100 + expected.i0, 100 + expected.i1));
        }
    }
}

TEST_F(Scaler, RoundsIntegersAndKeepsTheFractionsOfFloats)
{
    // The rounded values apply to 8 and 16 bits, the exact ones to floats. Halves go up: 2.5
    // becomes 3.
    const struct {
        CPoint from, to;
        Values source, rounded, exact;
    } cases[] = {
        {{3, 1}, {2, 1}, {10, 20, 30}, {13, 27}, {40.0 / 3, 80.0 / 3}},
        {{1, 3}, {1, 2}, {10, 20, 30}, {13, 27}, {40.0 / 3, 80.0 / 3}},
        {{2, 1}, {4, 1}, {0, 100}, {0, 33, 67, 100}, {0, 100.0 / 3, 200.0 / 3, 100}},
        {{1, 2}, {1, 3}, {0, 5}, {0, 3, 5}, {0, 2.5, 5}},
        {{1, 1}, {2, 2}, {9}, {9, 9, 9, 9}, {9, 9, 9, 9}},
        // The first row's half is rounded up before the rows are averaged.
        {{2, 2}, {1, 1}, {0, 1, 0, 0}, {1}, {0.25}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Scale(8, c.from, c.source, c.to), c.rounded);
        EXPECT_EQ(Scale(16, c.from, c.source, c.to), c.rounded);
        EXPECT_THAT(Scale(32, c.from, c.source, c.to), testing::Pointwise(testing::DoubleNear(1e-5), c.exact));
    }
}

TEST_F(Scaler, KeepsFullScaleFlat)
{
    for (const CPoint to : {CPoint{7, 3}, CPoint{61, 45}}) {
        // A flat picture at the highest value shows any error in the sum of the weights, whether
        // it falls one short or goes over the top. One size shrinks both axes, the other enlarges
        // both.
        EXPECT_THAT(Scale(8, {53, 31}, Values(53 * 31, 255), to), testing::Each(255));
        EXPECT_THAT(Scale(16, {53, 31}, Values(53 * 31, 65535), to), testing::Each(65535));
    }
}

TEST_F(Scaler, FollowsThePlainGeometryAcrossTilesInAllNineModes)
{
    constexpr CPoint kFrom{290, 150};
    for (const int32_t bits : kDepths) {
        const uint32_t levels = bits == 16 ? 65536 : 256;
        CVirtualPixmap source(bits, kFrom, 2, TileSize::kSquare64);
        source.SetOrigin({-40, 9});
        PaintSamples(source, [&](CPoint pixel, int32_t plane) { return Encode(bits, NoiseAt(pixel, plane) % levels); });
        const Values both = ReadValues(source);
        // Planes are read one after another, so the second starts after width times height values.
        // Only this plane is scaled below.
        const Values secondPlane(both.begin() + kFrom.x * kFrom.y, both.end());

        // Each axis is made smaller, kept and made larger, which gives the nine combinations.
        for (const int32_t width : {131, 290, 333}) {
            for (const int32_t height : {41, 150, 170}) {
                CVirtualPixmap destination(bits, {width, height}, 1);
                destination.SetOrigin({5, -60});
                ScalePixmap(destination, source, destination.GetBounds(), source.GetBounds(), {}, {1, 1});

                const Values actual = ReadValues(destination);
                const Values expected =
                    ScaleAndTranspose(ScaleAndTranspose(secondPlane, kFrom.x, width), kFrom.y, height);
                double worst = 0;
                for (size_t i = 0; i < actual.size(); ++i)
                    worst = std::max(worst, std::abs(actual[i] - expected[i]));
                // For integers, each axis that changes size rounds once and may add an error of
                // 0.5; an unchanged axis adds none. So 131 x 150 at 8 bits may differ by 0.51,
                // where the 0.01 allows for the precision of the weights.
                const int roundings = bits == 32 ? 0 : (width != kFrom.x) + (height != kFrom.y);
                EXPECT_LE(worst, 0.5 * roundings + 0.01) << bits << " bits, " << width << " x " << height;
            }
        }
    }
}

TEST_F(Scaler, SplitsATileByTheStrengthOfTheReduction)
{
    const CMemoryPixmap source(8, {1000, 6}, 1);
    // In these cases the split is the reduction taken up to a power of two, at most 128. 1000 to
    // 499 is slightly more than 2 and gives 4, 1000 to 1 is held at 128, and enlarging gives 1.
    const struct {
        CPoint to, split;
    } cases[] = {{{10, 3}, {128, 2}}, {{1, 2}, {128, 4}}, {{499, 6}, {4, 1}}, {{1001, 7}, {1, 1}}};
    for (const auto& c : cases) {
        CMemoryPixmap destination(8, c.to, 1);
        const CPixmapScaler scaler(destination, source, destination.GetBounds(), source.GetBounds());
        EXPECT_EQ(scaler.GetSplit(), c.split);
        EXPECT_EQ(scaler.GetStageCount(), static_cast<uint32_t>(c.split.x * c.split.y));
    }
}

TEST_F(Scaler, StartsAgainWithEachRectangleAndDoesNothingOutsideItsPixmaps)
{
    CMemoryPixmap source(8, {400, 1}, 1);
    CMemoryPixmap destination(8, {200, 1}, 1);
    FillPixmapAll(source, 7);
    destination.Erase();

    CPixmapScaler scaler(destination, source, destination.GetBounds(), source.GetBounds());
    uint32_t work = 0;
    EXPECT_FALSE(scaler.FinishAll(work, [](uint32_t) { return false; }));
    // Halving the width splits each tile in two, so the first unit fills columns 0 to 63 and stops
    // there. Column 64 still holds the erased 0.
    EXPECT_EQ(ReadSamples(destination, {63, 0, 65, 1}), (Samples{7, 0}));

    scaler.SetWholePixmaps(destination, source);
    // The unit already done is forgotten: two tiles of two stages make 4 again.
    EXPECT_EQ(scaler.GetRemaining(), 4u);
    // One column beyond the destination is enough to leave no work at all; the rectangle is not
    // clipped.
    scaler.SetRects({0, 0, 201, 1}, source.GetBounds());
    EXPECT_EQ(scaler.GetTotal(), 0u);
    scaler.ClearPixmaps();
    scaler.SetRects(destination.GetBounds(), source.GetBounds());
    EXPECT_EQ(scaler.GetTotal(), 0u);
}
