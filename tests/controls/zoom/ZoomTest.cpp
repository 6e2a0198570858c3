/*
 * Checks the zoom panel and the combo that joins it to a progress bar: their layout, the zoom text
 * and the response to the mouse. Each test opens its views from a textual description and finds
 * them by view id. Clicks and menu choices are then read back as named messages.
 */
#include "controls/ControlTest.h"
#include "controls/menus/MenuFixtures.h"
#include "controls/zoom/ZoomProgressCombo.h"
#include "runtime/messages/FrameworkIds.h"

namespace Testing {
namespace {

using namespace Orvalo;
using testing::ElementsAre;

using ZoomTest = ControlTest;

TEST_F(ZoomTest, ComboLaysOutItsPartsByWhereItStands)
{
    Open("CZoomProgressCombo(view_id: 'inGap', in_scroll_gap: true); CZoomProgressCombo(view_id: 'alone');"
         "CPane(view_id: 'constants', width: kZoomCombo_DefaultWidth, height: kZoomPanel_DefaultWidth);");
    EXPECT_EQ(Find("alone").GetImage().Size(), (CPoint{233, 18}));
    EXPECT_EQ(Find("constants").GetImage().Size(), (CPoint{232, 112}));

    auto& combo = Find<CZoomProgressCombo>("inGap");
    const CPoint origin = combo.GetImage().TopLeft();
    EXPECT_EQ(combo.GetImage().Size(), (CPoint{232, 16}));
    // Taking 32 off the right edge leaves a width of 200. The panel keeps its 112, and the
    // progress bar gets the rest, from 113 to 199.
    combo.ChangeFrameBy({0, 0, -32, 0});
    EXPECT_EQ(combo.GetZoomPanel()->GetFrame().Offset(-origin), (CRect{0, 0, 112, 16}));
    EXPECT_EQ(combo.GetProgress()->GetFrame().Offset(-origin), (CRect{113, 2, 199, 16}));
}

TEST_F(ZoomTest, ShowsTheZoomToOneDecimal)
{
    Open("CZoomPanel(view_id: 'panel');");
    auto& panel = Find<CZoomPanel>("panel");
    // 6.25 rounds up to 6.3, and whole percentages drop the decimal.
    const std::pair<double, const char*> cases[] = {{1.0 / 3, "33.3%"}, {0.0625, "6.3%"}, {1, "100%"}, {16, "1600%"}};
    for (const auto& [zoom, text] : cases) {
        // The comparison needs each zoom to look different from the one shown before it.
        const Screenshot before = Look(panel);
        panel.SetZoom(zoom);
        Settle();
        EXPECT_EQ(panel.GetZoomText(), text);
        EXPECT_NE(Look(panel), before) << text;
    }
}

TEST_F(ZoomTest, ButtonsSendTheirIdsAndTheFieldOpensTheMenu)
{
    Open("CZoomPanel(view_id: 'panel');");
    auto& panel = Find<CZoomPanel>("panel");
    CMenu menu(CObjID::ConstructMenuId("test/menu/zoom"));
    AddCommand(menu, "fit");
    panel.SetMenu(&menu);
    NameId(Ids::kZoomPanelDecButton, "minus");
    NameId(Ids::kZoomPanelIncButton, "plus");

    ClickAt(panel, {10, 9});
    ClickAt(panel, {28, 9});
    // Position 100 counts as rollover but 60, inside the field, does not, although a click there
    // opens the menu.
    HoverAt(panel, {100, 9});
    EXPECT_TRUE(panel.IsRollover());
    HoverAt(panel, {60, 9});
    EXPECT_FALSE(panel.IsRollover());
    Play([&](Driver& user) {
        user.Click(At(panel, {60, 9}));
        user.ChooseMenuItem("fit");
    });
    EXPECT_THAT(TakeMessages(), ElementsAre("minus", "plus", "fit"));
}

} // namespace
} // namespace Testing
