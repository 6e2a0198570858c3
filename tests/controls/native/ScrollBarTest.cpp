/*
 * Tests a scroll bar with the real mouse, with native scroll codes passed to HandleScroll, and
 * through its setters. Each user action is a whole drag: TrackStart with the old value, Tracking
 * for each new value, Changed if the final value differs from the first, and TrackEnd. The setters
 * send nothing unless notification is asked for. Several tests also read the native scroll
 * information, which has to follow the model's value and range.
 */
#include "controls/native/ScrollBar.h"
#include "controls/ControlTest.h"

using namespace Orvalo;
using namespace Testing;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

class ScrollBarTest : public ControlTest {
protected:
    CScrollBar& OpenBar()
    {
        Open("CScrollBar(view_id: 'bar', width: 200, height: 16, slider_maximum: 100, scroll_page: 25);");
        return Find<CScrollBar>("bar");
    }
};

CPoint AlongBar(const CScrollBar& bar, int32_t distance)
{
    // Halfway down the bar, so that only the distance from its left edge decides which part is
    // hit.
    return {bar.GetImage().left + distance, bar.GetImage().Center().y};
}

SCROLLINFO NativeInfoOf(const CScrollBar& bar)
{
    // GetScrollInfo needs the structure's size filled in beforehand and fails without it.
    SCROLLINFO info{.cbSize = sizeof info, .fMask = SIF_ALL};
    ::GetScrollInfo(bar.GetNativeWindow(), SB_CTL, &info);
    return info;
}

TEST_F(ScrollBarTest, AClickIsAWholeDrag)
{
    CScrollBar& bar = OpenBar();
    ASSERT_FALSE(bar.IsVertical());
    // This hits the left arrow with the value already at 0, so the drag begins and ends with no
    // step between.
    ClickAt(bar, AlongBar(bar, 5));
    EXPECT_THAT(TakeMessages(), ElementsAre("bar TrackStart 0", "bar TrackEnd 0"));

    // The native bar repeats while the button is down, so only the first step is certain.
    ClickAt(bar, AlongBar(bar, 195));
    std::vector<std::string> messages = TakeMessages();
    // Later repeats follow the first four messages and are cut off. If fewer than four came, the
    // list is filled up with empty strings and the comparison fails in the ordinary way.
    messages.resize(4);
    EXPECT_THAT(messages, ElementsAre("bar TrackStart 0", "bar Tracking 1", "bar Changed 1", "bar TrackEnd 1"));
    EXPECT_EQ(NativeInfoOf(bar).nPos, bar.GetValue());
}

TEST_F(ScrollBarTest, DraggingTheThumbToTheEndReachesTheMaximum)
{
    CScrollBar& bar = OpenBar();
    Drag(bar, AlongBar(bar, 25), AlongBar(bar, 190));
    const std::vector<std::string> messages = TakeMessages();
    // Guards the range below, which begins three messages before the end. How many steps come in
    // between depends on the mouse moves.
    ASSERT_GE(messages.size(), 4u);
    EXPECT_EQ(messages.front(), "bar TrackStart 0");
    EXPECT_EQ(std::ranges::count(messages, messages.front()), 1);
    EXPECT_THAT(std::vector(messages.end() - 3, messages.end()),
                ElementsAre("bar Tracking 100", "bar Changed 100", "bar TrackEnd 100"));
    EXPECT_EQ(NativeInfoOf(bar).nPos, 100);
}

TEST_F(ScrollBarTest, ADragThatComesBackReportsNoChange)
{
    CScrollBar& bar = OpenBar();
    for (uint16_t position : {30, 30, 0})
        bar.HandleScroll(SB_THUMBTRACK, position);
    // The repeated 30 was not reported twice. The thumb is let go where it started, so TrackEnd
    // follows without a Changed.
    bar.HandleScroll(SB_THUMBPOSITION, 0);
    bar.HandleScroll(SB_ENDSCROLL, 0);
    EXPECT_THAT(TakeMessages(), ElementsAre("bar TrackStart 0", "bar Tracking 30", "bar Tracking 0", "bar TrackEnd 0"));
}

