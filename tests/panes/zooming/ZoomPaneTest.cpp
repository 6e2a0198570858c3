#include "panes/zooming/ZoomPane.h"
#include "panes/PaneTest.h"

namespace Orvalo {
namespace {

using namespace Testing;

// Content of 1000 x 500 in a frame of 300 x 300, whose corner is (0, 0) however it scrolls.
struct ZoomPane : PaneTest {
    ZoomPane()
    {
        Open("CPushButton(view_id: 'button', title: 'Button');"
             "CZoomPane(view_id: 'zoomed', width: 300, height: 300, view_binding: kBind_Scrollable,"
             "          view_options: kView_DrawParts + kView_BigCoordinates,"
             "          view_bounds_width: 1000, view_bounds_height: 500, zoom: 2, zoom_min: '0.001');");
    }

    CZoomPane& Pane() { return Find<CZoomPane>("zoomed"); }
    CPoint ContentInMiddle() { return Pane().MapViewToContent(CPoint{150, 150}); }
};

TEST_F(ZoomPane, ClimbsTheLadderWithinItsLimits)
{
    EXPECT_EQ(Pane().GetImage().Size(), (CPoint{2000, 1000}));
    const struct {
        double from, in, out;
    } cases[] = {{0.3, 1.0 / 3, 0.25}, {1, 2, 2.0 / 3}, {12, 16, 10}, {16, 16, 12}, {0.003, 0.005, 0.002}};
    for (const auto& c : cases) {
        Pane().SetZoom(c.from);
        Pane().ZoomIn();
        EXPECT_EQ(Pane().GetZoom(), c.in) << "from " << c.from;
        Pane().SetZoom(c.from);
        Pane().ZoomOut();
        EXPECT_EQ(Pane().GetZoom(), c.out) << "from " << c.from;
    }
    EXPECT_EQ(Pane().GetImage().Size(), (CPoint{2, 1})) << "the content never vanishes";
}

TEST_F(ZoomPane, ZoomsInAndOutAroundAClick)
{
    Pane().FitInView();
    EXPECT_DOUBLE_EQ(Pane().GetZoom(), 0.3);
    Click("zoomed", kCtrl);
    EXPECT_EQ(Pane().GetZoom(), 1.0 / 3);

    Pane().SetZoom(2, CPoint{500, 250});
    ClickAt("zoomed", {190, 130}, kCtrl);
    EXPECT_EQ(Pane().GetZoom(), 3);
    EXPECT_EQ(ContentInMiddle(), (CPoint{520, 240}));
    ClickAt("zoomed", {120, 150}, kAlt);
    EXPECT_EQ(Pane().GetZoom(), 2);
    EXPECT_EQ(ContentInMiddle(), (CPoint{510, 240}));
}

TEST_F(ZoomPane, ZoomsToADraggedRectangleUnlessItIsTiny)
{
    Pane().SetZoom(1, CPoint{0, 0});
    Drag("zoomed", {100, 100}, {159, 129}, kCtrl);
    EXPECT_DOUBLE_EQ(Pane().GetZoom(), 5);
    EXPECT_EQ(Pane().MapViewToContent(CRect{0, 75, 300, 225}), (CRect{100, 100, 160, 130}));

    Drag("zoomed", {100, 100}, {103, 103}, kCtrl);
    EXPECT_EQ(Pane().GetZoom(), 6);
}

TEST_F(ZoomPane, AltAndTheWheelZoomByTenthsAroundTheMiddle)
{
    const struct {
        double from;
        int notches;
        HeldKeys keys;
        double to;
    } cases[] = {
        {1, 1, kAlt, 1.1}, {1.05, 1, kAlt, 1.2}, {2, -1, kAlt, 1.9}, {1.1, -1, kAlt, 1}, {1, 1, kAlt | kCtrl, 2},
    };
    for (const auto& c : cases) {
        Pane().SetZoom(c.from, CPoint{400, 200});
        Wheel("zoomed", c.notches, c.keys);
        EXPECT_DOUBLE_EQ(Pane().GetZoom(), c.to) << "from " << c.from;
        EXPECT_NEAR(ContentInMiddle().x, 400, 1);
        EXPECT_NEAR(ContentInMiddle().y, 200, 1);
    }
}

TEST_F(ZoomPane, AltOpensTheWindowsMenuOnlyWhenItWasNotHeldForZooming)
{
    const auto isInMenu = [] {
        GUITHREADINFO info{.cbSize = sizeof info};
        return ::GetGUIThreadInfo(::GetCurrentThreadId(), &info) && (info.flags & GUI_INMENUMODE);
    };
    Play([&](Driver& user) {
        user.Click(Middle("zoomed"), kAlt);
        ASSERT_FALSE(user.OnUi(isInMenu));
        user.Press(VK_MENU);
        user.WaitUntil(isInMenu, "the menu");
        user.Press(VK_ESCAPE);
    });
}

TEST_F(ZoomPane, TheSpaceBarPansAndDoesNotPressTheFocusedButton)
{
    ASSERT_TRUE(Find("button").BecomeTarget());
    Hover("zoomed");
    Drag("zoomed", {200, 200}, {150, 170}, kSpace);
    EXPECT_EQ(Pane().GetScrollPosition(), (CPoint{50, 30}));
    EXPECT_THAT(TakeMessages(), testing::Not(testing::Contains("button")));

    Drag("zoomed", {200, 200}, {150, 170});
    EXPECT_EQ(Pane().GetScrollPosition(), (CPoint{50, 30}));

    Hover("button");
    Press(VK_SPACE);
    EXPECT_THAT(TakeMessages(), testing::Contains("button"));
}

TEST_F(ZoomPane, RendersNoLargerThanTheContent)
{
    Pane().SetZoom(0.25);
    EXPECT_EQ(Pane().GetContentFrame(), (CRect{0, 0, 250, 125}));

    Pane().SetZoom(4, CPoint{0, 0});
    EXPECT_EQ(Pane().GetContentFrame(), (CRect{0, 0, 1000, 500}));
    const MappedArea area = Pane().MapViewToContentClipped({0, 10, 42, 50});
    EXPECT_EQ(area.content, (CRect{0, 1, 11, 13}));
    EXPECT_EQ(area.view, (CRect{0, 4, 44, 52}));

    Pane().SetScale({.content = CRect{}});
    EXPECT_TRUE(Pane().MapViewToContentClipped({0, 0, 300, 300}).content.IsEmpty());
}

TEST_F(ZoomPane, FittingMayPassTheLimitsAndPrintSizeUsesTheResolution)
{
    const ScalePair fine = ScalePair::Both(288);
    Pane().SetScale({.content = CRect{0, 0, 10, 10}, .baseResolution = fine, .localResolution = fine});
    Pane().FitInViewNoEnlarge();
    EXPECT_EQ(Pane().GetZoom(), 2);
    Pane().SetFitScale(false);
    EXPECT_EQ(Pane().GetZoom(), 30);

    Pane().SetScale({.content = CRect{0, 0, 400, 400}});
    Pane().SetPrintSize(true);
    EXPECT_EQ(Pane().GetImage().Width(), 100);
    Pane().ZoomToActualPixels();
    EXPECT_EQ(Pane().GetImage().Width(), 400);
}

TEST_F(ZoomPane, OutlinesASmallImageOnTheWorkspace)
{
    Pane().SetZoom(0.1);
    const Screenshot shown = Look("zoomed");
    const uint32_t workspace = shown.At({0, 0});
    EXPECT_THAT((std::array{shown.At({98, 150}), shown.At({99, 150}), shown.At({100, 150}), shown.At({199, 174}),
                            shown.At({200, 175}), shown.At({201, 176})}),
                testing::ElementsAre(workspace, 0x000000, 0xFFFFFF, 0xFFFFFF, 0x000000, workspace));
}

} // namespace
} // namespace Orvalo
