/*
 * Checks two controls that pair a number field with a slider, one beside it and one in a popup.
 * Whichever part the user works, the other has to follow, and the number is to be reported once,
 * under the id of the whole control. Both fixtures share TakeNumbers, which picks the number
 * messages out of the log. Positions are worked out in pixels from the track's margins, at one
 * pixel a unit.
 */
#include "controls/fields/EditSlider.h"

#include "controls/ControlTest.h"
#include "controls/fields/EditPopupSlider.h"
#include "runtime/Clock.h"
#include "runtime/messages/FrameworkIds.h"

using namespace Orvalo;
using namespace Testing;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

class FieldWithSlider : public ControlTest {
protected:
    // What the control has said under its own id. Its parts must keep their numbers to themselves.
    std::vector<std::string> TakeNumbers()
    {
        std::vector<std::string> lines;
        for (const auto& message : Log().Messages()) {
            // The cast gives null for messages without a value, and the next check drops values
            // that are not numbers. A number sent by a part itself would pass both and show up as
            // an extra line.
            const auto* value = dynamic_cast<const CValueMessage*>(message.get());
            if (value && value->As<CNumber>())
                lines.push_back(Describe(*message));
        }
        // Empties the log, including the messages left out above, so this has to come after the
        // loop.
        TakeMessages();
        return lines;
    }
};

class EditSlider : public FieldWithSlider {
protected:
    // One pixel a unit, with 0 at x = 6. Another field has the keyboard.
    CEditSlider& OpenSlider(const std::string& attributes = "text_digits: 4")
    {
        Open("CEditString(view_id: 'other', width: 100);"
             "CEditSlider(view_id: 'amount', slider_maximum: 100, slider_value: 12, " +
             attributes + ") { CStaticText(view_id: 'label', text: '&Amount', frame_interior: 0); }");
        return Find<CEditSlider>("amount");
    }
};

TEST_F(EditSlider, PutsTheFieldOverTheEndOfTheTrackAndTheLabelBesideIt)
{
    CEditSlider& control = OpenSlider("text_digits: 4, edit_indent: 10, edit_gap: 7");
    const CRect field = control.GetField().GetFrame();
    // The track needs 101 pixels for 0 to 100 and a margin of 6 on both sides, which makes 113.
    // The slider reaches 16 pixels down from field.bottom + 3, to the same bottom edge as the
    // control.
    EXPECT_EQ(control.GetImage(), (CRect{0, 0, 113, field.bottom + 7 + 12}));
    EXPECT_EQ(field.right, 113 - 6 - 10);
    EXPECT_EQ(control.GetSlider().GetFrame(), (CRect{0, field.bottom + 3, 113, field.bottom + 19}));
    EXPECT_EQ(Find("label").GetFrame(), (CRect{6, 0, field.left - 4, field.bottom + 3}));
    // The field ends at 97. The area after it starts 4 pixels further on and stops at the right
    // margin, 113 - 6 = 107.
    EXPECT_EQ(control.GetContentArea(CEditSlider::kAfterField), (CRect{101, 0, 107, field.bottom}));
}

TEST_F(EditSlider, TypingAndTheArrowKeysMoveTheThumb)
{
    CEditSlider& control = OpenSlider();
    // The & in the label makes A its access key, which moves the keyboard from 'other' into the
    // field.
    Press('A', kAlt);
    Type("50\n");
    EXPECT_THAT(TakeNumbers(), ElementsAre("amount Edited 5", "amount Edited 50", "amount Committed 50"));
    // 0 sits at x = 6, so 50 is at 56.
    EXPECT_EQ(control.GetSlider().GetThumbPosition(), 56);

    Press(VK_UP, kShift);
    Press(VK_DOWN);
    EXPECT_THAT(TakeNumbers(), ElementsAre("amount Nudged 60", "amount Nudged 59"));
    EXPECT_EQ(control.GetField().GetText(), "59");
    EXPECT_EQ(control.GetValue(), 59);
}

TEST_F(EditSlider, EnterReachesTheDefaultButtonAfterAnArrowKey)
{
    Open("CEditSlider(view_id: 'amount', slider_maximum: 100);"
         "CPushButton(view_id: 'ok', button_label: 'OK', default_button: true);");
    // The arrow key must not leave Enter stuck inside the control, nor may the button be pressed
    // twice.
    Press(VK_UP);
    Press(VK_RETURN);
    EXPECT_THAT(TakeMessages(), testing::Contains("ok").Times(1));
}

TEST_F(EditSlider, DraggingFillsAndFocusesTheFieldAndADoubleClickResetsBoth)
{
    CEditSlider& control = OpenSlider("text_digits: 4, slider_default: 25");
    // The blank control keeps its 12, which is what TrackStart reports. The click at x = 76 then
    // means 76 - 6 = 70.
    control.SetBlank(true);
    ClickAt(control.GetSlider(), {76, 8});
    EXPECT_THAT(TakeNumbers(),
                ElementsAre("amount TrackStart 12", "amount Tracking 70", "amount Changed 70", "amount TrackEnd 70"));
    EXPECT_EQ(control.GetField().GetText(), "70");
    // Both digits are selected, so typing right after the click replaces them.
    EXPECT_EQ(control.GetField().GetSelection(), (TextSelection{0, 2}));
    EXPECT_TRUE(control.GetField().IsTarget());

    DoubleClickAt(control.GetSlider(), {76, 8});
    // The two clicks report numbers of their own first, so just the last line is compared. It
    // commits the slider_default.
    EXPECT_EQ(TakeNumbers().back(), "amount Committed 25");
    EXPECT_EQ(control.GetField().GetText(), "25");
}

