/*
 * Tests a slider from its geometry to its messages and colours. Most tests open one with a pixel
 * for each unit, so that a point on the track can be written as a value, and play a mouse drag
 * through a list of points. The drag starts only on the track, keeps the distance between pointer
 * and thumb, and falls back to the start value when it leaves the reach or is aborted. The last
 * tests read the drawn fill from screenshots and compute its colours directly.
 */
#include "controls/sliders/CorvaneSlider.h"

#include "controls/ControlTest.h"

using namespace Orvalo;
using namespace Testing;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

class CorvaneSlider : public ControlTest {
protected:
    // One pixel a unit, with 0 at x = 6. The track is in the lowest 14 of its 30 rows.
    CCorvaneSlider& OpenSlider(const std::string& attributes = "slider_value: 20")
    {
        Open("CCorvaneSlider(view_id: 'amount', slider_maximum: 100, height: 30, " + attributes + ");");
        return Find<CCorvaneSlider>("amount");
    }

    static CPoint OnTrack(int32_t value) { return {6 + value, 24}; }

    // Presses at the first point, and releases at the last.
    void DragThrough(
        std::vector<CPoint> points, const std::function<void()>& beforeRelease = [] {})
    {
        Play([&](Driver& user) {
            for (const CPoint& point : points) {
                user.MoveTo(At("amount", point));
                // Compared by address and not by value, because the same point may occur again
                // later in the list and must not press the button a second time.
                if (&point == points.data())
                    user.ButtonDown();
            }
            // Runs while the button is still down, so a test can step in during the drag.
            user.OnUi(beforeRelease);
            user.ButtonUp();
        });
    }
};

TEST_F(CorvaneSlider, TakesItsSizeFromItsRangeAndStyle)
{
    // A range of 100 has 101 positions, one pixel each, and 12 pixels are added: 113. The large
    // size adds 16 to its 201. Very long and very short ranges leave this rule, with 315 and 45. A
    // slider that points left has its length in the height.
    const struct {
        const char* attributes;
        CPoint size;
    } cases[] = {
        {"slider_maximum: 100", {113, 12}},
        {"slider_maximum: 1000", {315, 12}},
        {"slider_maximum: 1", {45, 12}},
        {"slider_positions: 201, control_size: kControlSize_Large", {217, 16}},
        {"slider_maximum: 100, slider_style: kSlider_Block, control_orient: kControlOrient_Left", {16, 109}},
    };
    for (const auto& c : cases) {
        CWindow& window = Open(std::string("CCorvaneSlider(view_id: 'amount', ") + c.attributes + ");");
        EXPECT_EQ(window.FindDescendantById(Id("amount"))->GetImage().Size(), c.size) << c.attributes;
    }
}

TEST_F(CorvaneSlider, LiesAgainstTheEdgeThatItsOrientationNames)
{
    const struct {
        ControlOrientation orientation;
        CRect thumb;
    } cases[] = {
        {kControlOrient_Up, {3, 38, 10, 49}},
        {kControlOrient_Down, {3, 1, 10, 12}},
        {kControlOrient_Left, {38, 3, 49, 10}},
        {kControlOrient_Right, {1, 3, 12, 10}},
    };
    CWindow& window = Open("CPane(width: 50, height: 50);");
    for (const auto& c : cases) {
        // All three values are equal, so the thumb has just one place, and the orientation alone
        // decides where it is. Pointing up puts it along the bottom edge, ending at 49 of 50.
        auto& slider = window.AddChild<CCorvaneSlider>(PaneSetup{.frame = {0, 0, 50, 50}}, SliderValues{3, 3, 3},
                                                       SliderLook{.orientation = c.orientation});
        EXPECT_EQ(slider.GetThumbRegion(slider.GetThumbPosition()).GetBounds(), c.thumb) << c.orientation;
    }
}

TEST_F(CorvaneSlider, ADragKeepsItsGripAndSendsItsPhasesInOrder)
{
    OpenSlider();
    // The thumb at 20 is gripped two pixels off, so 52 gives 50. The last point would give 128 and
    // is held at 100.
    DragThrough({OnTrack(22), OnTrack(52), OnTrack(130)});

    // The third message, the step from 50 to 100. It is read before TakeMessages empties the log.
    // Its old value is that of the step before, its start value that of the whole drag.
    const auto* step = dynamic_cast<const CValMsg<CNumber>*>(Log().Messages().at(2).get());
    EXPECT_EQ(step->GetOldValue(), 50);
    EXPECT_EQ(step->GetStartValue(), 20);
    EXPECT_THAT(TakeMessages(), ElementsAre("amount TrackStart 20", "amount Tracking 50", "amount Tracking 100",
                                            "amount Changed 100", "amount TrackEnd 100"));
}

TEST_F(CorvaneSlider, APressBesideTheTrackCountsOnceItGetsThere)
{
    OpenSlider();
    // Row 5 lies above the track, so neither the press nor the move counts. In the second drag
    // TrackStart comes only when the pointer reaches the track.
    DragThrough({{60, 5}, {70, 5}});
    EXPECT_THAT(TakeMessages(), IsEmpty());
    DragThrough({{60, 5}, OnTrack(60)});
    EXPECT_THAT(TakeMessages(),
                ElementsAre("amount TrackStart 20", "amount Tracking 60", "amount Changed 60", "amount TrackEnd 60"));
}

