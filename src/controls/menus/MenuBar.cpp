/*
 * Keeps a vector of menus and a native menu bar in step: the menu at an index of mMenus has its
 * entry at the same index of mEntries. InsertMenuAt and RemoveMenuAt alone change the length of
 * either list, and the other ways to add or remove go through them. Both end in Redraw, which does
 * nothing unless a window has the bar. Searches, keys and target updates are passed on to the
 * menus in bar order.
 */
#include "controls/menus/MenuBar.h"

#include "views/window/Window.h"

#include <algorithm>

namespace Orvalo {

CMessenger* CMenuBar::GetTarget() const
{
    return mTarget ? mTarget : CMessenger::GetCurrentTarget();
}

void CMenuBar::InsertMenuAt(size_t index, std::unique_ptr<CMenu> menu)
{
    if (!menu)
        return;
    // With three menus, index 9 becomes 3, so both lists receive the same valid position.
    index = std::min(index, mMenus.size());
    CMenu& inserted = **mMenus.insert(mMenus.begin() + index, std::move(menu));
    inserted.mBar = this;
    mEntries.Insert(static_cast<uint32_t>(index), {.id = inserted.GetId(),
                                                   .text = inserted.GetText(),
                                                   .enabled = inserted.IsEnabled(),
                                                   .submenu = inserted.GetNativeMenu()});
    Redraw();
}

std::unique_ptr<CMenu> CMenuBar::RemoveMenuAt(size_t index)
{
    if (index >= mMenus.size())
        return nullptr;
    // The menu is moved out first, since erasing a slot that still owned it would destroy it.
    std::unique_ptr<CMenu> menu = std::move(mMenus[index]);
    mMenus.erase(mMenus.begin() + index);
    menu->mBar = nullptr;
    mEntries.Remove(static_cast<uint32_t>(index));
    Redraw();
    return menu;
}

std::unique_ptr<CMenu> CMenuBar::RemoveMenuById(CObjID id)
{
    // An unknown id gives the end of the vector, so the index equals the count and RemoveMenuAt
    // answers null.
    return RemoveMenuAt(std::ranges::find(mMenus, id, &CMenu::GetId) - mMenus.begin());
}

std::vector<std::unique_ptr<CMenu>> CMenuBar::RemoveAllMenus()
{
    std::vector<std::unique_ptr<CMenu>> menus(mMenus.size());
    // Filled from the back, so that the result keeps the bar's order: of three menus, slot 2 gets
    // the one at index 2, then come slots 1 and 0.
    for (auto& menu : menus | std::views::reverse)
        menu = RemoveMenuAt(mMenus.size() - 1);
    return menus;
}

void CMenuBar::DeleteAllMenus()
{
    while (!mMenus.empty())
        RemoveMenuAt(mMenus.size() - 1).reset();
}

void CMenuBar::DetachWindow()
{
    if (CWindow* window = GetWindow())
        window->DetachMenuBar();
}

std::vector<std::unique_ptr<CMenu>> CMenuBar::DetachAndRemoveMenus()
{
    DetachWindow();
    return RemoveAllMenus();
}

void CMenuBar::DetachAndDeleteMenus()
{
    DetachWindow();
    DeleteAllMenus();
}

CMenu* CMenuBar::FindMenuById(CObjID id) const
{
    if (!id)
        return nullptr;
    for (const auto& menu : mMenus) {
        if (CMenu* found = menu->FindMenuById(id))
            return found;
    }
    return nullptr;
}

CMenuItem* CMenuBar::FindItemById(CObjID id) const
{
    for (const auto& menu : mMenus) {
        if (CMenuItem* found = menu->FindItemById(id))
            return found;
    }
    return nullptr;
}

void CMenuBar::UpdateMenuTitle(const CMenu* menu)
{
    // IndexOfMenu answers the count for a menu that is not in the bar, and no entry is touched
    // then.
    if (const size_t index = IndexOfMenu(menu); index < mMenus.size())
        mEntries.SetText(static_cast<uint32_t>(index), menu->GetText());
    Redraw();
}

void CMenuBar::UpdateMenuEnabled(const CMenu* menu)
{
    if (const size_t index = IndexOfMenu(menu); index < mMenus.size())
        mEntries.SetEnabled(static_cast<uint32_t>(index), menu->IsEnabled());
    Redraw();
}

void CMenuBar::ResetNative()
{
    for (const auto& menu : mMenus)
        menu->ResetNative();
}

void CMenuBar::UpdateFromTarget(bool keysOnly, bool titlesOnly)
{
    if (CMessenger* target = GetTarget(); target && !titlesOnly)
        target->NotifyUpward(nullptr, keysOnly);
    // By index, since the target may add menus while it is asked.
    for (size_t index = 0; index < mMenus.size(); ++index)
        mMenus[index]->UpdateFromTarget({.keysOnly = keysOnly, .menuOnly = titlesOnly});
}

bool CMenuBar::HandleKey(const CKeyboardMessage& message)
{
    // Stops at the first menu that handles the key, so one press never reaches two commands.
    return std::ranges::any_of(mMenus, [&](const auto& menu) { return menu->HandleKey(message); });
}

bool CMenuBar::ChooseItem(CObjID id, KeyModifiers modifiers, double time)
{
    CMenuItem* item = FindItemById(id);
    if (!item)
        return false;
    // The command may delete the item, so it is not used afterwards. True means that the id was
    // found, even if nobody handled the choice.
    item->Choose(modifiers, time);
    return true;
}

size_t CMenuBar::IndexOfMenu(const CMenu* menu) const
{
    return std::ranges::find(mMenus, menu, &std::unique_ptr<CMenu>::get) - mMenus.begin();
}

void CMenuBar::Redraw()
{
    if (CWindow* window = GetWindow())
        window->RedrawMenuBar();
}

} // namespace Orvalo
