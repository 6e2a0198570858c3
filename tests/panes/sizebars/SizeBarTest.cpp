#include "panes/sizebars/SizeBar.h"
#include "panes/PaneTest.h"

namespace Orvalo {
namespace {

using namespace Testing;

// Two panes, 150 and 100 long, with a bar between them.
struct SizeBar : PaneTest {
    void OpenRow(const std::string& attributes)
    {
        Open("CPane(placement: place_row, spacing: 0, child_vertical: align_fill) {"
             "  CScrollPane(view_id: 'first', width: 150, height: 60);"
             "  CVerticalSizeBar(view_id: 'bar', left_id: 'first', right_id: 'second', " +
             attributes +
             ");"
             "  CScrollPane(view_id: 'second', width: 100); }");
    }

    CSizeBar& Bar() { return Find<CSizeBar>("bar"); }

    // The first pane's length, where the three still fill the same room and only an empty one is hidden.
    int32_t FirstLength()
    {
        const CAxis axis = Bar().GetDragAxis();
        const CRect first = Find("first").GetFrame();
        const CRect second = Find("second").GetFrame();
        EXPECT_EQ(axis.End(first), axis.Start(Bar().GetFrame()));
        EXPECT_EQ(axis.Start(second), axis.End(Bar().GetFrame()));
        EXPECT_EQ(axis.End(second) - axis.Start(first), 150 + 7 + 100);
        EXPECT_EQ(Find("first").IsShown(), !first.IsEmpty());
        EXPECT_EQ(Find("second").IsShown(), !second.IsEmpty());
        return axis.Length(first);
    }

    void ExpectDrags(std::initializer_list<std::pair<int32_t, int32_t>> draggedToAndEndsAt)
    {
        for (const auto& [draggedTo, endsAt] : draggedToAndEndsAt) {
            Bar().SetBarPosition(150);
            ResetViewClickTracking();
            DragBy("bar", {draggedTo - 150, 5});
            EXPECT_EQ(FirstLength(), endsAt) << "dragged to " << draggedTo;
        }
    }
};

TEST_F(SizeBar, SettlesAtASoftMinimumOrCollapses)
{
    OpenRow("left_min: 100, right_min: 40, limit_kind: kSizeBar_LimitSoft");
    ExpectDrags({{120, 120}, {108, 100}, {60, 100}, {40, 0}, {-8, 0}, {225, 210}, {235, 250}});
    EXPECT_FALSE(Window().IsLiveResizing());
}

TEST_F(SizeBar, StopsAtAHardMinimum)
{
    OpenRow("left_min: 100, right_min: 40, limit_kind: kSizeBar_LimitHard");
    ExpectDrags({{108, 108}, {5, 100}, {255, 210}});
}

TEST_F(SizeBar, ResizesLiveAndDoesNotSettleAnAbortedDrag)
{
    OpenRow("left_min: 100");
    Play([&](Driver& user) {
        user.MoveTo(Middle("bar"));
        user.ButtonDown();
        user.MoveBy({-90, 0});
        user.WaitUntil([&] { return Window().IsLiveResizing() && Find("first").GetFrameWidth() == 60; });
        user.OnUi([&] { ::SendMessageW(Window().GetNativeWindow(), WM_CANCELMODE, 0, 0); });
        user.ButtonUp();
    });
    EXPECT_EQ(FirstLength(), 60);
    EXPECT_FALSE(Window().IsLiveResizing());
}

TEST_F(SizeBar, ADoubleClickCollapsesANeighborAndBringsItBack)
{
    OpenRow("snap_direction: kVerticalSizeBar_SnapLeft, animated: true");
    DoubleClick("bar");
    EXPECT_EQ(FirstLength(), 0);
    DoubleClick("bar");
    EXPECT_EQ(FirstLength(), 150);

    DragBy("bar", {-30, 0});
    DragBy("bar", {-125, 0});
    EXPECT_TRUE(Bar().IsSnapped());
    DoubleClick("bar");
    EXPECT_EQ(FirstLength(), 120) << "the size from before the drag";

    DoubleClick("bar");
    DragBy("bar", {50, 0});
    EXPECT_FALSE(Bar().IsSnapped());
}

TEST_F(SizeBar, WorksUpAndDownButNotWhileDisabled)
{
    Open("CPane(placement: place_column, spacing: 0, child_horizontal: align_fill) {"
         "  CPane(view_id: 'first', width: 80, height: 150);"
         "  CHorizontalSizeBar(view_id: 'bar', top_id: 'first', bottom_id: 'second',"
         "                     snap_direction: kHorizontalSizeBar_SnapDown);"
         "  CPane(view_id: 'second', height: 100); }");
    DragBy("bar", {5, 25});
    EXPECT_EQ(FirstLength(), 175);
    DoubleClick("bar");
    EXPECT_EQ(FirstLength(), 250);

    Bar().Disable();
    DoubleClick("bar");
    DragBy("bar", {0, -25});
    EXPECT_EQ(FirstLength(), 250);
}

TEST(EaseOutSine, StartsFastAndEndsOnTheMark)
{
    const std::pair<double, int32_t> cases[] = {{0, 0}, {0.25, 38}, {0.5, 71}, {0.9, 99}, {1, 100}};
    for (const auto& [fraction, value] : cases)
        EXPECT_EQ(EaseOutSine(0, 100, fraction), value) << fraction;
}

} // namespace
} // namespace Orvalo
