/*
 * Compares a menu model with the native menu it maintains, by reading the native entries back as
 * short strings. In those strings parentheses mark a disabled entry, an asterisk a checked one and
 * "-" a separator. The tests change items, groups and submenus, or let a target answer an update,
 * and then compare the whole list, so an entry at a wrong position shows up as well as a wrong
 * state. The target records whom it was asked about and replies through a function that each test
 * can replace.
 */
#include "controls/menus/MenuFixtures.h"
#include "support/FrameworkScope.h"

#include <gmock/gmock.h>

namespace Testing {
namespace {

using namespace Orvalo;
using testing::ElementsAre;
using testing::IsEmpty;

constexpr KeyCommand kCtrlO{kKey_O, KeyModifiers::kCommand};

class MenuTest : public testing::Test, public FrameworkScope {
protected:
    // The body runs after both members are built, so the menu gets a pointer to a finished target.
    MenuTest() { menu.SetTarget(&target); }

    std::vector<std::string> Entries() const { return EntriesOf(menu.GetNativeMenu()); }

    // Declared before the menu and therefore destroyed after it, so the menu's pointer to it stays
    // valid for the menu's whole life.
    MenuTarget target;
    CMenu menu{"File", CObjID::ConstructMenuId("test/menu/file")};
};

TEST_F(MenuTest, GroupsComeAndGoWithAllTheirEntries)
{
    AddCommand(menu, "first");
    CCommandItem& last = AddCommand(menu, "last");
    auto loose = std::make_unique<CGroupItem>();
    // Taken before the move below; moving the unique_ptr hands over ownership but leaves the group
    // at the same address.
    CGroupItem& group = *loose;
    AddCommand(group, "a");
    group.AddItem<CSeparatorItem>();
    menu.InsertItemAt(1, std::move(loose));
    // Index 99 lies far past the group's two entries, so the item is put at the end of the group,
    // not of the menu. It has no enabling flag and so shows as "(b)", with the text that follows
    // the equals sign.
    group.InsertItemAt(99, std::make_unique<CTextItem>("$$$/Test/B=b", Command("b")));

    EXPECT_THAT(Entries(), ElementsAre("first", "a", "-", "(b)", "last"));
    // Positions count the native entries straight through the group: first 0, a 1, separator 2, b
    // 3, last 4. The group itself takes no position, and 5 is past the end.
    EXPECT_EQ(menu.FindItemAtPosition(3), menu.FindItemById(Command("b")));
    EXPECT_EQ(menu.FindItemAtPosition(4), &last);
    EXPECT_EQ(menu.FindItemAtPosition(5), nullptr);
    EXPECT_EQ(menu.FindItemById({}), nullptr);

    std::unique_ptr<CMenuItem> detached = group.Detach();
    // Without the group's three entries "last" has moved from position 4 to 1, and the check mark
    // must land on its new place.
    last.SetChecked(true);
    EXPECT_THAT(Entries(), ElementsAre("first", "*last"));
    // Two items are left, so index 2 is one past the last and yields null.
    EXPECT_EQ(menu.RemoveItemAt(2), nullptr);

    menu.PrependItem(std::move(detached));
    EXPECT_THAT(Entries(), ElementsAre("a", "-", "(b)", "first", "*last"));
    menu.DeleteAllItems();
    EXPECT_THAT(Entries(), IsEmpty());
}

TEST_F(MenuTest, NestedMenuKeepsItsEntriesAndDoesNotShiftItsSiblings)
{
    auto loose = std::make_unique<CMenu>(CObjID::ConstructMenuId("test/menu/nested"));
    CMenu& nested = *loose;
    AddCommand(nested, "inner");
    AddCommand(menu, "first");
    menu.AppendItem(std::move(loose));
    // In the model this item follows the nested menu, but that menu adds no entry to the parent's
    // native list. "second" therefore has native position 1, and counting the nested menu would
    // put the check mark on "third".
    AddCommand(menu, "second");
    AddCommand(menu, "third");
    target.answer = [](const CMenuMessage& message) {
        message.SetItemChecked(message.GetCode() == Command("second") || message.GetCode() == Command("inner"));
    };

    menu.UpdateFromTarget();
    EXPECT_THAT(Entries(), ElementsAre("first", "*second", "third"));
    EXPECT_EQ(menu.FindMenuById(nested.GetId()), &nested);

    // The returned pointer now owns the nested menu and keeps the reference valid for the last
    // check, which shows that the update had also reached "inner".
    const auto detached = nested.Detach();
    EXPECT_THAT(Entries(), ElementsAre("first", "*second", "third"));
    EXPECT_THAT(EntriesOf(nested.GetNativeMenu()), ElementsAre("*inner"));
}

TEST_F(MenuTest, WhatTheTargetLeavesOpenFallsBackOnTheDefaults)
{
    // The four items differ only in what they do when the target decides nothing: fall back to
    // disabled and unchecked, fall back to enabled and checked, keep what they have, or not be
    // asked at all.
    AddCommand(menu, "plain", kMenu_Enabled | kMenu_Checked);
    AddCommand(menu, "defaults", kMenu_DefaultEnabled | kMenu_DefaultChecked);
    AddCommand(menu, "kept", kMenu_NoDefaults);
    AddCommand(menu, "unasked", kMenu_NoUpdate | kMenu_Enabled);

    target.answer = [](const CMenuMessage& message) {
        message.SetItemEnabled(true);
        message.SetItemChecked(false);
        message.SetItemText("$$$/Test/New=new");
    };
    menu.UpdateFromTarget();
    EXPECT_THAT(target.asked, ElementsAre("notice", "File", "plain", "defaults", "kept"));
    EXPECT_THAT(Entries(), ElementsAre("new", "new", "new", "unasked"));

    // This target answers nothing, so "plain" loses its enabling, "defaults" regains its check
    // mark, and both get their own text back. "kept" holds on to all that the first answer gave
    // it.
    target.answer = [](const CMenuMessage&) {};
    menu.UpdateFromTarget();
    EXPECT_THAT(Entries(), ElementsAre("(plain)", "*defaults", "new", "unasked"));

    // The reset puts the defaults on "unasked" too, which updates pass by. It has no default
    // enabling, so it ends up disabled.
    menu.ResetNative();
    EXPECT_THAT(Entries(), ElementsAre("(plain)", "*defaults", "new", "(unasked)"));
}

TEST_F(MenuTest, OnlyItemsWithAKeyAreUpdatedForAKey)
{
    AddCommand(menu, "keyless", kMenu_Enabled);
    AddCommand(menu, "keyed", kMenu_Enabled, kCtrlO);

    // "keyless" is skipped and stays enabled. "keyed" is asked, gets no answer and falls back to
    // disabled.
    menu.UpdateFromTarget({.keysOnly = true});
    EXPECT_THAT(target.asked, ElementsAre("notice", "File", "keyed"));
    EXPECT_THAT(Entries(), ElementsAre("keyless", "(keyed\tCtrl+O)"));
}

TEST_F(MenuTest, LiteralAmpersandsAreDoubledInTextAndKeyName)
{
    AddCommand(menu, "&Open").SetKeyCommand(kCtrlO);
    // Windows reads a single ampersand as a mnemonic mark and "&&" as the character itself. The
    // literal text and the name of the ampersand key both need doubling, while "&Open" above keeps
    // its mark.
    AddCommand(menu, "B&W", kMenu_Enabled | kMenu_LiteralAmpersands, {kKey_Ampersand, KeyModifiers::kCommand});
    EXPECT_THAT(Entries(), ElementsAre("&Open\tCtrl+O", "B&&W\tCtrl+&&"));
}

TEST_F(MenuTest, BarMirrorsItsMenusWithoutAWindow)
{
    CMenuBar bar;
    CMenu& edit = bar.AddMenu("Edit", CObjID::ConstructMenuId("test/menu/edit"), kMenu_Enabled);
    AddCommand(edit, "undo");
    bar.AddMenu("Help", CObjID::ConstructMenuId("test/menu/help"));
    // Appending null adds nothing, and removing a menu that is not in this bar gives null and
    // leaves the bar as it was.
    bar.AppendMenu(nullptr);
    EXPECT_EQ(bar.RemoveMenu(&menu), nullptr);

    edit.SetText("Change");
    EXPECT_THAT(EntriesOf(bar.GetNativeMenu()), ElementsAre("Change", "(Help)"));

    std::unique_ptr<CMenu> removed = bar.RemoveMenuById(edit.GetId());
    // The menu lives on in the returned pointer. Its change must not touch the bar now, but it is
    // remembered: the menu comes back as "(Change)" at the end.
    edit.SetEnabled(false);
    EXPECT_THAT(EntriesOf(bar.GetNativeMenu()), ElementsAre("(Help)"));
    EXPECT_EQ(bar.FindItemById(Command("undo")), nullptr);

    bar.AppendMenu(std::move(removed));
    EXPECT_THAT(EntriesOf(bar.GetNativeMenu()), ElementsAre("(Help)", "(Change)"));
    EXPECT_THAT(EntriesOf(::GetSubMenu(bar.GetNativeMenu(), 1)), ElementsAre("undo"));

    bar.SetTarget(&target);
    target.answer = [](const CMenuMessage& message) { message.SetItemEnabled(true); };
    // With these arguments the target is asked about the menus in their present bar order, and not
    // about "undo" inside one of them.
    bar.UpdateFromTarget(false, true);
    EXPECT_THAT(target.asked, ElementsAre("Help", "Change"));
    EXPECT_THAT(EntriesOf(bar.GetNativeMenu()), ElementsAre("Help", "Change"));
}

} // namespace
} // namespace Testing
