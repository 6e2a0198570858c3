#include "panes/tabs/TabbedFrame.h"
#include "panes/PaneTest.h"

namespace Orvalo {
namespace {

using namespace Testing;

struct TabbedFrameTest : PaneTest {
    // Pages named page1, page2 and so on, titled "Page 1" and so on.
    CTabbedFrame& OpenTabs(int pages, int32_t width, std::string_view style = "kTabStyle_Default")
    {
        std::string layout = "CTabbedFrame(view_id: 'notebook', width: " + std::to_string(width) +
                             ", height: 120, case_id: 'page1', tab_style: " + std::string(style) + ") {";
        for (int page = 1; page <= pages; ++page) {
            layout += " CTabbedPane(view_id: 'page" + std::to_string(page) + "', title: 'Page " + std::to_string(page) +
                      "', horizontal: align_fill, vertical: align_fill);";
        }
        Open(layout + " }");
        TakeMessages();
        return Find<CTabbedFrame>("notebook");
    }

    // Tabs overlap, so this clicks the middle of the part of the tab that takes clicks.
    void ClickTab(CTabbedFrame& frame, uint32_t index)
    {
        CTabbedPane* wanted = frame.GetTabAt(index);
        const int32_t y = wanted->GetTabRect().Center().y;
        std::vector<int32_t> hits;
        for (int32_t x = frame.GetStripRect().left; x < frame.GetStripRect().right; ++x) {
            if (frame.FindTabAt({x, y}) == wanted)
                hits.push_back(x);
        }
        ASSERT_FALSE(hits.empty()) << "tab " << index << " cannot be hit";
        ClickAt(frame, {hits[hits.size() / 2], y});
    }

    static std::vector<std::string> ShownPages(const CTabbedFrame& frame)
    {
        std::vector<std::string> shown;
        for (uint32_t index = 1; index <= frame.CountTabs(); ++index) {
            if (frame.GetTabAt(index)->IsVisible())
                shown.push_back("page" + std::to_string(index));
        }
        return shown;
    }
};

TEST_F(TabbedFrameTest, APressOnATabSwitchesToItsPageOnce)
{
    for (const char* style : {"kTabStyle_Default", "kTabStyle_IconBar"}) {
        SCOPED_TRACE(style);
        CTabbedFrame& frame = OpenTabs(3, 300, style);
        EXPECT_EQ(frame.GetCurrentTabIndex(), 1u);
        EXPECT_THAT(ShownPages(frame), testing::ElementsAre("page1"));

        ClickTab(frame, 3);
        EXPECT_EQ(frame.GetCurrentTabIndex(), 3u);
        EXPECT_THAT(ShownPages(frame), testing::ElementsAre("page3"));
        EXPECT_THAT(TakeMessages(), testing::Contains("notebook Changed").Times(1));

        ClickTab(frame, 3);
        EXPECT_THAT(TakeMessages(), testing::Not(testing::Contains("notebook Changed")));
        ClickTab(frame, 2);
        EXPECT_THAT(ShownPages(frame), testing::ElementsAre("page2"));

        // Hiding the current tab brings its left neighbour forward.
        frame.ShowTabAt(2, false);
        EXPECT_EQ(frame.GetCurrentTabIndex(), 1u);
        EXPECT_THAT(ShownPages(frame), testing::ElementsAre("page1"));
        Window().Close();
    }
}

TEST_F(TabbedFrameTest, TabsThatDoNotFitAreSqueezedIntoTheStripAndStillChosen)
{
    constexpr int kPages = 12;
    CTabbedFrame& frame = OpenTabs(kPages, 200);
    frame.LayoutTabs();
    const CRect strip = frame.GetStripRect();
    for (uint32_t index = 1; index <= kPages; ++index) {
        const CRect tab = frame.GetTabAt(index)->GetTabRect();
        EXPECT_GE(tab.left, strip.left) << index;
        EXPECT_LE(tab.right, strip.right) << index;
        if (index > 1) {
            EXPECT_GE(tab.left - frame.GetTabAt(index - 1)->GetTabRect().left, 8) << index;
        }
    }
    EXPECT_GE(frame.GetTabAt(kPages)->GetTabRect().right, strip.right - 2);

    for (const uint32_t index : {uint32_t{kPages}, uint32_t{1}, uint32_t{7}}) {
        ClickTab(frame, index);
        EXPECT_EQ(frame.GetCurrentTabIndex(), index);
    }
}

} // namespace
} // namespace Orvalo
