// The pixels that the DLL writes, against an independent computation.
#include "end_to_end/fixture/FilterTest.h"
#include "end_to_end/fixture/Reference.h"

namespace Testing {
namespace {

using Tavenir::Rect32;

// Three tiles each way, the last ones partial.
constexpr int kWidth = 300, kHeight = 270;

// Corrects synthetic pictures and compares every result with a reference, or exactly with the
// source where nothing may change. Correct turns a Correction into a descriptor, provides its
// lens, runs the filter and returns the picture, and IsCorrectionOf judges that against the same
// Correction. Corrections repeats this for each row of kCases in each pixel format. Settings in
// mOptions other than the descriptor outlast a call to Correct, so a test that needs a plain run
// makes it first.
class Pixels : public FilterTest {
protected:
    Picture Correct(const Picture& picture, const Correction& correction)
    {
        // The whole descriptor is replaced, so that no setting of an earlier call in the same test
        // remains.
        mOptions.descriptor = correction.ToDescriptor();
        if (correction.lens)
            Choose({*correction.lens});
        const Outcome outcome = Filter(picture);
        EXPECT_TRUE(outcome.IsAccepted()) << testing::PrintToString(mAlerts);
        return outcome.picture;
    }
};

TEST_F(Pixels, NeutralSettingsChangeNothingInAnyFormat)
{
    for (const PixelFormat& format : kAllFormats) {
        const Picture picture = Waves(kWidth, kHeight, format);
        const Outcome outcome = Filter(picture);
        EXPECT_TRUE(outcome.IsAccepted());
        // Tiles are 128 pixels wide and high, so 300 by 270 takes three columns and three rows.
        EXPECT_EQ(outcome.writtenTiles.size(), 9u);
        EXPECT_EQ(outcome.picture, picture);
    }
}

TEST_F(Pixels, NeutralSettingsChangeNothingInOddSizes)
{
    for (const auto& [width, height] : {std::pair(1, 1), {1, 5000}, {40001, 2}}) {
        const Picture picture = Waves(width, height);
        const Outcome outcome = Filter(picture);
        // Fatal, because back() on the next line needs at least one tile.
        ASSERT_THAT(outcome.writtenTiles, testing::Not(testing::IsEmpty()));
        EXPECT_EQ(outcome.writtenTiles.back().right, width);
        EXPECT_EQ(outcome.picture, picture);
    }
}

TEST_F(Pixels, EachTileIsWrittenOnce)
{
    // One pixel more than a tile each way leaves a strip on two sides and a single pixel in the
    // corner. The matcher takes any order, but a tile that is missing or written twice fails it.
    EXPECT_THAT(Filter(Waves(129, 129)).writtenTiles,
                testing::UnorderedElementsAre(Rect32{0, 0, 128, 128}, Rect32{0, 128, 128, 129},
                                              Rect32{128, 0, 129, 128}, Rect32{128, 128, 129, 129}));
}

constexpr LensModel kBarrel = {.k1 = -0.2, .k2 = 0.05, .k3 = -0.02};
constexpr LensModel kDecentred = {0.1, -0.04, 0.01, 0.012, -0.008, 1, 0.46, 0.53, 0.8, 0.84};
// The centre and the focal lengths differ between the axes, so that mixing up x and y would show
// in the pixels.
constexpr LensModel kFisheye = {.k1 = -0.05, .k2 = 0.01, .centerX = 0.52, .focalX = 0.45, .focalY = 0.47};
// Without distortion terms a fisheye still maps its equidistant projection onto a perspective one.
constexpr LensModel kIdealFisheye = {.focalX = 0.3, .focalY = 0.3};
// Red is scaled up and blue, below, is scaled down, so exchanging the two would show as well.
constexpr LensModel kRed = {.k1 = 0.004, .scale = 1.005, .centerY = 0.48};
constexpr LensModel kBlue = {.k2 = -0.01, .scale = 0.994};
constexpr LensModel kFalloff = {.k1 = -0.5, .k2 = 0.1, .k3 = -0.05, .centerX = 0.55, .focalY = 0.9};
// Fringes holds green, red and blue in this order, so the unnamed model is the green one.
constexpr Shot kFullLens = {kBarrel, Fringes{{.k1 = -0.18, .centerX = 0.49}, kRed, kBlue}, kFalloff};

// The name becomes part of the test's name, so it has to be unique and made of letters, digits or
// underscores.
struct Case {
    const char* name;
    Correction correction;
};

// The rows for edges shrink the picture to 52 percent and turn it, so that much of the result lies
// outside the source and the fill decides its pixels. A 101 is just beyond the 100 that
// ManualFringes uses, and both the plug-in and the reference have to treat it as zero.
const Case kCases[] = {
    {"Radial", {.lens = kFullLens}},
    {"Tangential", {.lens = Shot{kDecentred}}},
    {"Fisheye", {.lens = Shot{.geometry = kFisheye, .isFisheye = true}}},
    {"IdealFisheye", {.lens = Shot{.geometry = kIdealFisheye, .isFisheye = true}}},
    {"ProfileFringes", {.lens = kFullLens, .useFringes = true}},
    {"ProfileFringesAlone", {.lens = kFullLens, .useGeometry = false, .useFringes = true}},
    {"TangentialFringes",
     {.lens = Shot{kDecentred, Fringes{kDecentred, {.p1 = 0.002, .scale = 1.003}, {.p2 = -0.003}}},
      .useFringes = true}},
    {"FisheyeFringesAndManualDistortion",
     {.lens = Shot{kFisheye, Fringes{kFisheye, kRed, kBlue}, {}, true},
      .useFringes = true,
      .linear = 0.9,
      .cubic = 0.1}},
    {"ProfileVignette", {.lens = kFullLens, .useVignette = true}},
    {"ManualDistortion", {.linear = 1.2, .cubic = -0.2}},
    {"ManualFringes", {.redCyan = 100, .greenMagenta = -60, .blueYellow = -100}},
    {"ManualBrightening", {.vignette = 60, .midpoint = 20}},
    {"ManualDarkening", {.vignette = -100}},
    {"Rotation", {.degrees = 7.5}},
    {"Perspective", {.vertical = 35, .horizontal = -20}},
    {"Enlargement", {.percent = 137}},
    {"ExtendedEdge", {.degrees = 30, .percent = 52, .fill = kExtendEdge}},
    {"TransparentEdge", {.degrees = 30, .percent = 52, .fill = kTransparent}},
    {"BlackEdge", {.degrees = 30, .percent = 52, .fill = kBlack}},
    {"WhiteEdge", {.degrees = 30, .percent = 52, .fill = kWhite}},
    {"UnknownFillIsBlack", {.degrees = 30, .fill = 9}},
    {"ValuesOutOfRangeCountAsZero", {.degrees = 1, .redCyan = 101, .vignette = -30, .midpoint = 150}},
    {"AutoScale", {.lens = kFullLens, .autoScale = true, .degrees = -4, .vertical = 10}},
    {"Everything", {kFullLens, true, true, true, true, 0.95, 0.05, 3, -15, 8, 95, 40, 10, -30, 25, 70, kExtendEdge}},
};

// Deriving from Pixels gives the parameterized test the use of Correct.
class Corrections : public Pixels, public testing::WithParamInterface<Case> {};

TEST_P(Corrections, AgreeWithTheFormulasInEveryFormat)
{
    for (const PixelFormat& format : kAllFormats) {
        const Picture picture = Waves(kWidth, kHeight, format);
        EXPECT_TRUE(IsCorrectionOf(Correct(picture, GetParam().correction), picture, GetParam().correction));
    }
}

// GoogleTest finds this by the type of its argument, so it has to stay in the namespace of Case.
// PrintToStringParamName takes the test's name from what it prints.
void PrintTo(const Case& c, std::ostream* stream)
{
    *stream << c.name;
}

INSTANTIATE_TEST_SUITE_P(, Corrections, testing::ValuesIn(kCases), testing::PrintToStringParamName());

// The profile is measured on landscape pictures, so a portrait one is corrected with its models turned.
LensModel Turned(LensModel model)
{
    // Exchanging the axes exchanges each pair of values that belongs to x and y. The radial terms
    // and the scale serve both axes and stay. A centre at x 0.55 and y 0.5 moves to x 0.5 and y
    // 0.55.
    std::swap(model.p1, model.p2);
    std::swap(model.centerX, model.centerY);
    std::swap(model.focalX, model.focalY);
    return model;
}

Shot Turned(const Shot& shot)
{
    Shot turned = shot;
    turned.geometry = Turned(shot.geometry);
    // Fringes and vignette are optional, and a shot without them must stay without them.
    if (shot.fringes)
        turned.fringes = Fringes{Turned(shot.fringes->green), Turned(shot.fringes->red), Turned(shot.fringes->blue)};
    if (shot.vignette)
        turned.vignette = Turned(*shot.vignette);
    return turned;
}

TEST_F(Pixels, ACorrectionAgreesWithTheFormulasInOddSizes)
{
    const Correction correction = {
        .lens = kFullLens, .useFringes = true, .useVignette = true, .autoScale = true, .degrees = 7, .vertical = 10};
    Correction turned = correction;
    turned.lens = Turned(kFullLens);
    for (const auto& [width, height] : {std::pair(1, 1), {5000, 1}, {1, 5000}, {40001, 2}, {2, 3}, {3, 2}}) {
        SCOPED_TRACE(testing::Message() << width << " x " << height);
        const Picture picture = Waves(width, height, kRgba8);
        // Only a picture higher than it is wide takes the turned lens. The 1 x 1 square counts as
        // landscape.
        EXPECT_TRUE(IsCorrectionOf(Correct(picture, correction), picture, width < height ? turned : correction));
    }
}

TEST_F(Pixels, AutoScaleEnlargesASquareTurnedBy45DegreesTo142Percent)
{
    const Picture square = Waves(kHeight, kHeight);
    const Picture scaled = Correct(square, {.autoScale = true, .degrees = 45});
    // A square turned by 45 degrees needs the square root of 2, or 141.42 percent, to fill its
    // frame, and 142 is the next whole percent. The check below shows that the comparison is fine
    // enough to tell 141.9 from it.
    EXPECT_TRUE(IsCorrectionOf(scaled, square, {.degrees = 45, .percent = 142}));
    EXPECT_FALSE(IsCorrectionOf(scaled, square, {.degrees = 45, .percent = 141.9}));
}

TEST_F(Pixels, TheDistortionSlidersPositionAloneCorrectsNothing)
{
    Set({"LnIa=50"});
    EXPECT_EQ(Filter(Waves(40, 30)).picture, Waves(40, 30));
}

// Within a level is not close enough here: an opaque layer must not come back faintly transparent.
TEST_F(Pixels, OpaqueWhiteStaysOpaqueWhite)
{
    for (const PixelFormat& format : kAllFormats) {
        const Picture white = Paint(kWidth, kHeight, format, [](int, int, int) { return 1; });
        // The edge is extended so that the corners which the rotation uncovers are white too. The
        // comparison is exact, and covers the transparency where a format has it.
        EXPECT_EQ(Correct(white, {.lens = kFullLens, .useFringes = true, .degrees = 3, .fill = kExtendEdge}), white);
    }
}

// Here the horizon crosses the picture, and positions near it are infinite. The corner beyond it is not compared.
TEST_F(Pixels, TheMostExtremePerspectiveIsSurvived)
{
    const Picture picture = Waves(kWidth, kHeight, kRgba8);
    for (const Fill fill : {kExtendEdge, kTransparent}) {
        const Picture result = Correct(picture, {.vertical = 100, .horizontal = 100, .percent = 50, .fill = fill});
        // The perspective and the scale leave the middle of the picture in place, so its sample
        // can be compared without the reference.
        EXPECT_EQ(result.Sample(kWidth / 2, kHeight / 2, 0), picture.Sample(kWidth / 2, kHeight / 2, 0));
    }
}

TEST_F(Pixels, AProfileCentredInACornerHasNoPerspective)
{
    const Picture picture = Waves(kWidth, kHeight);
    const Shot lens = {{.k1 = -0.02, .centerX = 0, .centerY = 0}};
    const Shot nearlyTheSame = {{.k1 = -0.02, .centerX = 1e-12, .centerY = 1e-12}};
    // The expected correction leaves out the vertical setting, so agreement shows that the 20 had
    // no effect. Its centre lies a negligible distance from the corner, which changes no pixel
    // noticeably.
    EXPECT_TRUE(IsCorrectionOf(Correct(picture, {.lens = lens, .vertical = 20}), picture, {.lens = nearlyTheSame}));
}

TEST_F(Pixels, AFloatingSelectionIsCorrectedAsThePartOfTheWholeThatItIs)
{
    const Picture picture = Waves(kWidth, kHeight);
    const Correction correction = {.lens = kFullLens, .autoScale = true, .degrees = 5};
    const Picture whole = Correct(picture, correction);
    ASSERT_TRUE(IsCorrectionOf(whole, picture, correction));

    // Set only after the whole picture was corrected, because the selection applies to each run
    // from here on.
    mOptions.floatingSelection = {.top = 40, .left = 110, .bottom = 200, .right = 290};
    const Picture expected = Paint(kWidth, kHeight, kRgb8, [&](int x, int y, int plane) {
        // Right and bottom are exclusive, and the numbers have to match the selection above.
        const bool isSelected = x >= 110 && x < 290 && y >= 40 && y < 200;
        // Paint takes shares from 0 to 1, so the 8-bit samples are divided by 255.
        return (isSelected ? whole : picture).Sample(x, y, plane) / 255.0;
    });
    EXPECT_EQ(Correct(picture, correction), expected);
}

TEST_F(Pixels, ALayerSmallerThanTheDocumentIsSurroundedByNothing)
{
    const Picture picture = Waves(kWidth, kHeight, kRgba8);
    mOptions.layerBounds = {.top = 20, .left = 140, .bottom = 150, .right = 280};
    const Picture layer = Paint(kWidth, kHeight, kRgba8, [&](int x, int y, int plane) {
        // Outside the layer every plane is zero, transparency included. The expected result is the
        // correction of that picture, not a correction that is cut to the layer afterwards.
        return x >= 140 && x < 280 && y >= 20 && y < 150 ? picture.Sample(x, y, plane) / 255.0 : 0;
    });
    EXPECT_TRUE(IsCorrectionOf(Correct(picture, {.degrees = 12}), layer, {.degrees = 12}));
}

TEST_F(Pixels, ProtectedTransparencyIsLeftAlone)
{
    mOptions.adjustRecord = [](Tavenir::FilterRecord& record) {
        record.filterCase = Tavenir::FilterCase::kProtectedTransparency;
        record.outTransparencyPlanes = 0;
    };
    const Picture picture = Waves(60, 40, {1, true, 8});
    const Picture result = Correct(picture, {.degrees = 12});
    // Plane 0 holds the colour and must be corrected, while plane 1, the transparency, must come
    // back exactly as it was.
    EXPECT_TRUE(IsCorrectionOf(result.ExtractPlane(0), picture.ExtractPlane(0), {.degrees = 12}));
    EXPECT_EQ(result.ExtractPlane(1), picture.ExtractPlane(1));
}

} // namespace
} // namespace Testing
