// A group of items with a native popup menu of its own. It pops up at a point, or hangs from a `CMenuBar`.
//
//     CMenu menu(kFileMenu, kMenu_DefaultEnabled);
//     menu.AddItem<CCommandItem>("$$$/Demo/Open=Open...", KeyCommand{kKey_O, KeyModifiers::kCommand}, kOpenCommand);
//     menu.AddItem<CSeparatorItem>();
//     menu.PopUp(&pane, MovedBy(press, pane.GetScreenOrigin()));
//
// The target's `DoMenu` enables and checks the items, and its `DoCommand` gets the choice. A menu inside another one is
// searched and updated with it, but adds no entry to it.
#pragma once

#include "controls/menus/GroupItem.h"
#include "controls/menus/NativeMenu.h"
#include "controls/menus/TextItem.h"
#include "runtime/input/InputEvent.h"

#include <utility>

namespace Orvalo {

class CMenuBar;

class CMenu : public CGroupItem, public CMenuState {
public:
    explicit CMenu(CObjID id, MenuOptions options = {}) : CMenu({}, id, options) {}
    // The title may be a localized-string key.
    CMenu(const CString& title, CObjID id, MenuOptions options = {});

    // Lets a `ViewRef` hold the menu.
    std::weak_ptr<const void> GetLifetime() const { return mLifetime; }

    CMenuBar* GetMenuBar() const { return mBar; }
    CMenu* GetMenu() override { return this; }
    CMenu* FindMenuById(CObjID id) override { return id == GetId() ? this : CGroupItem::FindMenuById(id); }
    // From its bar, too.
    std::unique_ptr<CMenuItem> Detach() override;

    // The menu's own target, else its bar's, else the keyboard target.
    CMessenger* GetTarget() override;
    // Answers the one before.
    CMessenger* SetTarget(CMessenger* target) { return std::exchange(mTarget, target); }

    // The text is the title.
    bool IsEnabled() const override { return HasOption(kMenu_Enabled); }
    CString GetText() const override { return mTitle; }
    void SetEnabled(bool enabled, CMenu* = nullptr, uint32_t = 0) override;
    void SetText(const CString& text, CMenu* = nullptr, uint32_t = 0) override;
    void UpdateFromTarget(MenuUpdate update = {}) override;

    // Shows the menu at the event's point, which is on the screen, and invokes the user's choice. The fractions say
    // which part of the menu lies on the point: 0 the left or top, 0.5 the middle, 1 the right or bottom. A null target
    // is the keyboard target, and one without a window gets no menu.
    void PopUp(CMessenger* target, const MouseEvent& event, double xFraction = 0, double yFraction = 0);
    // True for the time of the click that closed the menu, which should not open it again.
    bool WasClosedSince(double time) const;

    // Native entries

    HMENU GetNativeMenu() const { return mEntries.GetHandle(); }
    CNativeMenu& GetEntries() { return mEntries; }
    void SetEntryEnabled(uint32_t position, bool enabled) { mEntries.SetEnabled(position, enabled); }
    void SetEntryChecked(uint32_t position, bool checked) { mEntries.SetChecked(position, checked); }
    void SetEntryText(uint32_t position, const CString& text) { mEntries.SetText(position, text); }

    uint32_t CountEntries() const override { return 0; }
    uint32_t GetNativePosition() const override { return 0; }
    CMenuItem* FindItemAtPosition(uint32_t position) override;

protected:
    uint32_t InsertNativeAt(MenuLocation at) override { return at.position; }
    uint32_t RemoveNativeAt(MenuLocation end) override { return end.position; }
    uint32_t ResetNativeAt(MenuLocation at) override;
    uint32_t UpdateFromTargetAt(CMessenger& target, MenuLocation at, MenuUpdate update) override;
    CMenuItem* FindItemAtPositionFrom(uint32_t, uint32_t&) override { return nullptr; }

private:
    friend class CMenuBar;

    CMenuBar* mBar = nullptr;
    CMessenger* mTarget = nullptr;
    CNativeMenu mEntries{::CreatePopupMenu()};
    CString mTitle;
    bool mEnabledWasAnswered = false;
    std::optional<double> mClosingTime;
    std::shared_ptr<const void> mLifetime = std::make_shared<char>();
};

} // namespace Orvalo
