/*
 * Hosts a native child window in a pane and checks that the window follows the pane when it moves,
 * scrolls, is disabled, hidden or deleted. The fixture puts the hosting pane in a scroll pane
 * between two edit strings, so that tabbing and clicking have somewhere to come from and go to.
 * Callbacks that the tests install write to one shared list, whose order is then compared.
 */
#include "panes/hosting/SystemPane.h"
#include "graphics/GdiHandles.h"
#include "panes/PaneTest.h"
#include "runtime/messages/CommandMessage.h"
#include "runtime/messages/FrameworkIds.h"

namespace Orvalo {
namespace {

using namespace Testing;
using testing::ElementsAre;

struct SystemPane : PaneTest {
    SystemPane()
    {
        Open("CEditString(view_id: 'before');"
             "CScrollPane(view_id: 'around', width: 200, height: 100, view_target: true,"
             "            view_binding: kBind_Scrollable, view_bounds_width: 200, view_bounds_height: 500) {"
             "  CSystemPane(view_id: 'hosted', width: 80, height: 40); }"
             "CEditString(view_id: 'after');");
    }

    CSystemPane& Pane() { return Find<CSystemPane>("hosted"); }

    CRect ChildBounds()
    {
        RECT bounds{};
        ::GetWindowRect(Pane().GetNativeWindow(), &bounds);
        return FromNative(bounds);
    }

    std::vector<std::string> calls;
};

TEST_F(SystemPane, ItsNativeWindowFollowsIt)
{
    // Kept in a local, because the last check needs the handle after its pane has been deleted.
    const HWND child = Pane().GetNativeWindow();
    Pane().SetFrame({30, 50, 130, 90});
    EXPECT_EQ(ChildBounds(), CRect::At(At("around", {30, 50}), {100, 40}));
    Wheel("around", -1);
    EXPECT_EQ(ChildBounds(), CRect::At(Find("around").LocalToScreenPoint({30, 50}), {100, 40}));
    EXPECT_EQ(Find("around").GetScrollY(), 48);
    // Two notches scroll by 96, past the pane's bottom edge at 90.
    Wheel("around", -1);
    EXPECT_FALSE(ChildBounds().Intersects(Window().GetWindowBounds())) << "scrolled out of sight";

    // The state is changed on the scroll pane around it, and has to reach the native window from
    // there.
    Find("around").Disable();
    EXPECT_FALSE(::IsWindowEnabled(child));
    Find("around").Hide();
    EXPECT_FALSE(::IsWindowVisible(child));
    Find("around").DeleteChildren();
    EXPECT_FALSE(::IsWindow(child));
}

TEST_F(SystemPane, TakesPartInTheTabOrderThroughItsCallbacks)
{
    Press(VK_TAB);
    EXPECT_TRUE(Find("after").IsTarget()) << "no stop until the hosted code wants one";

    Pane().SetTabStopCallback([] { return true; });
    // The comma lets the lambda note the direction and still return true.
    Pane().SetTargetCallback([&](bool forward) { return calls.emplace_back(forward ? "forward" : "backward"), true; });
    Pane().SetTargetLostCallback([&] { calls.emplace_back("lost"); });
    Press(VK_TAB, kShift);
    Click("before");
    Press(VK_TAB);
    EXPECT_TRUE(Pane().TargetFirstTabStop());
    EXPECT_TRUE(Find("after").IsTarget());
    EXPECT_THAT(calls, ElementsAre("backward", "lost", "forward"));
}

TEST_F(SystemPane, ReportsActivation)
{
    Pane().SetActivationCallback([&](bool active) { calls.emplace_back(active ? "active" : "inactive"); });
    Window().Deactivate();
    Window().Activate();
    EXPECT_THAT(calls, ElementsAre("inactive", "active"));
    // The list dies with the fixture, before the base that holds the window, so a later
    // deactivation must not reach this callback.
    Pane().SetActivationCallback({});
}

TEST_F(SystemPane, SwallowsEditCommandsWhileItIsTheTarget)
{
    NameId(Ids::kCutCommand, "cut");
    NameId(Ids::kSaveCommand, "save");
    const auto sendCommands = [&] {
        TakeMessages();
        for (const CObjID command : {Ids::kCutCommand, Ids::kSaveCommand})
            Pane().HandleCommand(CCommandMessage(nullptr, command));
        return TakeMessages();
    };
    EXPECT_THAT(sendCommands(), ElementsAre("cut", "save"));
    Click("hosted");
    EXPECT_THAT(sendCommands(), ElementsAre("save"));
}

} // namespace
} // namespace Orvalo
