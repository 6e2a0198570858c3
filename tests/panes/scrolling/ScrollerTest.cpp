/*
 * Checks that a scroller lays out its bars, gaps and size box around a scroll pane, and that bars
 * and pane keep to one position. A test acts on one side, through a bar, the wheel, the keys or a
 * change of size, and reads the result from the other. Position() compares the pane with both bars
 * each time it is called, so most scrolling checks cover the three together.
 */
#include "panes/scrolling/Scroller.h"
#include "controls/sliders/ScrollbarControl.h"
#include "panes/PaneTest.h"
#include "views/tree/SizeBox.h"

namespace Orvalo {
namespace {

using namespace Testing;

struct Scroller : PaneTest {
    // A pane of 200 x 100 for bars that are 16 thick, with the given image.
    void OpenScroller(const std::string& attributes, CPoint image = {1000, 600}, const std::string& others = {})
    {
        // The bars take 16 from each side, which leaves 200 x 100. The other panes come before the
        // content pane in the description.
        Open("CScroller(view_id: 'scroller', width: 216, height: 116, " + attributes + ") {" + others +
             "CScrollPane(view_id: 'content', frame_interior: kInterior_ScrollerPane, view_target: true,"
             "            view_bullseye: true, view_binding: kBind_Sizeable + kBind_Scrollable,"
             "            view_bounds_width: " +
             std::to_string(image.x) + ", view_bounds_height: " + std::to_string(image.y) + ");}");
    }

    CScroller& Outer() { return Find<CScroller>("scroller"); }
    CPane& Content() { return Find("content"); }
    // Needs a scroller that has this bar: the pointer is used unchecked, and the cast throws if
    // the bar is not a pane.
    CPane& XBar() { return dynamic_cast<CPane&>(*Outer().GetHorizontalBar()); }
    CPane& YBar() { return dynamic_cast<CPane&>(*Outer().GetVerticalBar()); }

    // Where the pane stands, which both bars must show.
    CPoint Position()
    {
        const CPoint position = Content().GetScrollPosition();
        EXPECT_EQ(Outer().GetHorizontalBar()->GetValue(), position.x);
        EXPECT_EQ(Outer().GetVerticalBar()->GetValue(), position.y);
        return position;
    }
};

// Runs each of its tests once for each style, whose name completes the constant in the
// description.
struct BothKindsOfBar : Scroller, testing::WithParamInterface<const char*> {
    BothKindsOfBar() { OpenScroller(std::string("scrollbar_style: kScrollbarStyle_") + GetParam()); }

