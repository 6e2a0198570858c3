/*
 * Turns a dial with the mouse and from the program, and checks its values, its messages and the
 * needle it draws. The needle is found by its colour at the points ten pixels above and below the
 * centre. The tests cover both directions of rotation, a span of less than a full circle, and the
 * two ways of treating a step past the end: wrapping round or stopping there.
 */
#include "controls/sliders/AngleSlider.h"

#include "controls/ControlTest.h"

using namespace Orvalo;
using namespace Testing;
using testing::ElementsAre;

namespace {

constexpr uint32_t kNeedle = 0x555555;
// Puts 0 at the top, 90 at the right and 180 at the bottom, like a compass.
constexpr char kCompass[] = "angle_slider_clockwise: true, angle_offset: 270, slider_maximum: 360";

class AngleSlider : public ControlTest {
protected:
    // Its centre is (18, 18).
    CAngleSlider& OpenDial(const std::string& attributes)
    {
        Open("CAngleSlider(view_id: 'angle', " + attributes + ");");
        return Find<CAngleSlider>("angle");
    }
};

TEST_F(AngleSlider, PointsWhereItIsClickedAndFollowsThePointerOutside)
{
    OpenDial(kCompass);
    ClickAt("angle", {18, 5});
    EXPECT_THAT(TakeMessages(), ElementsAre("angle TrackStart 0", "angle TrackEnd 0"));
    EXPECT_EQ(Look("angle").At({18, 8}), kNeedle);

    Play([&](Driver& user) {
        user.MoveTo(At("angle", {30, 18}));
        user.ButtonDown();
        // Far below the dial. Only the direction from the centre counts, so this is 180 at any
        // distance.
        user.MoveTo(At("angle", {18, 200}));
        user.ButtonUp();
    });
    EXPECT_THAT(TakeMessages(), ElementsAre("angle TrackStart 0", "angle Tracking 90", "angle Tracking 180",
                                            "angle Changed 180", "angle TrackEnd 180"));
    EXPECT_EQ(Look("angle").At({18, 28}), kNeedle);
    EXPECT_NE(Look("angle").At({18, 8}), kNeedle);
}

TEST_F(AngleSlider, RunsCounterClockwiseAndSnapsAcrossTheGapOfItsSpan)
{
    CAngleSlider& dial =
        OpenDial("angle_range: 180, slider_minimum: 10, slider_maximum: 20, angle_slider_bidirectional: true");
    // The span runs from 10 at the right over 15 at the top to 20 at the left, and the lower half
    // is a gap. Straight down, its middle, goes to 20, while one pixel further right is nearer to
    // 10. The right mouse button serves as well as the left.
    const struct {
        CPoint point;
        double value;
    } cases[] = {{{18, 30}, 20}, {{19, 30}, 10}, {{18, 4}, 15}};
    for (const auto& c : cases) {
        ClickAt("angle", c.point, {}, Button::kRight);
        EXPECT_EQ(dial.GetValue(), c.value);
    }
    // A bidirectional dial draws its needle to both sides of the centre.
    EXPECT_EQ(Look("angle").At({18, 8}), kNeedle);
    EXPECT_EQ(Look("angle").At({18, 28}), kNeedle);
}

TEST_F(AngleSlider, WrapsWithThePeriodOfItsRange)
{
    CAngleSlider& dial = OpenDial("slider_maximum: 359, slider_value: 359");
    // The period is the length of the range, 359, and not a full circle of 360: 359 + 1 - 359 = 1.
    // Two steps back give -1, which becomes 358.
    dial.StepBy(1);
    dial.StepBackBy(2);
    EXPECT_THAT(TakeMessages(), ElementsAre("angle Nudged 1", "angle Nudged 358"));
    dial.SetValue(NAN);
    EXPECT_EQ(dial.GetValue(), 0);
}

TEST_F(AngleSlider, CanBePinnedAtItsEnds)
{
    CAngleSlider& dial = OpenDial("slider_maximum: 359, slider_value: 358, angle_slider_pin_value: true");
    dial.StepBy(5);
    // The first step was cut from 363 to 359. This one changes nothing and sends nothing.
    dial.StepBy(5);
    EXPECT_THAT(TakeMessages(), ElementsAre("angle Nudged 359"));
}

} // namespace
