/*
 * Checks which pixels a view draws, and when: on updates, redraws and scrolling, with and without
 * a buffer. Probe views record the region of each drawing, and the tests compare these records,
 * count coloured pixels or compare screenshots. What is drawn depends on what is invalid, on what
 * lies in front and on the view's options. After scrolling, IsUpToDate must also hold, since a
 * pixel moved to the wrong place wouldn't show in the records.
 */
#include "views/Stage.h"

namespace Orvalo {
namespace {

using namespace Testing;
using ViewDrawing = StageTest;
using Regions = std::vector<CRegion>;

TEST_F(ViewDrawing, EachPixelIsDrawnOnceByTheViewInFront)
{
    Probe& parent = Add("parent", {{0, 0, 100, 100}});
    Probe& hidden = Add(parent, "hidden", {{0, 0, 100, 100}, kView_Invisible});
    Probe& front = Add(parent, "front", {{10, 10, 50, 50}});
    // The view added first is in front. This one is cut off at the parent's right edge, which
    // leaves 70 by 40, and loses the 20 by 20 under its sibling: 2800 - 400 = 2400 pixels. The
    // parent keeps 10000 - 1600 - 2400 = 6000.
    Probe& behind = Add(parent, "behind", {{30, 30, 120, 70}});
    parent.color = kGreen;
    front.color = kRed;
    behind.color = kBlue;
    Window().UpdateVisible();

    EXPECT_EQ(hidden.drawn, Regions{});
    EXPECT_EQ(front.drawn, Regions{CRegion(0, 0, 40, 40)});
    EXPECT_EQ(behind.drawn, Regions{CRegion(0, 0, 70, 40) - CRect(0, 0, 20, 20)});
    EXPECT_EQ(parent.drawn, Regions{parent.GetExposedRegion()});
    EXPECT_EQ(Shown().Count(kRed), 1600);
    EXPECT_EQ(Shown().Count(kBlue), 2400);
    EXPECT_EQ(Shown().Count(kGreen), 6000);
}

TEST_F(ViewDrawing, AnUpdateDrawsOnlyWhatIsInvalidAndARedrawLeavesItSo)
{
    Probe& pane = Add("probe", {{20, 20, 120, 60}});
    Settle();
    pane.drawn.clear();

    // The part left of the frame is cut off, so 0 to 40 is invalid. An update of 50 to 100 meets
    // none of it and draws nothing, while one of 20 to 100 draws just 20 to 40.
    pane.InvalidateVisibleRegion(CRect{-10, 0, 40, 40});
    pane.UpdateRegion(CRect{50, 0, 100, 40});
    EXPECT_EQ(pane.drawn, Regions{});
    pane.UpdateRegion(CRect{20, 0, 100, 40});
    pane.RedrawStructure();
    EXPECT_EQ(pane.drawn, (Regions{CRegion(20, 0, 40, 40), CRegion(0, 0, 100, 40)}));
    // The redraw covered the whole pane, yet 0 to 20 is still waiting for an update.
    EXPECT_EQ(Window().GetInvalidRegion(), pane.LocalToContextRegion(CRect{0, 0, 20, 40}));

    Window().Hide();
    pane.drawn.clear();
    // In a hidden window nothing becomes invalid and nothing is drawn.
    pane.Refresh();
    pane.RedrawStructure();
    EXPECT_TRUE(Window().GetInvalidRegion().IsEmpty());
    EXPECT_EQ(pane.drawn, Regions{});
}

TEST_F(ViewDrawing, APlainPaneShowsItsSupervisorWhicheverOfThemIsBuffered)
{
    for (const ViewOption outerOption : {kView_NoOptions, kView_DrawBuffer}) {
        for (const ViewOption innerOption : {kView_NoOptions, kView_DrawBuffer}) {
            Stage().DeleteChildren();
            Probe& outer = AddScrolling(outerOption);
            outer.ScrollTo({33, 17});
            const Screenshot alone = Look(outer);
            // Neither of the nested panes draws anything of its own, so the scrolled content must
            // show through both at the right offset, in each of the four mixes of buffered and
            // unbuffered.
            outer.AddChild<CPane>(PaneSetup{{45, 30, 90, 70}, innerOption}).AddChild<CPane>(PaneSetup{{5, 5, 20, 20}});
            EXPECT_EQ(Look(outer), alone) << outerOption << " " << innerOption;
        }
    }
}

TEST_F(ViewDrawing, ABufferedViewThatFailsLeavesTheWindowAndItsPortAlone)
{
    Probe& pane = Add("probe", {{20, 20, 120, 60}, kView_DrawBuffer});
    pane.color = kGreen;
    Settle();
    pane.onDraw = [&](const CDrawRequest&) {
        // The red goes into the buffer before the failure and must never reach the window.
        pane.GetPort().FillRectWith(pane.GetImage(), CFill(kRed));
        throw std::runtime_error("no");
    };
    EXPECT_THROW(pane.DrawVisibleNow(), std::runtime_error);
    // Without the handler a later drawing can't throw again.
    pane.onDraw = nullptr;
    EXPECT_EQ(&pane.GetPort(), &Window().GetWindowPort());
    EXPECT_EQ(pane.GetPort().GetOrigin(), CPoint{});
    EXPECT_EQ(Shown().Count(kGreen), 4000);
}

TEST_F(ViewDrawing, ImageAndMarginAreDrawnApart)
{
    struct Framed : CPane {
        using CPane::CPane;
        // Both parts fill the whole frame. Only the clipping set up for each keeps them apart, so
        // the counts show whether it is right.
        void DrawImagePart(const CDrawRequest& request) override { Flood(request, kRed); }
        void DrawMarginPart(const CDrawRequest& request) override { Flood(request, kBlue); }
        void Flood(const CDrawRequest& request, CColor color)
        {
            request.port.FillRectWith(GetLocalFrame(), CFill(color));
        }
    };
    Stage().AddChild<Framed>(PaneSetup{{0, 0, 100, 50}, kView_DrawParts, kBind_Scrollable, {}, CPoint{20, 10}});
    Settle();
    // The image of 20 by 10 has 200 of the pane's 5000 pixels. It sits in the middle, with its top
    // left corner at 40,20.
    EXPECT_EQ(Shown().Count(kRed), 200);
    EXPECT_EQ(Shown().Count(kBlue), 4800);
    EXPECT_EQ(ShownAt({40, 20}), kRed);
}

TEST_F(ViewDrawing, ScrollingDrawsOnlyWhatItUncovers)
{
    // The view shows 100 by 80 from 100,100 on. Scrolling down by 7 uncovers 180 to 187, and
    // scrolling by the full height of 80 uncovers everything. With big coordinates the frame stays
    // at 0,0, so the same strip is 73 to 80. A chunky scroll along both axes draws two strips that
    // don't overlap, the upper one first.
    const struct {
        ViewOptions options;
        CPoint delta;
        Regions drawn;
    } cases[] = {
        {{}, {0, 7}, {CRect{100, 180, 200, 187}}},
        {{}, {-5, 0}, {CRect{95, 100, 100, 180}}},
        {{}, {5, 7}, {CRegion(105, 107, 205, 187) - CRect{100, 100, 200, 180}}},
        {{}, {0, 80}, {CRect{100, 180, 200, 260}}},
        {kView_BigCoordinates, {0, 7}, {CRect{0, 73, 100, 80}}},
        {kView_EntireScroll, {0, 7}, {CRect{100, 107, 200, 187}}},
        {kView_ChunkyScroll, {5, 7}, {CRect{200, 107, 205, 180}, CRect{105, 180, 205, 187}}},
        {kView_ChunkyScroll, {-5, -7}, {CRect{95, 93, 195, 100}, CRect{95, 100, 100, 173}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.options.Bits() << " by " << ToText(c.delta));
        Stage().DeleteChildren();
        Probe& pane = AddScrolling(c.options);
        pane.ScrollTo({100, 100});
        const Screenshot before = Look(pane);
        pane.drawn.clear();

        pane.ScrollBy(c.delta);
        EXPECT_EQ(pane.drawn, c.drawn);
        EXPECT_TRUE(IsUpToDate());
        // The records alone would not show that the picture has moved.
        EXPECT_NE(Look(pane), before);
    }
}

TEST_F(ViewDrawing, ScrollingMovesChildrenAndPendingChangesButNotAViewInFront)
{
    Add("front", {{80, 60, 110, 90}}).color = kRed;
    Probe& pane = AddScrolling();
    Probe& child = Add(pane, "child", {{70, 50, 130, 70}});
    for (const CPoint delta : {CPoint{9, 4}, CPoint{13, -3}, CPoint{-7, 21}}) {
        // The colour changes in each round, so that the scroll always meets a change that is not
        // yet drawn and has to take it along.
        child.color = child.color == kBlue ? kGreen : kBlue;
        child.Refresh();
        pane.ScrollBy(delta);
        EXPECT_TRUE(IsUpToDate()) << ToText(delta);
    }
    // The view in front keeps its 30 by 30 pixels, so none were carried off with the content.
    EXPECT_EQ(Shown().Count(kRed), 900);
}

} // namespace
} // namespace Orvalo