TEST_F(ScrollBarTest, StepsStopAtTheEnds)
{
    CScrollBar& bar = OpenBar();
    // Each step starts from the result of the one before, so the order counts: 0 to 10, 9, then 0
    // instead of -1, 100, still 100, and 0. A page step moves by 10 here, although the page size
    // is 25.
    const std::pair<uint16_t, double> steps[] = {{SB_PAGEDOWN, 10}, {SB_LINEUP, 9},     {SB_PAGEUP, 0},
                                                 {SB_BOTTOM, 100},  {SB_LINEDOWN, 100}, {SB_TOP, 0}};
    for (const auto& [code, value] : steps) {
        bar.HandleScroll(code, 0);
        EXPECT_EQ(bar.GetValue(), value) << code;
    }
}

TEST_F(ScrollBarTest, MapsAnyRangeOntoTheNativeOne)
{
    // The native maximum is the range plus the page less one: 100 + 25 - 1 = 124. Longer ranges
    // are scaled to 32767, so half of 100,000 becomes 16383.5, rounded to 16384. A range of 0.5
    // still gets one native step, and an empty one disables the bar.
    const struct {
        double value, minimum, maximum, page;
        int position, nativeMaximum;
        bool enabled;
    } cases[] = {
        {50, 0, 100, 25, 50, 124, true}, {50'000, 0, 100'000, 0, 16384, 32767, true},
        {0.25, 0, 0.5, 0, 1, 1, true},   {-5, -10, 10, 1, 5, 20, true},
        {7, 7, 7, 25, 0, 0, false},      {0, 0, 1e300, 0, 0, 32767, true},
    };
    CScrollBar& bar = OpenBar();
    for (const auto& c : cases) {
        bar.SetScrollValues(c.value, c.minimum, c.maximum, c.page);
        EXPECT_EQ(NativeInfoOf(bar).nPos, c.position) << c.maximum;
        EXPECT_EQ(NativeInfoOf(bar).nMax, c.nativeMaximum) << c.maximum;
        EXPECT_EQ(::IsWindowEnabled(bar.GetNativeWindow()) != 0, c.enabled) << c.maximum;
    }
    EXPECT_THAT(TakeMessages(), IsEmpty());
}

TEST_F(ScrollBarTest, TheModelKeepsTheValueInItsRange)
{
    CScrollBar& bar = OpenBar();
    bar.SetValue(500);
    EXPECT_EQ(bar.GetValue(), 100);
    // A value that is not a number becomes the minimum.
    bar.SetValues(NAN, 20, 60);
    EXPECT_EQ(bar.GetValue(), 20);
    // A minimum above the maximum of 60 pushes both the maximum and the value up to 80, so the
    // range never turns round. The page size is left alone.
    bar.SetMinimum(80);
    EXPECT_EQ(bar.GetValue(), 80);
    EXPECT_EQ(bar.GetMaximum(), 80);
    EXPECT_EQ(bar.GetPageSize(), 25);
}

TEST_F(ScrollBarTest, SetValueAndNotifyReportsTheValueThatResulted)
{
    CScrollBar& bar = OpenBar();
    bar.SetValueAndNotify(500);
    // 200 is limited to 100, which the bar already has, so nothing is reported. The second
    // argument below forces a message all the same.
    bar.SetValueAndNotify(200);
    EXPECT_THAT(TakeMessages(), ElementsAre("bar Changed 100"));
    bar.SetValueAndNotify(100, true);
    EXPECT_THAT(TakeMessages(), ElementsAre("bar Changed 100"));
}

TEST_F(ScrollBarTest, AHandlerMayDeleteTheBar)
{
    CScrollBar& bar = OpenBar();
    Log().onMessage = [&](const CMessage& message) {
        if (Describe(message) == "bar Tracking 1")
            Window().DeleteChild(bar);
    };
    // The bar is deleted in the middle of this call, so neither Changed nor TrackEnd may follow,
    // and the reference must not be used afterwards.
    bar.HandleScroll(SB_LINEDOWN, 0);
    EXPECT_THAT(TakeMessages(), ElementsAre("bar TrackStart 0", "bar Tracking 1"));
}

} // namespace
