/*
 * Checks where a custom scrollbar puts its thumb, which messages a click or drag sends and in what
 * order, and how it pages and lights up. The bar starts at 3 instead of 0, so that going back to
 * the old value can be told from going to the start of the track.
 */
#include "panes/scrolling/CustomScrollbar.h"
#include "panes/PaneTest.h"

namespace Orvalo {
namespace {

using namespace Testing;
using testing::ElementsAre;
using enum ScrollbarPart;

// The track runs from 14 to 214, and the thumb is 40 long: 160 pixels of travel for 1600 values.
struct CustomScrollbar : PaneTest {
    CustomScrollbar()
    {
        Open("CCustomScrollbar(view_id: 'bar', width: 228, scrollbar_style: kScrollbarStyle_Trestle,"
             "    slider_maximum: 1600, slider_value: 3, scroll_page: 400, scroll_page_increment: 400);");
    }

    CCustomScrollbar& Bar() { return Find<CCustomScrollbar>("bar"); }
};

TEST_F(CustomScrollbar, SizesAndPlacesItsThumb)
{
    // The thumb takes page / (range + page) of the track. With 100 and 100 that is half of 200,
    // placed at the end from 114 to 214. A page of 0 would leave no thumb, so it gets a least
    // length of 15.
    const struct {
        double value, maximum, page;
        int32_t start, end;
    } cases[] = {
        {0, 1600, 400, 14, 54},
        {800, 1600, 400, 94, 134},
        {100, 100, 100, 114, 214},
        {100, 100, 0, 199, 214},
    };
    for (const auto& c : cases) {
        Bar().SetScrollValues(c.value, 0, c.maximum, c.page);
        EXPECT_EQ(Bar().GetPartRect(kThumb), (CRect{c.start, 0, c.end, 15})) << c.value << " of " << c.maximum;
    }
    EXPECT_THAT(TakeMessages(), testing::IsEmpty());
}

TEST_F(CustomScrollbar, ReportsAClickAsAWholeDragAndTakesNoneWithoutARange)
{
    ClickAt("bar", {5, 7});
    EXPECT_THAT(TakeMessages(), ElementsAre("bar TrackStart 3", "bar Tracking 2", "bar Changed 2", "bar TrackEnd 2"));

    Bar().SetRange(5, 0);
    ClickAt("bar", {5, 7});
    EXPECT_THAT(TakeMessages(), testing::IsEmpty());
    EXPECT_EQ(Bar().GetHotPart(), kNone);
}

TEST_F(CustomScrollbar, GoesBackToItsValueWhenTheThumbReturnsOrTheDragIsAborted)
{
    // A value of 3 is less than one pixel, so the thumb starts at 14 and 50 pixels give 500, not
    // 503. Coming back must restore the exact 3, and no Changed is sent.
    for (const bool abort : {false, true}) {
        Play([&](Driver& user) {
            user.MoveTo(At("bar", {30, 7}));
            user.ButtonDown();
            user.MoveBy({50, 0});
            user.WaitUntil([&] { return Bar().GetValue() == 500; });
            // Ends the drag while the button is still down, so the release that follows must add
            // no message.
            if (abort)
                user.OnUi([&] { ::SendMessageW(Window().GetNativeWindow(), WM_CANCELMODE, 0, 0); });
            else
                user.MoveBy({-50, 0});
            user.ButtonUp();
        });
        EXPECT_THAT(TakeMessages(),
                    ElementsAre("bar TrackStart 3", "bar Tracking 500", "bar Tracking 3", "bar TrackEnd 3"));
    }
}

TEST_F(CustomScrollbar, PagesUntilTheThumbIsUnderTheMouse)
{
    Play([&](Driver& user) {
        // Pages of 400 move the thumb to 54, 94 and then 134. There it reaches to 174 and covers
        // 150, so paging stops at 3 + 3 * 400 = 1203.
        user.MoveTo(At("bar", {150, 7}));
        user.ButtonDown();
        user.WaitUntil([&] { return Bar().GetValue() > 3 && Bar().GetPressedPart() == kNone; });
        user.ButtonUp();
    });
    EXPECT_EQ(Bar().GetValue(), 1203);
}

TEST_F(CustomScrollbar, LightsUpThePartUnderTheMouse)
{
    const Screenshot atRest = Look("bar");
    HoverAt("bar", {30, 7});
    EXPECT_EQ(Bar().GetHotPart(), kThumb);
    const CRect thumb = Bar().GetPartRect(kThumb);
    EXPECT_NE(Look("bar").Cropped(thumb), atRest.Cropped(thumb));

    // Just above the bar, so the highlight has to go.
    HoverAt("bar", {30, -5});
    EXPECT_EQ(Look("bar"), atRest);
}

} // namespace
} // namespace Orvalo
