/*
 * Checks the loops that work out source positions and resample pixels against stricter references:
 * the portable path, the formula written out in full, and double-precision versions of the lens
 * and gain formulas. The tests work on synthetic pixmaps and hand-written terms, with no hub or
 * settings involved. Resampled runs the whole loop for one tile and returns its samples, while the
 * position tests call the mapping directly. Where two paths must agree to the bit the comparison
 * is exact; elsewhere the tolerance is derived from float or level precision.
 */
#include "correction/pipeline/loops/Positions.h"
#include "correction/pipeline/loops/Resample.h"
#include "pixels/MemoryPixmap.h"
#include "pixels/kernels/PlaneKernels.h"
#include "support/PixmapSamples.h"

#include <gmock/gmock.h>

#include <numeric>

using namespace Orvalo;
using namespace Project;
using namespace Testing;

namespace {

// One pixel wider on each side than the 141 by 90 area that the tiles below cover, so that
// interpolation at the picture's edge has neighbours to read.
constexpr CRect kWindow{-1, -1, 142, 91};
constexpr FrameTerms kFrame{70.3, 44.6, 1 / 90.0, 1 / 91.0};
constexpr RadialMapping kRadial{kFrame, 1.01, -0.2, 0.05, 0.01};
constexpr TangentialMapping kTangential{kRadial, 0.01, -0.02, -1.8, 0.91};
constexpr FisheyeMapping kFisheye{70, 45, 20, 21, 1 / 20.5, 1.02, -0.05, 0.004};
constexpr VignetteTerms kVignette{kFrame, 0.9, 0.3, -0.1, -3, 1 / 2.2, 2.5, 2.2, 0.85};

// The projection holds the cosine and sine rather than the angle, so a turn of 0 gives exactly 1
// and 0.
Projection Turned(float radians, float scale = 1, CFloatPoint perspective = {})
{
    return {{70, 45}, std::cos(radians), std::sin(radians), perspective, scale};
}

// The result pixmap has the tile's own bounds, so the samples come back for that tile alone. The
// source has to match the format in depth and plane count, since both pixmaps are handed over as
// raw access.
Samples Resampled(const CMemoryPixmap& source, const CorrectionTerms& terms, const PixelFormat& format,
                  const CRect& tile, InstructionSet set = GetBestInstructionSet())
{
    const CMemoryPixmap result(tile, format.bitsPerSample, format.GetResultPlaneCount());
    Resample({terms, {}, source.GetAccess(), result.GetAccess(), set}, format);
    return ReadSamples(result);
}

TEST(Loops, TheVectorPathGivesExactlyThePixelsOfThePortableOne)
{
    // Asking for the AVX2 loop on a processor without it would execute instructions it does not
    // have, so the test has to stop here.
    if (GetBestInstructionSet() != InstructionSet::kAvx2)
        GTEST_SKIP() << "this processor has no AVX2";

    const Fringe red{RadialMapping{kFrame, 1.01, 0.01}, 1.002f};
    // The cases combine the mappings, fringes, vignettes and fill types so that each kind of loop
    // is entered. In the last one the perspective terms at pixel (0, 0) sum to -70 * 0.01 - 45 *
    // 0.0125 = -1.2625, which outweighs the constant term, so the divisor changes sign inside the
    // tile and both paths must treat the far side alike.
    const CorrectionTerms cases[] = {
        {{Turned(0)}},
        {{Turned(0.05f), kRadial}, {}, FillType::kWhite},
        {{Turned(3), kTangential, red, {kTangential}}, Vignette{kVignette, ManualVignette::kNone}},
        {{Turned(0), kFisheye, {}, {{}, 0.998f}}, Vignette{kVignette, ManualVignette::kDarken}, FillType::kBlack},
        {{Turned(0, 0.47f)}, Vignette{kVignette, ManualVignette::kBrighten}, FillType::kEdgeExtension},
        {{Turned(0, 0.5f, {0.01f, 0.0125f}), kRadial}, {}, FillType::kEdgeExtension}, // The horizon is in view.
    };
    // The three bits of the variant choose planes, depth and the format's last flag: 3 is three
    // planes of 16 bits without the flag, 5 is three planes of 8 bits with it.
    for (int variant = 0; variant < 8; ++variant) {
        const PixelFormat format{variant & 1 ? 3 : 1, variant & 2 ? 16 : 8, (variant & 4) != 0};
        CMemoryPixmap source(kWindow, format.bitsPerSample, format.GetResultPlaneCount());
        PaintSamples(source, [&](CPoint pixel, int32_t plane) {
            // The modulus is one above full scale so that full scale itself occurs among the
            // samples.
            return NoiseAt(pixel, plane) % (GetFullScale(format.bitsPerSample) + 1);
        });
        for (const CorrectionTerms& terms : cases) {
            // The second tile is 13 pixels wide, which is no multiple of the 8 floats in an AVX2
            // register, so the leftover pixels at the end of a row are compared too.
            for (const CRect& tile : {CRect{0, 0, 128, 90}, CRect{128, 0, 141, 90}}) {
                EXPECT_TRUE(Resampled(source, terms, format, tile, InstructionSet::kAvx2) ==
                            Resampled(source, terms, format, tile, InstructionSet::kPortable))
                    << "format " << variant << ", case " << &terms - cases;
            }
        }
    }
}

// Leaving out the multiplications by 0 and 1 is allowed for an unturned projection, but
// subtracting the centre and adding it back is not the same as returning the pixel, because both
// steps round. Hence the exact comparison.
TEST(Loops, AStraightProjectionGivesTheBitsOfTheWholeFormula)
{
    // Centres whose sums and differences with a pixel's place round.
    for (const CFloatPoint center :
         {CFloatPoint{70, 45}, CFloatPoint{3000.37f, 1999.91f}, CFloatPoint{0.1f, -7.3e-5f}}) {
        const Projection straight{center};
        for (const CPoint pixel : {CPoint{0, 0}, CPoint{1, 6001}, CPoint{4095, 17}, CPoint{-3, 12345}}) {
            const float x = static_cast<float>(pixel.x) - center.x;
            const float y = static_cast<float>(pixel.y) - center.y;
            const float scale = x * 0.0f + y * 0.0f + 1.0f;
            const CFloatPoint expected{(x * 1.0f - y * 0.0f) / scale + center.x,
                                       (x * 0.0f + y * 1.0f) / scale + center.y};
            for (const InstructionSet set : {InstructionSet::kPortable, GetBestInstructionSet()}) {
                // A run of a single pixel is enough here. It has to be laid before Map, which
                // takes its pixels from it.
                PositionRun run;
                run.LayAlong(CAxis::Horizontal(), pixel, 1);
                ChannelPositions positions({straight}, set);
                positions.Map(run);
                EXPECT_EQ(positions.Green().At(0), expected) << pixel.x << ", " << pixel.y;
            }
        }
    }
}

TEST(Loops, TheFisheyeIsAsExactAsWithTheLibrarysArcTangent)
{
    // Out to 86 degrees, in an image large enough for the last bit of a float to be a two-thousandth of a pixel.
    constexpr FisheyeMapping kWide{3000, 2000, 2400, 2400, 1 / 240.0, 1.02, -0.05, 0.004};
    // The sweep starts on the centre itself, where the radius is zero, and ends near 3600 / 240 =
    // 15, whose arc tangent is 86.2 degrees. ASSERT_FLOAT_EQ accepts four units in the last place,
    // about 0.002 pixels between 4096 and 8192.
    for (float x = 3000; x < 6600; x += 1.25f) {
        const auto expected = Map<double>(kWide, {x, 2000});
        ASSERT_FLOAT_EQ(MapPosition({{}, kWide}, {x, 2000}).Green().x[0], static_cast<float>(expected.x)) << x;
    }
}

TEST(Loops, TheGainIsAsExactAsWithTheLibrarysPowerAndItsDitherIsFair)
{
    constexpr PixelFormat kGray16{1, 16};
    constexpr CRect kTile{0, 0, 128, 90};
    // The errors are taken against the unclipped product, so this level must stay low enough that
    // no gain below lifts it past full scale.
    constexpr int32_t kLevel = 9000;
    CMemoryPixmap source(kWindow, 16, 1);
    FillPixmapAll(source, kLevel);

    const std::pair<ManualVignette, double (*)(const VignetteTerms&, double)> gains[] = {
        {ManualVignette::kNone, ProfileGain},
        {ManualVignette::kBrighten, BrighteningGain},
        {ManualVignette::kDarken, DarkeningGain},
    };
    // The default mapping moves nothing and the source is flat, so any departure from the level
    // comes from the gain and its dither.
    for (const auto& [manual, gain] : gains) {
        const Samples samples = Resampled(source, {{}, Vignette{kVignette, manual}}, kGray16, kTile);
        std::vector<double> errors;
        for (int32_t i = 0; i < std::ssize(samples); ++i) {
            // The division is done in integers before the conversion, which turns a sample's index
            // into its column and row: index 130 in a tile 128 wide is pixel (2, 1).
            const Position<double> at{double(i % kTile.Width()), double(i / kTile.Width())};
            errors.push_back(samples[i] - kLevel * gain(kVignette, RayThrough(kFrame, at).radiusSquared));
        }
        // Dither may pick the level on either side of the exact value, which is less than one
        // level away; the other 0.05 is left for the approximated gain. The mean over 128 * 90 =
        // 11520 samples then shows whether it picks both sides evenly.
        EXPECT_THAT(errors, testing::Each(testing::DoubleNear(0, 1.05)));
        // Truncation alone would lose half a level.
        EXPECT_NEAR(std::reduce(errors.begin(), errors.end()) / errors.size(), 0, 0.02);
    }
}

} // namespace