TEST_F(CorvaneSlider, SnapsBackOutOfReachAndWhenAborted)
{
    CCorvaneSlider& slider = OpenSlider();
    // The slider ends at row 30 and reaches 50 pixels further: row 79 still follows the pointer,
    // row 80 snaps back to 20. Returning resumes the drag at 70, and the abort before the release
    // restores 20 without a Changed.
    DragThrough({OnTrack(60), {66, 79}, {66, 80}, OnTrack(70)}, [] { CTracker::GetCurrent()->FinishTracking(); });
    EXPECT_THAT(TakeMessages(), ElementsAre("amount TrackStart 20", "amount Tracking 60", "amount Tracking 20",
                                            "amount Tracking 70", "amount Tracking 20", "amount TrackEnd 20"));
    EXPECT_EQ(slider.GetThumbPosition(), 26);
}

TEST_F(CorvaneSlider, ADoubleClickOnTheThumbResetsIt)
{
    CCorvaneSlider& slider = OpenSlider("slider_value: 20, slider_default: 50");
    // Limited to the maximum of 100, which the double-click with Shift below then sets.
    slider.SetAlternateDefault(900);
    DoubleClickAt("amount", OnTrack(20));
    EXPECT_EQ(TakeMessages().back(), "amount Committed 50");

    Play([&](Driver& user) { user.DoubleClick(At("amount", OnTrack(50)), kShift); });
    EXPECT_EQ(slider.GetValue(), 100);

    // The first click only brings the thumb there.
    DoubleClickAt("amount", OnTrack(10));
    EXPECT_EQ(slider.GetValue(), 10);

    slider.Disable();
    // The thumb is at 10, so on an enabled slider this would reset it to 50.
    DoubleClickAt("amount", OnTrack(10));
    EXPECT_EQ(slider.GetValue(), 10);
}

TEST_F(CorvaneSlider, StepsWhateverTheSignOfTheStep)
{
    CCorvaneSlider& slider = OpenSlider();
    // An upward step goes up even with a negative amount, from 20 to 25. The next would reach -15
    // and stops at 0, and the last changes nothing and stays silent.
    slider.StepUp(-5);
    slider.StepDown(-40);
    slider.StepDown(1);
    EXPECT_THAT(TakeMessages(), ElementsAre("amount Nudged 25", "amount Nudged 0"));
}

TEST_F(CorvaneSlider, FollowsAMappingWithinItsRange)
{
    CCorvaneSlider& slider = OpenSlider("slider_value: 25");
    // The two functions must be inverse to each other. The value 25 gives the offset 5 * 20 = 100,
    // which is position 106, while 100 would give 200 and is held at the same end. Clicking at 60
    // gives 3600 / 400 = 9.
    slider.SetValueMapping({
        .toOffset = [](auto&, double value, int32_t) { return RoundToInteger(std::sqrt(value) * 20); },
        .toValue = [](auto&, int32_t offset, int32_t) { return offset * offset / 400.0; },
    });
    EXPECT_EQ(slider.GetThumbPosition(), 106);
    EXPECT_EQ(slider.ValueToPosition(100), 106);
    ClickAt("amount", OnTrack(60));
    EXPECT_EQ(slider.GetValue(), 9);
}

TEST_F(CorvaneSlider, ShowsItsFillAndTickOnlyWhileEnabled)
{
    CCorvaneSlider& slider =
        OpenSlider("slider_value: 20, slider_ticks: kTicks_OneLoc, slider_tick_loc: 80,"
                   "slider_fill: kSliderFill_GradientRGB, color1_r: 255, color2_r: 0, color2_g: 0");
    // The fill covers the whole track and not only the part up to the thumb at 20. The tick for 80
    // stands at x = 6 + 80 = 86, so the pixel beside it must differ.
    const Screenshot enabled = Look("amount");
    EXPECT_EQ(enabled.At(OnTrack(0)), 0xFF0000u);
    EXPECT_EQ(enabled.At(OnTrack(50)), 0x800080u);
    EXPECT_EQ(enabled.At(OnTrack(100)), 0x0000FFu);
    EXPECT_NE(enabled.At({86, 19}), enabled.At({87, 19}));

    slider.Disable();
    // The repaint must be finished before the picture is taken.
    Settle();
    const Screenshot disabled = Look("amount");
    EXPECT_EQ(disabled.At(OnTrack(50)), disabled.At(OnTrack(90)));
    EXPECT_EQ(disabled.At({86, 19}), disabled.At({87, 19}));

    slider.Enable();
    slider.SetFill({.kind = kSliderFill_Custom, .function = [](double) { return CColor(0xFF00FF00); }});
    Settle();
    EXPECT_EQ(Look("amount").At(OnTrack(50)), 0x00FF00u);
}

TEST(GrooveFill, ReadsItsColorsInTheModelOfItsKind)
{
    // A custom kind without a function gives grey, and the result is opaque whatever alpha went
    // in. The CMY kinds give the complement: 0x10 becomes 0xEF. A quarter of the way from 0 to
    // 0x40 is 0x10, and from 0 to 2 it is 0.5, rounded to 1.
    const struct {
        SliderFill kind;
        uint32_t color1, color2, quarter;
    } cases[] = {
        {kSliderFill_Custom, 0, 0, 0xFF808080},
        {kSliderFill_SolidRGB, 0x00102030, 0, 0xFF102030},
        {kSliderFill_SolidCMY, 0xFF102030, 0, 0xFFEFDFCF},
        {kSliderFill_SolidHSV, 0xFF550040, 0, 0xFF404040},
        {kSliderFill_GradientRGB, 0xFF000040, 0xFF400200, 0xFF100130},
        {kSliderFill_GradientCMY, 0xFF000040, 0xFF400200, 0xFFEFFECF},
        {kSliderFill_GradientHSV, 0xFF000000, 0xFF000080, 0xFF202020},
    };
    for (const auto& c : cases)
        EXPECT_EQ((GrooveFill{c.kind, CColor(c.color1), CColor(c.color2)}.ColorAt(0.25).argb), c.quarter) << c.kind;
}

} // namespace
