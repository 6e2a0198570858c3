/*
 * Works real Windows buttons with the mouse and the keyboard and checks the messages they send.
 * Each test opens a window from a textual description, acts on it, and then takes the logged
 * messages, which empties the log for the next step. A push button logs just its name, while a
 * check box also logs its new value. Other tests read the native style or state, to see that the
 * Windows control agrees with its pane.
 */
#include "controls/ControlTest.h"
#include "controls/native/MarkButtons.h"
#include "controls/native/PushButton.h"
#include "runtime/messages/FrameworkIds.h"

using namespace Orvalo;
using namespace Testing;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

using NativeButtonTest = ControlTest;

// The order matters: "box" comes first and has the focus when the window opens, and "reset" comes
// last. Both "ok" and "reset" are OK buttons, but "reset" gives up the default role, so "ok"
// starts with it.
constexpr const char* kDialogButtons = R"(
    CCheckButton(view_id: 'box', button_label: '&Preview');
    CPushButton(view_id: 'ok', button_label: 'OK', ok_button: true);
    CPushButton(view_id: 'cancel', button_label: 'Cancel', cancel_button: true);
    CPushButton(view_id: 'reset', button_label: '$$$/Test/Reset=&Reset', default_button: false, ok_button: true);
)";

bool HasDefaultLook(const CPushButton& button)
{
    // The button type is a number in the low bits, not a set of flags. Testing the bit of
    // BS_DEFPUSHBUTTON (1) alone would also match BS_AUTOCHECKBOX (3), so the whole field is
    // masked out and compared.
    return (::GetWindowLongW(button.GetNativeWindow(), GWL_STYLE) & BS_TYPEMASK) == BS_DEFPUSHBUTTON;
}

TEST_F(NativeButtonTest, EveryClickSendsTheCommand)
{
    Open(kDialogButtons);
    Click("reset");
    EXPECT_THAT(TakeMessages(), ElementsAre("reset"));
    // Windows reports the second press of a quick pair as a double-click, and it still has to
    // count as a click of its own: two messages, not one.
    DoubleClick("ok");
    EXPECT_THAT(TakeMessages(), ElementsAre("ok", "ok"));
    EXPECT_TRUE(Find("ok").IsTarget());
}

TEST_F(NativeButtonTest, EnterAndEscapePressTheDefaultAndCancelButtons)
{
    Open(kDialogButtons);
    ASSERT_TRUE(Find("box").IsTarget());
    Press(VK_RETURN);
    Press(VK_ESCAPE);
    // The cancel button has the focus now, and still Enter does not cancel.
    Press(VK_RETURN);
    EXPECT_THAT(TakeMessages(), ElementsAre("ok", "cancel", "ok"));

    // A disabled cancel button must not be reached through Escape either.
    Find("cancel").Disable();
    Press(VK_ESCAPE);
    EXPECT_THAT(TakeMessages(), IsEmpty());
}

TEST_F(NativeButtonTest, TheFocusedButtonBorrowsTheDefaultRole)
{
    Open(kDialogButtons);
    auto& ok = Find<CPushButton>("ok");
    auto& reset = Find<CPushButton>("reset");
    EXPECT_TRUE(HasDefaultLook(ok));
    EXPECT_FALSE(HasDefaultLook(reset));

    // Going backwards from "box", the first control, wraps round to "reset", the last. While it
    // has the focus it takes over the default look, and Enter presses it instead of "ok".
    Press(VK_TAB, kShift);
    EXPECT_FALSE(HasDefaultLook(ok));
    EXPECT_TRUE(HasDefaultLook(reset));
    Press(VK_RETURN);
    EXPECT_THAT(TakeMessages(), ElementsAre("reset"));

    // Unlike the focus, which lends the look, this moves the role itself, as IsDefault reports for
    // both buttons.
    reset.MakeDefault();
    EXPECT_FALSE(ok.IsDefault());
    EXPECT_TRUE(reset.IsDefault());
}

TEST_F(NativeButtonTest, TheMnemonicOfTheLocalizedTitleClicks)
{
    Open(kDialogButtons);
    auto& reset = Find<CPushButton>("reset");
    // The title is the part after the equals sign and keeps its ampersand, from which Alt+R
    // follows.
    EXPECT_EQ(reset.GetTitle(), "&Reset");
    Press('R', kAlt);
    Press('P', kAlt);
    EXPECT_THAT(TakeMessages(), ElementsAre("reset", "box Changed 1"));

    // A doubled ampersand is a literal character and marks no mnemonic, so the key of the old
    // title must go as well.
    reset.SetTitle("Rock && Roll");
    EXPECT_FALSE(reset.HasKeyCommand());
}

