// A row of menus, which it owns, mirrored into a native menu bar. A window may show it; the process's bar serves for
// its key equivalents even when none does.
#pragma once

#include "controls/menus/Menu.h"
#include "views/window/WindowControls.h"

namespace Orvalo {

class CMenuBar : public CWindowMenuBar {
public:
    CMenuBar() = default;
    ~CMenuBar() override { DetachAndDeleteMenus(); }

    // The bar's own target, else the keyboard target.
    CMessenger* GetTarget() const;
    // Answers the one before.
    CMessenger* SetTarget(CMessenger* target) { return std::exchange(mTarget, target); }

    // Makes a `Menu(arguments...)` at the end.
    template <typename Menu = CMenu, typename... Arguments>
    Menu& AddMenu(Arguments&&... arguments)
    {
        auto menu = std::make_unique<Menu>(std::forward<Arguments>(arguments)...);
        Menu& added = *menu;
        AppendMenu(std::move(menu));
        return added;
    }
    // An index past the end appends. Null is ignored.
    void InsertMenuAt(size_t index, std::unique_ptr<CMenu> menu);
    void AppendMenu(std::unique_ptr<CMenu> menu) { InsertMenuAt(CountMenus(), std::move(menu)); }
    void PrependMenu(std::unique_ptr<CMenu> menu) { InsertMenuAt(0, std::move(menu)); }

    // Removing hands the menus, whole, to the caller; null for what is not in the bar.
    [[nodiscard]] std::unique_ptr<CMenu> RemoveMenuAt(size_t index);
    [[nodiscard]] std::unique_ptr<CMenu> RemoveMenu(const CMenu* menu) { return RemoveMenuAt(IndexOfMenu(menu)); }
    [[nodiscard]] std::unique_ptr<CMenu> RemoveMenuById(CObjID id);
    [[nodiscard]] std::vector<std::unique_ptr<CMenu>> RemoveAllMenus();
    void DeleteAllMenus();

    void DetachWindow();
    [[nodiscard]] std::vector<std::unique_ptr<CMenu>> DetachAndRemoveMenus();
    void DetachAndDeleteMenus();

    size_t CountMenus() const { return mMenus.size(); }
    CMenu* GetMenuAt(size_t index) const { return index < mMenus.size() ? mMenus[index].get() : nullptr; }
    // The null id finds nothing.
    CMenu* FindMenuById(CObjID id) const;
    CMenuItem* FindItemById(CObjID id) const;

    // A menu tells its bar of a change.
    void UpdateMenuTitle(const CMenu* menu);
    void UpdateMenuEnabled(const CMenu* menu);

    void ResetNative();
    void UpdateFromTarget(bool keysOnly, bool titlesOnly) override;
    bool HandleKey(const CKeyboardMessage& message) override;
    bool ChooseItem(CObjID id, KeyModifiers modifiers, double time) override;
    HMENU GetNativeMenu() const override { return mEntries.GetHandle(); }

private:
    // The count, when it is not in the bar.
    size_t IndexOfMenu(const CMenu* menu) const;
    void Redraw();

    CMessenger* mTarget = nullptr;
    std::vector<std::unique_ptr<CMenu>> mMenus;
    CNativeMenu mEntries{::CreateMenu()};
};

} // namespace Orvalo
