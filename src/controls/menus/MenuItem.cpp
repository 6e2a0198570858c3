/*
 * Finds where an item's native entries lie and starts the insertion, removal, reset or update
 * there. The position is worked out from the parent on each call, not stored, so siblings can come
 * and go freely. An item without a menu above it has no location, and these operations then do
 * nothing.
 */
#include "controls/menus/MenuItem.h"

#include "controls/menus/Menu.h"

namespace Orvalo {

size_t CMenuItem::GetIndex() const
{
    // A loose item gives the same 0 as a first child; GetParent tells them apart.
    return mParent ? mParent->IndexOfItem(this) : 0;
}

CMenu* CMenuItem::GetMenu()
{
    return mParent ? mParent->GetMenu() : nullptr;
}

CMessenger* CMenuItem::GetTarget()
{
    return mParent ? mParent->GetTarget() : nullptr;
}

std::unique_ptr<CMenuItem> CMenuItem::Detach()
{
    return mParent ? mParent->RemoveItem(this) : nullptr;
}

uint32_t CMenuItem::GetNativePosition() const
{
    return mParent ? mParent->GetNativePositionOfItem(this) : 0;
}

std::optional<MenuLocation> CMenuItem::GetNativeLocation()
{
    if (CMenu* menu = GetMenu())
        return MenuLocation{*menu, GetNativePosition()};
    return std::nullopt;
}

CMenuItem* CMenuItem::FindItemAtPosition(uint32_t position)
{
    uint32_t counter = GetNativePosition();
    return FindItemAtPositionFrom(position, counter);
}

void CMenuItem::InsertNative()
{
    if (const auto at = GetNativeLocation())
        InsertNativeAt(*at);
}

void CMenuItem::RemoveNative()
{
    // Must run while the item is still linked, or there is no location. An item with 3 entries
    // from position 4 passes 7, the position after its last.
    if (const auto at = GetNativeLocation())
        RemoveNativeAt({at->menu, at->position + CountEntries()});
}

void CMenuItem::ResetNative()
{
    if (const auto at = GetNativeLocation())
        ResetNativeAt(*at);
}

void CMenuItem::UpdateFromTarget(MenuUpdate update)
{
    const auto at = GetNativeLocation();
    if (!at)
        return;
    if (CMessenger* target = GetTarget())
        UpdateFromTargetAt(*target, *at, update);
    else
        ResetNativeAt(*at);
}

uint32_t CSoloItem::RemoveNativeAt(MenuLocation end)
{
    // For an end of 5 this removes entry 4 and answers 4, which is the end for the sibling before
    // it.
    const uint32_t position = end.position - 1;
    end.menu.GetEntries().Remove(position);
    return position;
}

CMenuItem* CSoloItem::FindItemAtPositionFrom(uint32_t position, uint32_t& counter)
{
    // The counter advances whether or not the position matches, so that the next sibling starts
    // from its own entry.
    return counter++ == position ? this : nullptr;
}

uint32_t CSeparatorItem::InsertNativeAt(MenuLocation at)
{
    at.menu.GetEntries().InsertSeparator(at.position);
    return at.position + 1;
}

} // namespace Orvalo