    // Seven pixels in from the corner lies within the last arrow, at the bottom of a vertical bar
    // and at the right of a horizontal one.
    CPoint EndArrowOf(const CPane& bar) { return bar.GetImage().BottomRight() - CPoint{7, 7}; }
};

INSTANTIATE_TEST_SUITE_P(Scroller, BothKindsOfBar, testing::Values("Default", "Trestle"));

TEST_P(BothKindsOfBar, ScrollByArrowsPagesAndTheThumb)
{
    ClickAt(YBar(), EndArrowOf(YBar()));
    ClickAt(XBar(), EndArrowOf(XBar()));
    EXPECT_EQ(Position(), (CPoint{16, 16}));

    // Lands in the track beyond the thumb. A page is the frame less one line, so 16 + (200 - 16)
    // gives the frame's width.
    ClickAt(XBar(), XBar().GetImage().Center() + CPoint{60, 0});
    EXPECT_EQ(Position(), (CPoint{Content().GetFrameWidth(), 16})) << "a line and a page";

    const CPoint thumb = YBar().GetImage().TopLeft() + CPoint{7, 24};
    // This is farther than the thumb can travel between the arrows, so it stops at the end, where
    // 600 less the frame's height is left above the view.
    Drag(YBar(), thumb, thumb + CPoint{0, 72});
    EXPECT_EQ(Position().y, 600 - Content().GetFrameHeight());
}

TEST_P(BothKindsOfBar, RepeatWhileAnArrowIsHeld)
{
    Play([&](Driver& user) {
        user.MoveTo(At(YBar(), EndArrowOf(YBar())));
        user.ButtonDown();
        // One click gives a single step of 16, so reaching 80 takes repeats while the button stays
        // down.
        user.WaitUntil([&] { return Content().GetScrollY() >= 5 * 16; }, "five steps");
        user.ButtonUp();
    });
    EXPECT_EQ(Position().x, 0);
}

TEST_P(BothKindsOfBar, FollowTheWheelAndTheKeys)
{
    const Screenshot barAtStart = Look(YBar());
    // The farthest position on each axis: 1000 - 200 = 800 and 600 - 100 = 500.
    const CPoint range = CPoint{1000, 600} - Content().GetLocalFrame().Size();
    const int32_t page = Content().GetFrameHeight() - 16;

    // A notch is three lines of 16. Shift turns the wheel sideways, so two notches give 96 there,
    // and Ctrl makes a notch a whole page.
    Wheel("content", -1);
    EXPECT_EQ(Position(), (CPoint{0, 48}));
    Wheel("content", -2, kShift);
    EXPECT_EQ(Position(), (CPoint{96, 48}));
    Wheel("content", -1, kCtrl);
    EXPECT_EQ(Position(), (CPoint{96, 48 + page}));
    EXPECT_NE(Look(YBar()), barAtStart);

    // Makes the pane the target, so that it gets the keys.
    Click("content");
    // The order matters, as each key starts where the last one ended. Page up undoes the page from
    // the wheel, End goes to the end on both axes, and a page down from there stays put.
    const std::pair<int, CPoint> keys[] = {
        {VK_PRIOR, {96, 48}}, {VK_NEXT, {96, 48 + page}}, {VK_END, range}, {VK_NEXT, range}, {VK_HOME, {0, 0}},
    };
    for (const auto& [key, position] : keys) {
        Press(key);
        EXPECT_EQ(Position(), position) << "key " << key;
    }
}

TEST_F(Scroller, LaysOutBarsGapsAndCorner)
{
    OpenScroller("scroller_attributes: kScroller_XBar + kScroller_YBar, frame_size: 3, scroller_gap_left: 50,"
                 "scroller_gap_top: 5, scroller_gap_right: 20, scroller_gap_bottom: 10",
                 {1000, 600}, "CPane(view_id: 'inGap', frame_interior: kInterior_ScrollerGapLeft);");
    // The frame of 3 leaves 3 to 213 across and 3 to 113 down, and the bars take the last 16 of
    // each. In the bottom strip the gaps of 50 and 20 leave the bar 53 to 177; in the right strip
    // 5 and 10 leave it 8 to 87. The size box gets the corner where the strips meet.
    EXPECT_EQ(Content().GetFrame(), (CRect{3, 3, 197, 97}));
    EXPECT_EQ(Find("inGap").GetFrame(), (CRect{3, 97, 53, 113}));
    EXPECT_EQ(XBar().GetFrame(), (CRect{53, 97, 177, 113}));
    EXPECT_EQ(Outer().GetContentArea(kInterior_ScrollerGapRight), (CRect{177, 97, 197, 113}));
    EXPECT_EQ(Outer().GetContentArea(kInterior_ScrollerGapTop), (CRect{197, 3, 213, 8}));
    EXPECT_EQ(YBar().GetFrame(), (CRect{197, 8, 213, 87}));
    EXPECT_EQ(Outer().GetContentArea(kInterior_ScrollerGapBottom), (CRect{197, 87, 213, 97}));
    EXPECT_EQ(Outer().GetSizeBox()->GetFrame(), (CRect{197, 97, 213, 113}));

    // Gaps and thickness stay as they are and the bars take up the change: the horizontal one
    // shrinks from 124 to 94. The content is now 164 x 84, which the range and page of the bars
    // must follow.
    Outer().ChangeFrameBy({0, 0, -30, -10});
    EXPECT_EQ(XBar().GetFrame(), (CRect{53, 87, 147, 103}));
    EXPECT_EQ(YBar().GetFrame(), (CRect{167, 8, 183, 77}));
    EXPECT_EQ(Outer().GetHorizontalBar()->GetMaximum(), 1000 - 164);
    EXPECT_EQ(Outer().GetVerticalBar()->GetPageSize(), 84);
}

TEST_F(Scroller, MakesRoomForItsControlsAndItsChild)
{
    Open("CScroller(view_id: 'all', scroller_gap_left: 10);"
         "CScroller(view_id: 'one', scroller_attributes: kScroller_YBar, scrollbar_style: kScrollbarStyle_TrestleMini);"
         "CScroller(view_id: 'around', scroller_well_frame: true, frame_style: 0) { CPane(width: 100, height: 80); }");
    EXPECT_EQ(Find("all").GetFrame().Size(), (CPoint{74, 64}));
    EXPECT_EQ(Find("one").GetFrame().Size(), (CPoint{9, 64}));
    // With a bar on one side only there is no corner to fill.
    EXPECT_EQ(Find<CScroller>("one").GetSizeBox(), nullptr);
    // The child's 100 x 80 grows by 16 each way for the bars, and then by the insets of the well
    // frame.
    EXPECT_EQ(Find("around").GetFrame().Size(), (CPoint{116, 96} + GetFrameInsets(kFrameScrollerWell).Total()));
}

TEST_F(Scroller, HidesTheBarsThatHaveNothingToScroll)
{
    OpenScroller("scroller_autohide_scrollbars: true", {100, 50});
    // An image of 210 would fit in 216, but the vertical bar leaves only 200, so it brings in the
    // horizontal bar as well. The small image comes back in between, to show that a bar goes away
    // again.
    const struct {
        CPoint image, frame;
    } cases[] = {
        {{100, 50}, {216, 116}}, {{100, 500}, {200, 116}},
        {{100, 50}, {216, 116}}, {{210, 500}, {200, 100}}, // too wide only beside the vertical bar
        {{500, 50}, {216, 100}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.image.x << " x " << c.image.y);
        Content().SetImageRect(CRect::FromSize(c.image));
        Outer().SyncBars();
        EXPECT_EQ(Content().GetFrame().Size(), c.frame);
        // A height of 100 means that the horizontal bar took its 16, and a width of 200 says the
        // same of the vertical one.
        EXPECT_EQ(XBar().IsShown(), c.frame.y == 100);
        EXPECT_EQ(YBar().IsShown(), c.frame.x == 200);
        EXPECT_EQ(Outer().GetSizeBox()->IsShown(), XBar().IsShown() || YBar().IsShown());
        // An image smaller than the frame must give a maximum of 0, not a negative one.
        EXPECT_EQ(Outer().GetHorizontalBar()->GetMaximum(), std::max(c.image.x - c.frame.x, 0));
    }
}

TEST_F(Scroller, LeavesTheBarsOfAScrollerInsideItAlone)
{
    Open("CScroller(view_id: 'scroller', scroller_attributes: kScroller_YBar) { CScroller(view_id: 'inner'); }");
    // The inner scroller is a child of the outer one, whose search for its own controls must not
    // pick up any that belong to the inner.
    EXPECT_EQ(Outer().GetHorizontalBar(), nullptr);
    EXPECT_EQ(Outer().GetSizeBox(), nullptr);
}

TEST_F(Scroller, APaneWithoutOneTellsItsParentsAndIgnoresTheWheelWhenDisabled)
{
    Open("CScrollPane(view_id: 'content', width: 100, height: 20, view_binding: kBind_Scrollable,"
         "            view_bounds_height: 500);");
    Wheel("content", -1, kCtrl);
    // The height of 20 less a line would leave a page of just 4.
    EXPECT_EQ(Content().GetScrollY(), 16) << "a page is never less than a line";
    EXPECT_THAT(TakeMessages(), testing::ElementsAre("content"));

    Content().Disable();
    // The position stays at the 16 reached before, so the wheel had no effect.
    Wheel("content", -1);
    EXPECT_EQ(Content().GetScrollY(), 16);
}

} // namespace
} // namespace Orvalo
