/*
 * Checks how settings become correction terms and how the result stage uses them: choice of lens
 * models, limits of the sliders, source rectangles, automatic scale and the distortion drag. Many
 * tests never render; they set up the result from the settings and ask where a point comes from in
 * the source. Settings take effect only when SetupFromSettings runs, which the fixture's helper
 * does at each call. Expected numbers follow from simple geometry.
 */
#include "PipelineTest.h"

#include "correction/pipeline/AutoScale.h"
#include "support/LensFixtures.h"

using namespace Orvalo;
using namespace Project;
using namespace Testing;

namespace {

// Every ordered comparison with it is false, so a range check written the wrong way round would
// let it through.
constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();

class Result : public PipelineTest {
protected:
    // Reads the settings anew at each call, so a test may change them and ask again without making
    // another hub. The hub itself takes its bounds and format when it is made.
    PResult& SetUpResult()
    {
        Hub().GetResult().SetupFromSettings();
        return Hub().GetResult();
    }

    CorrectionTerms Terms() { return DeriveTerms(settings, {}, run.bounds.Size(), run.format); }

    // In the source, of a point counted from the middle.
    float SourceRadiusOf(CFloatPoint point)
    {
        // MapPoint works in image coordinates, so the middle is added before and taken off after.
        // The radius is then unaffected by rotation, which lets tests compare distances alone.
        const CFloatPoint middle = ConvertPointToFloat(run.bounds.Center());
        const CFloatPoint mapped = SetUpResult().MapPoint(point + middle) - middle;
        return std::hypot(mapped.x, mapped.y);
    }
};

TEST_F(Result, TheSwitchesChooseAmongTheProfilesModels)
{
    // The focal length is the longer side, so at the right edge r^2 is 1/4, and k1 moves that pixel by 37.5 k1.
    settings.profile = RecordAt({24, 4, 3}, -0.16f);
    settings.profile.chromaticGreenModel = ModelWith(-0.08f);
    settings.profile.chromaticRedGreenModel = ModelWith(0.04f);
    settings.profile.chromaticBlueGreenModel = ModelWith(-0.04f);
    const struct {
        bool geometric, chromatic;
        int32_t colorPlanes;
        float green, red;
    } cases[] = {
        {true, true, 3, 297, 298.412f}, {true, false, 3, 294, 294},  {true, true, 1, 294, 294},
        {false, true, 3, 300, 301.5f},  {false, false, 3, 300, 300},
    };
    for (const auto& c : cases) {
        settings.autoGeometric = c.geometric;
        settings.autoChromatic = c.chromatic;
        run.format.colorPlanes = c.colorPlanes;
        NewHub();
        const auto points = SetUpResult().MapPixel({300, 100});
        EXPECT_NEAR(points.green.x, c.green, 0.001) << &c - cases;
        EXPECT_NEAR(points.red.x, c.red, 0.001) << &c - cases;
        EXPECT_NEAR(points.blue.x, 2 * c.green - c.red, 0.001) << &c - cases;
    }
}

TEST_F(Result, SlidersOutOfRangeCountAsZero)
{
    settings.aberrationRedCyan = 100;
    settings.aberrationGreenMagenta = kNaN;
    settings.aberrationBlueYellow = -101;
    settings.vignetteAmount = 101;
    // The full slider value of 100 changes the channel's size by 0.2 percent. Blue gets one value
    // that is no number and one just past the limit, and both must leave it neutral.
    EXPECT_FLOAT_EQ(Terms().mapping.red.factor, 1.002f);
    EXPECT_TRUE(Terms().mapping.blue.IsNeutral());
    EXPECT_FALSE(Terms().vignette);

    settings.vignetteAmount = -100;
    // The falloff runs from 1 at midpoint 0 to 5 at 100, so 50 gives 3. The midpoints 150 and -50
    // count as 0 and give 1.
    for (const auto& [midpoint, falloff] : {std::pair{50, 3}, {100, 5}, {150, 1}, {-50, 1}}) {
        settings.vignetteMidpoint = midpoint;
        EXPECT_EQ(Terms().vignette->terms.falloff, falloff) << midpoint;
        EXPECT_EQ(Terms().vignette->terms.strength, 3);
    }
}

TEST_F(Result, ATilesSourceRectangleAlwaysTouchesTheImage)
{
    const CRect tile{0, 0, 128, 128};
    const struct {
        float scale;
        CRect tile, source;
    } cases[] = {
        {100, tile, {-1, -1, 129, 129}},
        {200, tile, {74, 49, 141, 116}},
        {50, {256, 0, 300, 40}, {298, -1, 301, 2}},
        {1e-30f, {256, 128, 300, 200}, {298, 198, 301, 201}},
        {0, {0, 0, 300, 200}, {-1, -1, 301, 201}},
        {kNaN, tile, {-1, -1, 2, 2}},
    };
    for (const auto& c : cases) {
        settings.imageScale = c.scale;
        EXPECT_EQ(SetUpResult().GetSourceRect(c.tile), c.source) << c.scale;
    }
}

TEST_F(Result, APositionThatIsNoNumberIsUncoveredOrTakesTheFirstPixel)
{
    run.format.colorPlanes = 1;
    // An angle that is no number spoils every mapped position, so the whole picture depends on how
    // the loop treats such a position. The fill type 77 leaves the samples at zero.
    settings.rotationAngle = kNaN;
    settings.fillType = FillType::kWhite;
    EXPECT_THAT(Render(), testing::Each(255));
    settings.fillType = FillType{77};
    EXPECT_THAT(Render(), testing::Each(0));

    // Only pixel (0, 0) has the value 99, so the output shows that edge extension took exactly
    // that one.
    run.sampleAt = [](CPoint pixel, int32_t) { return pixel == CPoint{} ? 99u : 1u; };
    settings.fillType = FillType::kEdgeExtension;
    EXPECT_THAT(Render(), testing::Each(99));
}

TEST_F(Result, ATileWaitsForItsSourceUnlessForced)
{
    PResult& result = Hub().GetResult();
    // The tile needs source pixels up to column 129, past the first source tile. Without force the
    // call leaves the tile at stage 0; with force it finishes the tile in one call, and the next
    // call finds nothing to do.
    EXPECT_EQ(result.ProcessTile({0, 0}, false), 2u);
    EXPECT_EQ(result.GetStage({0, 0}), 0u);
    EXPECT_EQ(result.ProcessTile({0, 0}, true), 3 * 2 + 1u);
    EXPECT_EQ(result.ProcessTile({0, 0}, true), 0u);
}

TEST_F(Result, TheAutomaticScaleJustFillsTheFrame)
{
    const struct {
        CPoint size;
        float degrees, k, scale;
    } cases[] = {
        {{1000, 1000}, 0, 1, 1},
        {{1000, 1000}, 45, 1, 1.42f},
        {{3000, 2000}, 5, 1, 1.13f},    // cos 5 + 1.5 sin 5 = 1.127
        {{3000, 1000}, 90, 1, 1},       // 3 would be too much.
        {{1000, 1000}, 0, 1.2f, 1.13f}, // An edge's middle must come from 0.707 = 1.2 r - 0.2 r^3: 0.707 / r = 1.12
        {{0, 0}, 45, 1, 1},
    };
    for (const auto& c : cases) {
        settings.rotationAngle = c.degrees;
        // The mapped radius is k r + (1 - k) r^3, which is 1 at r = 1 for any k, so the corners
        // stay where they are.
        settings.distortCoefficient = {0, 1 - c.k, 0, c.k};
        run.bounds = CRect::FromSize(c.size);
        EXPECT_FLOAT_EQ(ComputeAutoScale(Terms().mapping, c.size, ScaleRounding::kSparePercent), c.scale) << &c - cases;
    }

    // A lens that leaves a margin of the source unused is scaled down, and one centred on the edge is left alone.
    run.bounds = {0, 0, 1000, 1000};
    settings.rotationAngle = 0;
    // Each radius now comes from 0.8 of itself, so the outer fifth of the source is unused until
    // the picture is scaled to 0.8.
    settings.distortCoefficient = {0, 0, 0, 0.8f};
    PixelMapping mapping = Terms().mapping;
    EXPECT_NEAR(ComputeAutoScale(mapping, run.bounds.Size(), ScaleRounding::kNone), 0.8, 0.004);
    mapping.projection.center.x = 0;
    EXPECT_EQ(ComputeAutoScale(mapping, run.bounds.Size(), ScaleRounding::kNone), 1);
}

TEST_F(Result, TheAutomaticScaleFollowsTheSettingsAndMultipliesTheUsers)
{
    run.bounds = {0, 0, 1000, 1000};
    settings.autoScale = true;
    settings.rotationAngle = 45;
    // A turn of 45 degrees needs 1.4142, which becomes 1.42, and 142 / 1.42 = 100. The user's 50
    // percent doubles that distance, and without the turn only the user's scale is left: 142 / 0.5
    // = 284.
    EXPECT_NEAR(SourceRadiusOf({142, 0}), 100, 0.001);
    settings.imageScale = 50;
    EXPECT_NEAR(SourceRadiusOf({142, 0}), 200, 0.001);
    settings.rotationAngle = 0;
    EXPECT_NEAR(SourceRadiusOf({142, 0}), 284, 0.001);
}

TEST_F(Result, TheDistortionsCoefficientsFollowItsAmount)
{
    // Positive amounts add a hundredth each to k, while negative ones take off 0.0098, so -100
    // leaves 0.02 rather than 0. An amount past the limit gives the neutral 1, and the first and
    // third coefficients are left as they were.
    for (const auto& [amount, k] : {std::pair{-50.f, 0.51f}, {30.f, 1.3f}, {-100.f, 0.02f}, {150.f, 1.f}}) {
        settings.distortCoefficient = {7, 7, 7, 7};
        settings.distortAmount = amount;
        PResult::AmountToCoefficients(settings);
        EXPECT_THAT(settings.distortCoefficient, testing::Pointwise(testing::FloatNear(1e-6), {7.f, 1 - k, 7.f, k}));
    }
}

TEST_F(Result, ADragSolvesForTheAmountUnlessThatIsOutOfRange)
{
    // The corner is 500 from the centre, so a drag from 250 to 200 asks for 0.4 k + 0.064 (1 - k) = 0.5.
    run.bounds = {-30, 50, 770, 650};
    const struct {
        CFloatPoint to;
        float amount;
    } cases[] = {
        {{0, 200}, 29.762f}, {{-300, 0}, -26.573f}, {{50, 0}, 5}, {{0, 0}, 5}, {{400, 300}, 5}, {{490, 0}, 5},
    };
    for (const auto& c : cases) {
        settings.distortCoefficient = {0, 0, 0, 1};
        settings.distortAmount = 5;
        Hub().GetResult().BeginDistortDrag({250, 0});
        Hub().GetResult().SolveAmountFromDrag(c.to);
        EXPECT_NEAR(settings.distortAmount, c.amount, 0.001) << &c - cases;
        EXPECT_EQ(settings.distortCoefficient[3] == 1, c.amount == 5) << &c - cases;
    }
}

TEST_F(Result, ADragKeepsTheGrabbedPointUnderThePointerWhateverElseIsCorrected)
{
    run.bounds = {0, 0, 3000, 2000};
    TCameraProfile fisheye = RecordAt({24, 4, 3}, 0);
    fisheye.geometricModel = ModelWith<TFisheyeCameraModel>(-0.1f);
    settings.imageScale = 110;
    settings.rotationAngle = 10;
    for (const TCameraProfile& profile : {TCameraProfile(), RecordAt({24, 4, 3}, -0.2f), fisheye}) {
        settings.profile = profile;
        settings.distortAmount = 12;
        PResult::AmountToCoefficients(settings);
        // Measured before the drag begins, as solving rewrites the amount and the coefficients.
        // Solving at the grabbed point itself must return the amount already set.
        const float grabbed = SourceRadiusOf({600, 300});

        Hub().GetResult().BeginDistortDrag({600, 300});
        Hub().GetResult().SolveAmountFromDrag({600, 300});
        EXPECT_NEAR(settings.distortAmount, 12, 0.01) << "no jump";
        Hub().GetResult().SolveAmountFromDrag({700, 350});
        EXPECT_NEAR(SourceRadiusOf({700, 350}), grabbed, 0.01);
    }
}

} // namespace
