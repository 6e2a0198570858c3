#include "dialog/DialogMenus.h"

#include "controls/menus/MenuFixtures.h"
#include "support/FrameworkScope.h"

#include <gmock/gmock.h>

namespace Testing {
namespace {

using namespace Orvalo;
using namespace Project;
using testing::Each;
using testing::ElementsAre;
using testing::StartsWith;

// Reads the menu as it was built, with no target asked.
std::vector<std::string> Shown(const CMenu& menu)
{
    return EntriesOf(menu.GetNativeMenu());
}

// What the menu shows when the dialog answers only whether the items are enabled.
std::vector<std::string> ShownWith(CMenu& menu, bool enabled)
{
    MenuTarget silent;
    // Without an answer the target leaves the items alone, which shows their state when nobody
    // enables them.
    if (enabled)
        silent.answer = [](const CMenuMessage& message) { message.SetItemEnabled(true); };
    menu.SetTarget(&silent);
    menu.UpdateFromTarget();
    // The target lives on this function's stack, so the menu must let go of it before returning.
    menu.SetTarget(nullptr);
    return EntriesOf(menu.GetNativeMenu());
}

class DialogMenus : public testing::Test, public FrameworkScope {};

TEST_F(DialogMenus, TheSearchOptionsAreCheckedAsTheSettingsSay)
{
    PCorrectionSettings settings{.matchSensorSize = false, .preferRawProfiles = false};
    PSearchFlyoutMenu search(settings);
    EXPECT_THAT(ShownWith(search, true), ElementsAre("Match Image Sensor Size", "Prefer Raw Profiles"));

    settings.matchSensorSize = true;
    settings.preferRawProfiles = true;
    // The menu is brought up to date by this call, which has to follow a change of the settings.
    search.UpdateCheckMarks(settings);
    EXPECT_THAT(ShownWith(search, true), ElementsAre("*Match Image Sensor Size", "*Prefer Raw Profiles"));
}

TEST_F(DialogMenus, TheFlyoutsOfferTheirCommandsInOrder)
{
    PDialogFlyoutMenu settings;
    EXPECT_THAT(Shown(settings), ElementsAre("Load Settings...", "Save Settings...", "Delete Current Setting", "-",
                                             "Set Lens Default", "Delete Lens Default"));
    PProfileFlyoutMenu profile;
    EXPECT_THAT(Shown(profile), ElementsAre("Show in Explorer", "Save Online Profile Locally", "-",
                                            "Browse Corvane\u00AE Calibrix Online..."));
}

TEST_F(DialogMenus, EveryZoomIsDisabledUnlessTheDialogEnablesIt)
{
    PZoomMenu zoom;
    std::vector<std::string> entries = ShownWith(zoom, false);
    // Separators have no parentheses and would fail the check on each entry.
    std::erase(entries, "-");
    EXPECT_EQ(entries.size(), 18u);
    EXPECT_THAT(entries, Each(StartsWith("(")));
    EXPECT_EQ(entries.front(), "(6%)");
    EXPECT_EQ(entries.back(), "(Fit on Screen)");
}

TEST_F(DialogMenus, AProfileMenuFilledAgainNumbersItsEntriesAfresh)
{
    const auto sample = [](float millimetres) {
        TCameraProfile profile;
        profile.FocalLength = millimetres;
        return profile;
    };
    // Entries get consecutive ids from this base, so the third is found at first + 2.
    const CObjID first = CObjID::ConstructCommandIdRange("Project/Profile/Menu/Base", PProfileMenu::kMostEntries);

    PProfileMenu menu;
    menu.AddEntry(sample(20), "20 mm", false);
    menu.AddEntry(sample(40), "40 mm", true);
    menu.AddEntry(sample(60), "60 mm", false);
    // Unlike the zooms, these entries stay enabled when the target is silent.
    EXPECT_THAT(ShownWith(menu, false), ElementsAre("20 mm", "*40 mm", "60 mm"));
    ASSERT_NE(menu.FindValue(first + 2), nullptr);
    EXPECT_EQ(menu.FindValue(first + 2)->GetFocalLength(), 60);

    menu.Clear();
    menu.AddEntry(sample(35), "35 mm", true);
    EXPECT_THAT(ShownWith(menu, false), ElementsAre("*35 mm"));
    EXPECT_EQ(menu.FindValue(first)->GetFocalLength(), 35);
    // The third entry is gone after Clear, so its old id must no longer lead to a profile.
    EXPECT_EQ(menu.FindValue(first + 2), nullptr);
    EXPECT_EQ(menu.FindValue(first + PProfileMenu::kMostEntries), nullptr);

    // Adds 39 entries to the one present. Of these 40 the menu keeps kMostEntries, as its range
    // has no more ids.
    for (int entry = 1; entry < 40; ++entry)
        menu.AddEntry(sample(static_cast<float>(entry)), "more", false);
    EXPECT_EQ(ShownWith(menu, false).size(), PProfileMenu::kMostEntries);
}

} // namespace
} // namespace Testing