TEST_F(NativeButtonTest, TheSpaceBarPressesUnlessItIsBlocked)
{
    Open(kDialogButtons);
    CSystemButton::UnblockSpaceKey(); // one too many does no harm
    // If the surplus call above had taken a count below zero, this one would only bring it back to
    // zero and the space bar would still work. The calls belong to the class and not to one
    // button, so the block must be lifted again below.
    CSystemButton::BlockSpaceKey();
    Press(VK_SPACE);
    EXPECT_THAT(TakeMessages(), IsEmpty());

    CSystemButton::UnblockSpaceKey();
    Press(VK_SPACE);
    EXPECT_THAT(TakeMessages(), ElementsAre("box Changed 1"));
}

TEST_F(NativeButtonTest, AMixedCheckBoxTurnsOnAndThenOff)
{
    Open("CCheckButton(view_id: 'box', button_label: 'Mixed', tri_state: true, button_value: kNeutral);");
    auto& box = Find<CCheckButton>("box");
    ASSERT_EQ(box.GetValue(), kNeutral);

    Click(box);
    ASSERT_EQ(Log().Messages().size(), 1u);
    // The message is read while it is still in the log; TakeMessages below returns it once more. A
    // click is a single step, so the old value and the start value are the same.
    const auto& change = dynamic_cast<const CValMsg<EButtonValue>&>(*Log().Messages().front());
    EXPECT_EQ(change.GetOldValue(), kNeutral);
    EXPECT_EQ(change.GetStartValue(), kNeutral);
    // The second click goes from on to off and does not come back to the neutral state, although
    // the box has three.
    Click(box);
    EXPECT_THAT(TakeMessages(), ElementsAre("box Changed 1", "box Changed 0"));
    EXPECT_EQ(::SendMessageW(box.GetNativeWindow(), BM_GETCHECK, 0, 0), BST_UNCHECKED);
}

TEST_F(NativeButtonTest, ARadioButtonWithoutAGroupStaysOff)
{
    Open("CPushButton(button_label: 'First'); CRadioButton(view_id: 'radio', button_label: 'Alone');");
    // The click is reported, but the button does not turn itself on.
    Click("radio");
    EXPECT_THAT(TakeMessages(), ElementsAre("radio"));
    EXPECT_FALSE(Find<CRadioButton>("radio").IsOn());
}

TEST_F(NativeButtonTest, SizesFollowTheLabel)
{
    Open(R"(CPushButton(view_id: 'plain', button_label: 'Reset');
            CPushButton(view_id: 'marked', button_label: '&Reset');
            CPushButton(view_id: 'tight', button_label: 'Reset', pad_width: 0, pad_height: 0);
            CPushButton(view_id: 'lengthy', button_label: 'Save the online profile locally');
            CCheckButton(view_id: 'box', button_label: '&Reset');)");
    // Without padding the frame is exactly as large as the text, which makes it the measure for
    // the other buttons. The usual padding adds 26 and 8, so a label 30 wide gives a button 56
    // wide.
    const CPoint text = Find("tight").GetFrame().Size();
    ASSERT_GT(text.x, 0);
    EXPECT_EQ(Find("plain").GetFrame().Size(), text + (CPoint{26, 8}));
    // The ampersand of the mnemonic takes no room.
    EXPECT_EQ(Find("marked").GetFrame().Size(), text + (CPoint{26, 8}));
    // The minimum size includes the usual padding even where the button was created without any.
    EXPECT_EQ(Find("tight").GetMinimumSize(), text + (CPoint{26, 8}));
    // A short label is widened to 80, while a label that needs more keeps the width of its frame.
    EXPECT_EQ(Find("plain").GetPreferredSize().x, 80);
    EXPECT_EQ(Find("lengthy").GetPreferredSize(), Find("lengthy").GetFrame().Size());
    EXPECT_EQ(Find("box").GetFrame().Size(), (CPoint{text.x + 21, 15}));
}

TEST_F(NativeButtonTest, AClickMayDeleteItsButton)
{
    Open(kDialogButtons);
    const auto deleteOnClick = [&](const char* name) {
        // The name is captured by value because the handler outlives this call. It deletes the
        // button while that button is still sending its message, so the sender must not touch
        // itself afterwards.
        Log().onMessage = [this, name](const CMessage& message) {
            if (message.GetCode() == Id(name))
                Window().DeleteChild(Find(name));
        };
    };
    // Fetched beforehand, as the button can no longer be asked once the click has deleted it.
    HWND child = Find<CPushButton>("reset").GetNativeWindow();
    deleteOnClick("reset");
    Click("reset");
    EXPECT_FALSE(::IsWindow(child));

    deleteOnClick("ok");
    Press(VK_RETURN);
    // Both OK buttons are gone by now, so the second Enter presses nothing, not even "cancel".
    Press(VK_RETURN);
    EXPECT_THAT(TakeMessages(), ElementsAre("reset", "ok"));
}

} // namespace
