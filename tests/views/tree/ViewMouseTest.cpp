/*
 * Plays mouse input and checks which view hears of it, in what order and in which coordinates.
 * Most tests move or click at a point and compare the notes that the probe views have written. The
 * notes also hold enter and exit, so some tests hover first and empty the list before the part
 * they check. Clicks that depend on time are given to the view directly, with times made up for
 * them.
 */
#include "runtime/Clock.h"
#include "runtime/messages/FrameworkIds.h"
#include "views/Stage.h"
#include "views/popups/Tip.h"

namespace Orvalo {
namespace {

using namespace Testing;
using ViewMouse = StageTest;

TEST_F(ViewMouse, AClickReachesTheViewInFrontInItsOwnCoordinates)
{
    // Both of these lie in front of everything else, and the clicks must go through them.
    Add("glass", {{0, 0, 200, 150}, kView_IgnoreMouseEvents});
    Add("hidden", {{0, 0, 200, 150}, kView_Invisible});
    Probe& outer = AddScrolling();
    Add(outer, "front", {{110, 110, 140, 140}, kView_Disabled});
    Add(outer, "behind", {{130, 130, 160, 160}});
    outer.ScrollTo({100, 100});

    // The point is in both children, and the one added first gets it, even though it is disabled.
    // Its corner is at 110,110 in the scrolled image, so the press arrives as 25,25.
    ClickAt(outer, {135, 135});
    EXPECT_EQ(TakeNotes(), (Notes{"front enter", "front down 25,25", "front up"}));
    ClickAt(outer, {145, 135}, {}, Button::kRight);
    EXPECT_EQ(TakeNotes(), (Notes{"front exit", "behind enter", "behind context"}));
    ClickAt(outer, {170, 105}, {}, Button::kMiddle);
    EXPECT_EQ(TakeNotes(), (Notes{"behind exit", "scrolling enter", "scrolling tertiary"}));

    // The search by screen point does find the view that ignores the mouse.
    EXPECT_EQ(CView::FindAtScreenPoint(At(outer, {135, 135})), &Find("glass"));
    outer.Hide();
    // The children hear that they are hidden before their parent does.
    EXPECT_EQ(TakeNotes(), (Notes{"front hidden", "behind hidden", "scrolling exit", "scrolling hidden"}));
}

TEST_F(ViewMouse, APressHandlerCanDrawOnItsOwnViewAlone)
{
    Add("front", {{0, 0, 30, 30}});
    Probe& pane = Add("probe", {{20, 20, 120, 70}});
    Add(pane, "child", {{50, 10, 70, 30}});
    pane.onPress = [&](const MouseEvent&) { pane.GetPort().FillRectWith({-50, -50, 500, 500}, CFill(kRed)); };
    ClickAt(pane, {30, 30});
    // The fill is far larger than the view. It loses the 10 by 10 under the sibling in front and
    // the 20 by 20 of the child.
    EXPECT_EQ(Shown().Count(kRed), 5000 - 100 - 400);
}

TEST_F(ViewMouse, ClicksAreCountedAtThePressOrAtTheRelease)
{
    Probe& pane = Add("probe", {{0, 0, 20, 20}});
    Hover(pane);
    const auto tripleClick = [&] {
        TakeNotes();
        // Otherwise the first click could count as the fourth of the series before.
        ResetViewClickTracking();
        Play([&](Driver& user) { user.MultiClick(Middle(pane), 3); });
        return TakeNotes();
    };
    const std::string down = "probe down 10,10";
    const std::string up = "probe up";

    // A multiple click that the view doesn't take comes again as a plain press. Once it is taken,
    // the press is left out.
    EXPECT_EQ(tripleClick(), (Notes{down, up, "probe multi 2", down, up, "probe multi 3", down, up}));
    pane.takesMultiClicks = true;
    EXPECT_EQ(tripleClick(), (Notes{down, up, "probe multi 2", up, "probe multi 3", up}));
    pane.SetMultiOnMouseUp(true);
    // Counted at the release, the multiple click stands in for the release and each press arrives
    // as usual.
    EXPECT_EQ(tripleClick(), (Notes{down, up, down, "probe multi 2", down, "probe multi 3"}));
}

TEST_F(ViewMouse, ASecondClickCountsOnlyWhenNearAndSoonAndWithTheSameButton)
{
    Probe& pane = Add("probe", {{0, 0, 20, 20}});
    const double limit = GetDoubleClickSeconds();
    const struct {
        CPoint point;
        double delay;
        CObjID firstButton;
        bool counts;
    } cases[] = {
        {{12, 8}, limit - 0.01, Ids::kPrimaryButton, true}, {{13, 10}, 0, Ids::kPrimaryButton, false},
        {{10, 7}, 0, Ids::kPrimaryButton, false},           {{10, 10}, limit + 0.01, Ids::kPrimaryButton, false},
        {{10, 10}, 0, Ids::kContextButton, false},
    };
    for (const auto& c : cases) {
        pane.RememberClick({{{10, 10}, {}, 100}, c.firstButton, Ids::kMouseDown});
        pane.MouseDown({{c.point, {}, 100 + c.delay}, Ids::kPrimaryButton, Ids::kMouseDown});
        // A click that counts is offered as a multiple click before anything else, so the first
        // note tells.
        EXPECT_EQ(TakeNotes().front() == "probe multi 2", c.counts) << ToText(c.point) << " after " << c.delay;
    }
}

TEST_F(ViewMouse, TheWheelClimbsToTheViewThatTakesIt)
{
    Probe& outer = Add("outer", {{20, 20, 120, 120}});
    Probe& inner = Add(outer, "inner", {{30, 40, 50, 60}});
    outer.takesWheel = true;
    Hover(inner);
    TakeNotes();
    Wheel(inner, -1);
    Wheel(inner, 1, kShift);
    // The inner view doesn't take the wheel, so its parent gets it, with the point in its own
    // coordinates: the middle of 30 to 50 and 40 to 60. Shift turns the scrolling sideways.
    EXPECT_EQ(TakeNotes(), (Notes{"outer wheel 0,3 at 40,50", "outer wheel -3,0 at 40,50"}));
}

TEST_F(ViewMouse, TheTipSuitsTheViewsStateOrComesFromAnAncestor)
{
    Stage().AddTip("stage");
    Probe& pane = Add("probe", {{0, 0, 50, 50}});
    pane.AddTip("plain");
    int32_t x = 0;
    const auto tip = [&] {
        // Each call goes 5 pixels further, so that the mouse really moves and the tip is chosen
        // anew.
        HoverAt(pane, {x += 5, 10});
        return CTip::GetCurrentTip()->GetText();
    };

    EXPECT_EQ(tip(), "plain");
    pane.Disable();
    // The view's own tip is not meant for a disabled view, so the search goes on to the stage.
    EXPECT_EQ(tip(), "stage");
    pane.AddTip("why not", TipKind::kDisabledTip);
    EXPECT_EQ(tip(), "why not");
}

// Wine learns where the pointer is only while it lies over one of its windows, and every other message still carries
// the point where it left them.
TEST_F(ViewMouse, TheHoverEndsWhenThePointerLeavesOurWindowsAndDoesNotComeBack)
{
    Probe& pane = Add("probe", {{0, 0, 300, 200}});
    Hover(pane);
    const CPoint corner{::GetSystemMetrics(SM_CXSCREEN) - 1, ::GetSystemMetrics(SM_CYSCREEN) - 1};
    // The test means nothing if a window of ours covers the corner, so it stops here then.
    ASSERT_EQ(CView::FindAtScreenPoint(corner), nullptr);
    TakeNotes();

    Play([&](Driver& user) {
        user.MoveThroughX(corner);
        // The heartbeat turns the event loop ten times a second meanwhile.
        const double start = user.OnUi([] { return GetTickSeconds(); });
        // Half a second gives the loop about five turns, and none of them may bring back the hover
        // from the old point.
        user.WaitUntil([&] { return SecondsBetween(start, GetTickSeconds()) > 0.5; });
    });
    EXPECT_EQ(TakeNotes(), (Notes{"probe exit"}));
}

TEST_F(ViewMouse, AHandlerMayDeleteItsViewAnAncestorOrTheWindow)
{
    Probe& outer = Add("outer", {{0, 0, 100, 100}});
    Probe& inner = Add(outer, "inner", {{10, 10, 50, 50}});
    inner.onPress = [&](const MouseEvent&) { Stage().DeleteChild(outer); };
    // The first press deletes the view together with its parent, so the rest of the double click
    // finds neither.
    DoubleClick(inner);
    EXPECT_FALSE(Stage().HasChildViews());

    const ViewRef window(&Window());
    // The window goes while its own press is still being handled.
    Add("last", {{0, 0, 100, 100}}).onPress = [&](const MouseEvent&) { delete window.Get(); };
    Click("last");
    EXPECT_FALSE(window);
    // With no block given, this checks the whole process heap, where a write to a deleted view
    // could have left damage.
    EXPECT_TRUE(::HeapValidate(::GetProcessHeap(), 0, nullptr));
}

} // namespace
} // namespace Orvalo
