/*
 * Drives a button that opens a slider in a popup, using simulated mouse and keyboard input.
 * OpenButton builds the window with a value of 30 on a scale up to 100. Slider then reaches the
 * popup's slider through the keyboard target, so it can be used only while the popup is open. The
 * tests compare geometry, the button's value and pressed state, and the messages sent under the
 * button's view id.
 */
#include "controls/sliders/PopupSlider.h"

#include "controls/ControlTest.h"
#include "runtime/Clock.h"

using namespace Orvalo;
using namespace Testing;
using testing::ElementsAre;

namespace {

class PopupSlider : public ControlTest {
protected:
    CPopupSlider& OpenButton(const std::string& attributes)
    {
        Open("CPopupSlider(view_id: 'opacity', slider_maximum: 100, slider_value: 30, " + attributes +
             "); CPane(width: 200, height: 150);");
        return Find<CPopupSlider>("opacity");
    }

    // The open popup's slider has the keyboard.
    static CCorvaneSlider& Slider() { return dynamic_cast<CCorvaneSlider&>(*CMessenger::GetCurrentTarget()); }
};

TEST_F(PopupSlider, OpensBelowItselfTracksAndClosesOnASecondClick)
{
    CPopupSlider& button = OpenButton("icon: 'Eye.png'");
    Click("opacity");
    EXPECT_TRUE(button.GetState().Has(ButtonFlag::kPressed));
    EXPECT_EQ(GetViewWindow(Slider())->GetGlobalClientBounds(),
              CRect::At(At("opacity", {0, button.GetImage().bottom}), {119, 21}));
    EXPECT_EQ(Slider().GetFrame(), (CRect{3, 6, 116, 18}));

    ClickAt(Slider(), {6 + 80, 6});
    // TrackStart still carries the old value. The click lands 80 units past the start of the track
    // at 6, and one unit is one value, hence 80.
    EXPECT_THAT(TakeMessages(), ElementsAre("opacity TrackStart 30", "opacity Tracking 80", "opacity Changed 80",
                                            "opacity TrackEnd 80"));
    EXPECT_EQ(button.GetValue(), 80);

    Click("opacity");
    EXPECT_FALSE(CPopup::IsAnyOpen());
    EXPECT_FALSE(button.GetState().Has(ButtonFlag::kPressed));
}

TEST_F(PopupSlider, DownIncreasesAVerticalSlider)
{
    OpenButton("control_orient: kControlOrient_Right, minor_increment: 2");
    Click("opacity");
    EXPECT_EQ(Slider().GetFrame(), (CRect{3, 3, 15, 116}));
    Press(VK_DOWN);
    // Shift makes the step ten times as large: 30 + 2 gives 32, then 32 - 10 * 2 gives 12.
    Press(VK_UP, kShift);
    EXPECT_THAT(TakeMessages(), ElementsAre("opacity Nudged 32", "opacity Nudged 12"));
}

TEST_F(PopupSlider, APressDraggedIntoTheSliderSetsTheValueAndClosesThePopup)
{
    CPopupSlider& button = OpenButton("icon: 'Eye.png'");
    Play([&](Driver& user) {
        user.MoveTo(At("opacity", {5, 5}));
        const double pressed = user.OnUi([] { return GetTickSeconds(); });
        user.ButtonDown();
        user.WaitUntil([] { return CPopup::IsAnyOpen(); });
        // The popup's slider runs from 6 to 106 in its window, for the values 0 to 100.
        user.MoveTo(user.OnUi([] { return Slider().LocalToScreenPoint({6 + 70, 6}); }));
        // The click in the first test leaves the popup open. Here the button stays down past the
        // double-click time, and the release closes the popup.
        user.WaitUntil([&] { return SecondsBetween(pressed, GetTickSeconds()) > GetDoubleClickSeconds(); });
        user.ButtonUp();
    });
    EXPECT_EQ(button.GetValue(), 70);
    EXPECT_FALSE(CPopup::IsAnyOpen());
    EXPECT_FALSE(button.GetState().Has(ButtonFlag::kPressed));
    EXPECT_THAT(TakeMessages(), testing::Contains("opacity TrackEnd 70"));
}

TEST_F(PopupSlider, TakesItsOpenPopupWithIt)
{
    CPopupSlider& button = OpenButton("icon: 'Eye.png'");
    Click("opacity");
    // The popup is still open when its button goes. The button must not be used after this line.
    button.GetSupervisor()->DeleteChild(button);
    EXPECT_FALSE(CPopup::IsAnyOpen());
    EXPECT_THAT(TakeMessages(), testing::IsEmpty());
}

} // namespace
