/*
 * Sends keys and clicks to a small tree of views and checks which of them is the target, the one
 * that gets the keyboard. Tab, key commands, clicks, hiding and disabling can all move it. When
 * the target can't stay where it is, the window itself takes it. The tests ask the views by name
 * and look at notes and screenshots for what else happened.
 */
#include "views/Stage.h"
#include "views/tree/Border.h"

namespace Orvalo {
namespace {

using namespace Testing;

// Two tab stops around a group that holds three more, of which one is disabled.
struct ViewKeyboard : StageTest {
    ViewKeyboard()
    {
        Add("first", {{10, 10, 50, 30}, kView_TabStop});
        // The group can be the target but is no tab stop, so Tab passes it by and goes straight to
        // its children.
        Probe& group = Add("group", {{10, 50, 200, 90}, kView_Target});
        Add(group, "second", {{10, 10, 50, 30}, kView_TabStop | kView_TargetRing});
        Add(group, "disabled", {{60, 10, 100, 30}, kView_TabStop | kView_Disabled});
        Add(group, "third", {{110, 10, 150, 30}, kView_TabStop});
        Add("fourth", {{10, 100, 50, 120}, kView_TabStop});
        Find("first").BecomeTarget();
    }

    bool IsTarget(const char* name) { return Find(name).IsTarget(); }
};

TEST_F(ViewKeyboard, TabGoesRoundTheStopsAndShiftTabBack)
{
    for (const char* next : {"second", "third", "fourth", "first"}) {
        Press(VK_TAB);
        EXPECT_TRUE(IsTarget(next)) << next;
    }
    for (const char* previous : {"fourth", "third", "second", "first"}) {
        Press(VK_TAB, kShift);
        EXPECT_TRUE(IsTarget(previous)) << previous;
    }
    Press(VK_TAB, kCtrl);
    // Ctrl+Tab leaves the target alone.
    EXPECT_TRUE(IsTarget("first"));
}

// The group then takes the Tab, and starts again from the first of its own stops.
TEST_F(ViewKeyboard, AViewThatDoesNotNavigateLeavesTheTabToItsParent)
{
    Find("third").SetNoTabNavigate(true);
    Find("third").BecomeTarget();
    Press(VK_TAB);
    EXPECT_TRUE(IsTarget("second"));
}

TEST_F(ViewKeyboard, AViewThatKeepsTheTargetHoldsUpTabAndClicks)
{
    Find<Probe>("first").keepsTarget = true;
    Press(VK_TAB);
    Click("fourth");
    // This point lies above the group's children, so the click is meant for the group itself.
    ClickAt("group", {180, 5});
    EXPECT_TRUE(IsTarget("first"));
    // The views that were clicked don't even hear of the press.
    EXPECT_THAT(TakeNotes(), Not(Contains(testing::HasSubstr("down"))));

    // A view with this set takes the target without asking the one that holds it.
    Find("fourth").SetSupressSurrenders(true);
    Click("fourth");
    EXPECT_TRUE(IsTarget("fourth"));
    Find<Probe>("first").keepsTarget = false;
}

TEST_F(ViewKeyboard, AHiddenOrDisabledViewLosesTheTarget)
{
    Find("third").BecomeTarget();
    // Hiding the group takes the target from a view inside it, and that view can't get it back
    // while its parent is hidden.
    Find("group").Hide();
    EXPECT_TRUE(Window().IsTarget());
    EXPECT_FALSE(Find("third").BecomeTarget());

    Find("first").BecomeTarget();
    Find("first").Disable();
    EXPECT_TRUE(Window().IsTarget());
}

TEST_F(ViewKeyboard, AKeyCommandReachesItsPaneWhileThatResponds)
{
    Window().SetShowKeyboardAccelerators(true);
    Find("third").SetKeyCommand('x');
    // The second command replaces the first, so Alt+X finds nothing. Alt+D finds a disabled pane
    // and does nothing either.
    Find("third").SetKeyCommand('t');
    Find("disabled").SetKeyCommand('d');

    Press('X', kAlt);
    Press('D', kAlt);
    EXPECT_TRUE(IsTarget("first"));
    Press('T', kAlt);
    EXPECT_TRUE(IsTarget("third"));

    Find("first").BecomeTarget();
    // Zero takes the command away.
    Find("third").SetKeyCommand(0);
    Press('T', kAlt);
    EXPECT_TRUE(IsTarget("first"));
}

TEST_F(ViewKeyboard, TheTargetRingShowsWhileTheWindowIsActive)
{
    CPane& pane = Find("second");
    const Screenshot plain = Look("group");
    pane.BecomeTarget();
    EXPECT_EQ(pane.GetStructureRegion(), CRegion(OutsetRectByFrame(pane.GetLocalFrame(), kFrameTargetRing)));
    EXPECT_NE(Look("group"), plain);

    TakeNotes();
    // One pixel left of the frame is the ring. It belongs to the view, which hears of a border
    // click there and not of a press.
    ClickAt(pane, {-1, 5});
    EXPECT_EQ(TakeNotes(), (Notes{"second enter", "second border"}));

    Window().Deactivate();
    EXPECT_EQ(pane.GetGraphic(), nullptr);
    Window().Activate();
    EXPECT_NE(pane.GetGraphic(), nullptr);

    Press(VK_TAB);
    // The target is now the third view, which is in the group too but has no ring, so the group
    // looks as it did before.
    EXPECT_EQ(Look("group"), plain);
}

} // namespace
} // namespace Orvalo
