#include "panes/zooming/ScalePane.h"
#include "panes/PaneTest.h"
#include "runtime/MapRect.h"

namespace Orvalo {
namespace {

using namespace Testing;

TEST(FitScale, ShowsAllOfTheContentOrSaysThatItCannot)
{
    const struct {
        const char* what;
        ScaleGeometry geometry;
        int32_t cushion;
        std::optional<double> scale;
    } cases[] = {
        {"wide", {.content = {0, 0, 1000, 500}}, 0, 0.3},
        {"tall, with a cushion", {.content = {0, 0, 100, 588}}, 3, 0.5},
        {"fine pixels", {.content = {0, 0, 1200, 1200}, .baseResolution = {288, 144}}, 0, 0.5},
        {"empty", {.content = {0, 0, 1000, 0}}, 0, 1},
        {"no resolution", {.content = {0, 0, 1000, 500}, .baseResolution = {0, 72}}, 0, 1},
        {"no room", {.content = {0, 0, 1000, 500}}, 150, std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ComputeFitScale({0, 0, 300, 300}, c.geometry, c.cushion), c.scale) << c.what;
}

TEST(MapRect, TakesAFrameToTheWholeOfTheOther)
{
    for (int32_t length = 1; length <= 1000; ++length) {
        const CRect from{0, 0, length, 49};
        ASSERT_EQ(MapRect(from, from, {0, 0, 1001, length}, RoundDown), (CRect{0, 0, 1001, length}));
    }
    EXPECT_EQ(MapPointBetweenRects({7, 5}, {3, 0, 3, 10}, {20, 20, 40, 40}), (CPoint{20, 30}));
}

struct ScalePane : PaneTest {
    CScalePane& OpenPane(const std::string& attributes, const std::string& binding = "kBind_Scrollable")
    {
        Open("CScalePane(view_id: 'scaled', width: 300, height: 300, view_bounds_width: 1000, view_bounds_height: 500,"
             "view_binding: " +
             binding + ", " + attributes + ");");
        return Find<CScalePane>("scaled");
    }
};

TEST_F(ScalePane, KeepsTheContentFittedWhileScalingIsOn)
{
    CScalePane& pane = OpenPane("fit_in_view: true");
    EXPECT_EQ(pane.GetScale(), ScalePair::Both(0.3));
    EXPECT_EQ(pane.GetImage(), (CRect{0, 0, 300, 150}));

    pane.SetScale({.scale = ScalePair::Both(2)});
    pane.SetFrameSize({300, 100});
    EXPECT_EQ(pane.GetImage(), (CRect{0, 0, 200, 100}));
    pane.SetFrameSize({300, 0});
    EXPECT_EQ(pane.GetScale(), ScalePair::Both(0.2)) << "a frame without room leaves the scale alone";

    pane.TurnScalingOff(ScalePair::Both(2));
    pane.SetFrameSize({300, 300});
    EXPECT_EQ(pane.GetImage().Size(), (CPoint{2000, 1000}));
}

TEST_F(ScalePane, BringsTheAnchorToItsPlaceInEitherKindOfCoordinates)
{
    for (const char* coordinates : {"view_big_coordinates: false", "view_big_coordinates: true"}) {
        SCOPED_TRACE(coordinates);
        CScalePane& pane = OpenPane(coordinates);
        pane.SetScale({.scale = ScalePair::Both(2), .anchor = CPoint{400, 200}, .xFraction = 0.1, .yFraction = 1});
        EXPECT_EQ(pane.GetScrollPosition(), (CPoint{770, 100}));

        pane.SetScale({.scale = {4, -1}});
        EXPECT_EQ(pane.GetImage().Size(), (CPoint{4000, 1000}));
        EXPECT_EQ(pane.MapViewToContent(pane.GetLocalFrame().Center()), (CPoint{460, 125}));
        Window().Close();
    }
}

TEST_F(ScalePane, ScalesOnlyAlongAnAxisThatScrolls)
{
    CScalePane& pane = OpenPane("scale: '1.5', base_resolution: 144, fit_in_view: true", "kBind_XScrollable");
    EXPECT_FALSE(pane.IsScalingOn());
    EXPECT_EQ(pane.GetImage(), (CRect{0, 0, 750, 300}));

    pane.SetScale({.content = CRect{0, 0, 2000, 2000}, .scale = ScalePair::Both(1)});
    pane.SetFrameSize({300, 200});
    EXPECT_EQ(pane.GetImage(), (CRect{0, 0, 1000, 200}));
    EXPECT_EQ(pane.GetContentRect(), (CRect{0, 0, 2000, 200}));
}

TEST_F(ScalePane, FitsWithoutEnlargingButKeepsAnEnlargementThatShowsWhole)
{
    CScalePane& pane = OpenPane("scale: 1");
    const std::pair<double, double> beforeAndAfter[] = {{0.5, 1}, {2, 2}, {4, 1}};
    for (const auto& [before, after] : beforeAndAfter) {
        pane.SetScale({.content = CRect{0, 0, 100, 50}, .scale = ScalePair::Both(before)});
        pane.SetFitScale(true);
        EXPECT_EQ(pane.GetScale().x, after) << "from " << before;
    }
    pane.SetFitScale(false);
    EXPECT_EQ(pane.GetScale().x, 3);
}

} // namespace
} // namespace Orvalo
