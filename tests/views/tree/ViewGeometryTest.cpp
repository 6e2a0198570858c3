/*
 * Checks the arithmetic of frames, local coordinates and scroll positions. Panes are added to an
 * invisible root context, then a frame, an image or a scroll position is changed and the result
 * compared with numbers worked out by hand. The bindings decide how a pane follows its parent,
 * which local edges stay put and where a small image lies. Several tests run with both coordinate
 * modes, because positions must agree even where local frames differ.
 */
#include "support/FrameworkScope.h"
#include "views/tree/Context.h"
#include "views/tree/Pane.h"

#include <gtest/gtest.h>

namespace Orvalo {
namespace {

// Geometry needs no window.
struct ViewGeometry : testing::Test {
    CPane& Add(const PaneSetup& setup) { return root.AddChild<CPane>(setup); }

    Testing::FrameworkScope framework;
    CContext root{nullptr, {0, 0, 1000, 1000}, kView_Invisible, {}};
};

TEST_F(ViewGeometry, ABoundChildFollowsItsParentsImage)
{
    // The parent's image goes from 0..300 to -10..330, and so its centre from 150 to 160. The child is 101 wide.
    const struct {
        // A fixed pane keeps its 101 pixels and goes with an edge or the centre: at the middle it
        // starts at 160 - 50 = 110. A sizeable one takes up the parent's growth of 40, so at the
        // middle it is 141 wide and starts at 160 - 70 = 90. The sizeable ones that end or start
        // at the centre take half of it and are 121 wide.
        ViewBinding horizontal, vertical;
        int32_t start, end;
    } cases[] = {
        {kBind_Fixed, kBind_Fixed, 20, 121},
        {kBind_FixedLeft, kBind_FixedTop, 10, 111},
        {kBind_FixedRight, kBind_FixedBottom, 50, 151},
        {kBind_XSizeable, kBind_YSizeable, 10, 151},
        {kBind_SizeLeft, kBind_SizeTop, 10, 121},
        {kBind_SizeRight, kBind_SizeBottom, 20, 151},
        {kBind_FixedMidX, kBind_FixedMidY, 110, 211},
        {kBind_FixedCenterLeft, kBind_FixedCenterTop, 59, 160},
        {kBind_FixedCenterRight, kBind_FixedCenterBottom, 160, 261},
        {kBind_SizeMidX, kBind_SizeMidY, 90, 231},
        {kBind_SizeCenterLeft, kBind_SizeCenterTop, 39, 160},
        {kBind_SizeCenterRight, kBind_SizeCenterBottom, 160, 281},
    };
    for (const auto& c : cases) {
        // Without a pin the parent's local edges move with its frame, and that is what takes the
        // image to -10.
        CPane& parent = Add({.frame = {100, 100, 400, 400}, .binding = kBind_NoPin});
        // Each child is bound along one axis only, and its 5 to 6 on the other must not change.
        CPane& across = parent.AddChild<CPane>(PaneSetup{.frame = {20, 5, 121, 6}, .binding = c.horizontal});
        CPane& down = parent.AddChild<CPane>(PaneSetup{.frame = {5, 20, 6, 121}, .binding = c.vertical});
        parent.ChangeFrameBy({-10, -10, 30, 30});
        EXPECT_EQ(across.GetFrame(), (CRect{c.start, 5, c.end, 6})) << c.horizontal;
        EXPECT_EQ(down.GetFrame(), (CRect{5, c.start, 6, c.end})) << c.vertical;
    }
}

TEST_F(ViewGeometry, ACentredPaneIsCentredFromTheStart)
{
    CPane& parent = Add({{0, 0, 300, 50}});
    // The given left edge of 0 is replaced at once: 150 - 50 = 100. The top stays at 7.
    EXPECT_EQ(parent.AddChild<CPane>(PaneSetup{.frame = {0, 7, 101, 20}, .binding = kBind_FixedTopMiddle}).GetFrame(),
              (CRect{100, 7, 201, 20}));
}

TEST_F(ViewGeometry, PinsDecideWhichLocalEdgesMove)
{
    CPane& parent = Add({{7, 9, 500, 500}});
    // The frame grows from 100 by 50 to 115 by 70, while its left edge moves by -5 and its top by
    // 10. A pinned corner keeps its local coordinates, so with the bottom right at 100,50 the top
    // left becomes -15,-20. Without a pin all edges move as the frame does. Port coordinates add
    // the parent's 7,9.
    const struct {
        ViewBinding binding;
        CRect localFrame;
    } cases[] = {
        {kBind_PinTopLeft, {0, 0, 115, 70}},
        {kBind_PinBottomRight, {-15, -20, 100, 50}},
        {kBind_NoPin, {-5, 10, 110, 80}},
        {kBind_PortCoordinates, {22, 49, 137, 119}},
    };
    for (const auto& c : cases) {
        CPane& pane = parent.AddChild<CPane>(PaneSetup{.frame = {20, 30, 120, 80}, .binding = c.binding});
        pane.SetFrame({15, 40, 130, 110});
        EXPECT_EQ(pane.GetLocalFrame(), c.localFrame) << c.binding;
        // The pin changes only the numbering. On the context each pane lies in the same place.
        EXPECT_EQ(pane.LocalToContextRect(pane.GetLocalFrame()), (CRect{22, 49, 137, 119})) << c.binding;
    }
}

TEST_F(ViewGeometry, LimitsPlaceAnImageThatIsSmallerThanTheFrame)
{
    const struct {
        ViewBinding limit;
        CPoint imageInFrame;
    } cases[] = {{kBind_LimitMiddle, {100, 75}}, {kBind_LimitTopLeft, {0, 0}}, {kBind_LimitBottomRight, {200, 150}}};
    for (const ViewOption coordinates : {kView_NoOptions, kView_BigCoordinates}) {
        for (const auto& c : cases) {
            CPane& pane = Add({{0, 0, 300, 200}, coordinates, kBind_Scrollable | c.limit, {}, CPoint{100, 50}});
            EXPECT_EQ(pane.LocalToSupervisorPoint(pane.GetImage().TopLeft()), c.imageInFrame) << c.limit;
            EXPECT_EQ(pane.GetScrollRange(), CPoint{});
        }
    }
}

TEST_F(ViewGeometry, ANewImageKeepsThePositionOrCentresOnAnAnchor)
{
    for (const ViewOption coordinates : {kView_NoOptions, kView_BigCoordinates}) {
        CPane& pane = Add({{0, 0, 100, 80}, coordinates, kBind_Scrollable, {}, CPoint{400, 300}});
        pane.SetScrollPosition({-5, 10'000});
        // An image of 400 by 300 in a frame of 100 by 80 leaves a range of 300 by 220, and both
        // values are brought into it.
        EXPECT_EQ(pane.GetScrollPosition(), (CPoint{0, 220}));

        pane.SetScrollPosition({50, 200});
        pane.SetImageRect({0, 0, 800, 180});
        // The lower image leaves a vertical range of 180 - 80 = 100, so 200 comes down to it while
        // 50 is kept.
        EXPECT_EQ(pane.GetScrollPosition(), (CPoint{50, 100}));

        pane.SetImageRectAt({0, 0, 1000, 1000}, {500, 600}, 0.5, 0.5, RoundDown, false);
        // The anchor goes to the middle of the frame: 500 - 50 and 600 - 40.
        EXPECT_EQ(pane.GetScrollPosition(), (CPoint{450, 560}));
        EXPECT_EQ(pane.GetLocalFrame().TopLeft(), (coordinates ? CPoint{} : CPoint{450, 560}));
    }
}

TEST_F(ViewGeometry, RevealingScrollsNoFurtherThanItMust)
{
    // The frame shows 200..300.
    const struct {
        int32_t start, end, whole, partial, centred;
    } cases[] = {
        {220, 260, 200, 200, 200}, {100, 140, 100, 100, 70},  {180, 220, 200, 180, 150},
        {280, 320, 200, 220, 250}, {300, 340, 240, 240, 270}, {20, 170, 70, 70, 70},
        {350, 500, 350, 350, 350}, {150, 350, 200, 250, 200}, {980, 999, 899, 899, 900},
    };
    CPane& pane = Add({.frame = {0, 0, 100, 10}, .binding = kBind_XScrollable, .imageSize = CPoint{1000, 10}});
    const auto positionAfter = [&](const auto& reveal) {
        // Each way of revealing starts from the same position, or the first would decide what the
        // others have to do.
        pane.ScrollTo({200, 0});
        reveal();
        return pane.GetScrollX();
    };
    for (const auto& c : cases) {
        const CRect rect{c.start, 0, c.end, 10};
        EXPECT_EQ(positionAfter([&] { pane.RevealRect(rect); }), c.whole) << c.start;
        EXPECT_EQ(positionAfter([&] { pane.RevealRectEx(rect, true); }), c.partial) << c.start;
        EXPECT_EQ(positionAfter([&] { pane.RevealRectCentered(rect); }), c.centred) << c.start;
    }
}

} // namespace
} // namespace Orvalo
