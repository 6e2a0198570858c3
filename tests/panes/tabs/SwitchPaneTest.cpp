#include "panes/tabs/SwitchPane.h"
#include "panes/PaneTest.h"
#include "panes/tabs/SwitchPopup.h"

namespace Orvalo {
namespace {

using namespace Testing;
using testing::ElementsAre;

struct SwitchPaneTest : PaneTest {
    // Cases one, two and three, titled "One" and so on, of which `shown` is current after building.
    CSwitchPane& OpenCases(std::string_view shown, std::string_view popup = "")
    {
        std::string layout(popup);
        layout += "CSwitchPane(view_id: 'pages', width: 200, height: 80, case_id: '" + std::string(shown) + "') {";
        for (const char* name : {"one", "two", "three"}) {
            std::string title(name);
            title[0] = static_cast<char>(std::toupper(title[0]));
            layout +=
                " CCasePane(view_id: '" + std::string(name) + "', title: '" + title + "', width: 200, height: 80);";
        }
        Open(layout + " }");
        TakeMessages();
        return Find<CSwitchPane>("pages");
    }

    CObjID IdOf(std::string_view name) { return Find<CCasePane>(name).GetId(); }

    std::vector<std::string> ShownCases()
    {
        std::vector<std::string> shown;
        for (const char* name : {"one", "two", "three"}) {
            if (Find<CCasePane>(name).IsVisible())
                shown.emplace_back(name);
        }
        return shown;
    }
};

TEST_F(SwitchPaneTest, ShowsOnlyTheCaseItNamesAndNoneForNoCase)
{
    CSwitchPane& pages = OpenCases("two");
    EXPECT_THAT(ShownCases(), ElementsAre("two"));
    EXPECT_EQ(pages.GetCurrentIndex(), 2u);
    EXPECT_EQ(pages.GetCurrentCase(), &Find<CCasePane>("two"));

    pages.SetCurrentIndex(3);
    EXPECT_THAT(ShownCases(), ElementsAre("three"));
    EXPECT_EQ(pages.GetCurrentCaseId(), IdOf("three"));

    pages.SetCurrentIndex(0);
    EXPECT_THAT(ShownCases(), testing::IsEmpty());
    EXPECT_EQ(pages.GetCurrentCaseId(), CObjID());
    pages.SetCurrentCaseId(IdOf("one"));
    EXPECT_THAT(ShownCases(), ElementsAre("one"));
    pages.SetCurrentCaseId(CObjID());
    EXPECT_THAT(ShownCases(), testing::IsEmpty());
    Window().Close();

    CSwitchPane& none = OpenCases("four");
    EXPECT_THAT(ShownCases(), testing::IsEmpty());
    EXPECT_EQ(none.GetCurrentIndex(), 0u);
    EXPECT_EQ(none.GetCurrentCaseId(), CObjID());
}

TEST_F(SwitchPaneTest, APopupListsTheTitlesAndSwitchesToTheChosenCase)
{
    CSwitchPane& pages = OpenCases("two", "CSwitchPopup(view_id: 'chooser', width: 120, switch_id: 'pages');");
    auto& popup = Find<CSwitchPopup>("chooser");
    ASSERT_EQ(popup.CountItems(), 3u);
    EXPECT_EQ(popup.GetItemText(1), CString("One"));
    EXPECT_EQ(popup.GetItemText(3), CString("Three"));
    EXPECT_EQ(popup.GetSelection(), 2u);

    Press(VK_RIGHT);
    EXPECT_THAT(ShownCases(), ElementsAre("three"));
    EXPECT_EQ(pages.GetCurrentIndex(), 3u);
    EXPECT_THAT(TakeMessages(), ElementsAre("chooser Changed 3"));

    // A change made through the popup's own calls keeps its selection in step and sends nothing.
    popup.SetCurrentCaseId(IdOf("one"));
    EXPECT_THAT(ShownCases(), ElementsAre("one"));
    EXPECT_EQ(popup.GetSelection(), 1u);
    popup.SetCurrentIndex(0);
    EXPECT_THAT(ShownCases(), testing::IsEmpty());
    EXPECT_EQ(popup.GetSelection(), 0u);
    EXPECT_THAT(TakeMessages(), testing::IsEmpty());

    // Titles are read again only when asked.
    Find<CCasePane>("two").SetTitle("Second");
    EXPECT_EQ(popup.GetItemText(2), CString("Two"));
    popup.RebuildItems();
    EXPECT_EQ(popup.GetItemText(2), CString("Second"));
}

} // namespace
} // namespace Orvalo