TEST_F(EditSlider, ScrubsFromItsLabelAndCanLeaveTheFocusAlone)
{
    CEditSlider& control = OpenSlider("text_digits: 4, view_no_focus_on_click: true");
    DragBy("label", {8, 0});
    EXPECT_EQ(TakeNumbers().back(), "amount Changed 20");
    EXPECT_EQ(control.GetSlider().GetValue(), 20);

    // The click still sets the value in both parts, but the keyboard stays where it was.
    ClickAt(control.GetSlider(), {76, 8});
    EXPECT_EQ(control.GetField().GetText(), "70");
    EXPECT_TRUE(Find("other").IsTarget());
}

TEST_F(EditSlider, SetsBothPartsSilently)
{
    CEditSlider& control = OpenSlider();
    control.SetValues(500, -200, 200);
    EXPECT_EQ(control.GetField().GetText(), "200");
    EXPECT_EQ(control.GetField().GetMinimum(), -200);
    // 500 is pinned to the maximum. The track keeps its length whatever the range, so the largest
    // value is at 6 + 100.
    EXPECT_EQ(control.GetSlider().GetThumbPosition(), 106);
    EXPECT_THAT(TakeMessages(), IsEmpty());
}

class EditPopupSlider : public FieldWithSlider {
protected:
    EditPopupSlider()
    {
        Open("CEditString(view_id: 'other', width: 200);"
             "CEditPopupSlider(view_id: 'spacing', slider_maximum: 100, slider_value: 16, text_digits: 5);"
             "CPane(view_id: 'space', width: 200, height: 100);");
    }

    CEditPopupSlider& Control() { return Find<CEditPopupSlider>("spacing"); }
    void ClickButton() { ClickAt("spacing", Control().GetButtonRect().Center()); }

    // On the screen. The popup hangs from the control's right end, and its track ends 9 pixels from each side.
    CPoint TrackPoint(int32_t value)
    {
        // The popup is 119 wide, made up of 9 + 101 + 9. For 70 the point lies 40 pixels left of
        // the control's right end, as -119 + 9 + 70 = -40.
        return At("spacing", Control().GetImage().BottomRight()) + CPoint{-119 + 9 + value, 3 + 12};
    }
};

TEST_F(EditPopupSlider, OpensTracksAndCloses)
{
    ClickButton();
    ASSERT_TRUE(CPopup::IsOwnerOfOpenPopup(&Control()));
    EXPECT_THAT(TakeNumbers(), IsEmpty());

    const CPoint point = TrackPoint(70);
    // The point lies in the popup, so this works only while it is open.
    Play([&](Driver& user) { user.Click(point); });
    Press(VK_RIGHT, kShift);
    EXPECT_THAT(TakeNumbers(), ElementsAre("spacing TrackStart 16", "spacing Tracking 70", "spacing Changed 70",
                                           "spacing TrackEnd 70", "spacing Nudged 80"));
    EXPECT_EQ(Control().GetField().GetText(), "80");

    ClickButton();
    EXPECT_FALSE(CPopup::IsAnyOpen());
    // With the popup closed the arrow key goes to the field, and the value carries on from 80.
    Press(VK_UP);
    EXPECT_THAT(TakeNumbers(), ElementsAre("spacing Nudged 81"));

    // The closed popup has no slider to tell, and opens with the new value all the same.
    Control().SetValue(5);
    ClickButton();
    Press(VK_LEFT);
    EXPECT_EQ(Control().GetValue(), 4);
}

TEST_F(EditPopupSlider, ClosesOnEscapeEnterAndClicksElsewhere)
{
    const std::function<void()> ways[] = {
        [&] { Press(VK_ESCAPE); },
        [&] { Press(VK_RETURN); },
        [&] { Click("space"); },
        [&] { Click("other"); },
        [&] { Click(Control().GetField()); },
    };
    for (const auto& close : ways) {
        ClickButton();
        // The popup is opened anew for every way, so each one must also leave the button able to
        // open it again. The pointer difference prints the index of the way that failed.
        ASSERT_TRUE(CPopup::IsAnyOpen()) << &close - ways;
        close();
        ASSERT_FALSE(CPopup::IsAnyOpen()) << &close - ways;
    }
}

TEST_F(EditPopupSlider, AHeldPressDragsTheThumbAndClosesOnRelease)
{
    const CPoint button = At("spacing", Control().GetButtonRect().Center());
    const CPoint point = TrackPoint(40);
    Play([&](Driver& user) {
        user.MoveTo(button);
        user.ButtonDown();
        // Read after the press, so the real hold is at least as long as the time measured.
        const double pressed = GetTickSeconds();
        user.MoveTo(point);
        // A quick click leaves the popup open, as ClickButton relies on. Holding for longer than a
        // double click takes makes this a drag that ends with the release.
        user.WaitUntil([&] { return SecondsBetween(pressed, GetTickSeconds()) > GetDoubleClickSeconds(); });
        user.ButtonUp();
    });
    EXPECT_EQ(Control().GetValue(), 40);
    EXPECT_FALSE(CPopup::IsAnyOpen());
}

} // namespace
