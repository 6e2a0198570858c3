#include "controls/menus/GroupItem.h"

#include <algorithm>
#include <ranges>

namespace Orvalo {

void CGroupItem::InsertItemAt(size_t index, std::unique_ptr<CMenuItem> item)
{
    if (!item)
        return;
    CMenuItem& inserted = **mItems.insert(mItems.begin() + std::min(index, mItems.size()), std::move(item));
    inserted.SetParent(this);
    inserted.InsertNative();
}

std::unique_ptr<CMenuItem> CGroupItem::RemoveItemAt(size_t index)
{
    if (index >= mItems.size())
        return nullptr;
    // Only a linked item can find its entries.
    mItems[index]->RemoveNative();
    std::unique_ptr<CMenuItem> item = std::move(mItems[index]);
    mItems.erase(mItems.begin() + index);
    item->SetParent(nullptr);
    return item;
}

std::unique_ptr<CMenuItem> CGroupItem::RemoveItem(const CMenuItem* item)
{
    return RemoveItemAt(IndexOfItem(item));
}

std::vector<std::unique_ptr<CMenuItem>> CGroupItem::RemoveAllItems()
{
    std::vector<std::unique_ptr<CMenuItem>> items(mItems.size());
    for (auto& item : items | std::views::reverse)
        item = RemoveItemAt(mItems.size() - 1);
    return items;
}

std::unique_ptr<CMenuItem> CGroupItem::DetachAndRemoveItems(std::vector<std::unique_ptr<CMenuItem>>& items)
{
    std::unique_ptr<CMenuItem> self = Detach();
    items = RemoveAllItems();
    return self;
}

std::unique_ptr<CMenuItem> CGroupItem::DetachAndDeleteItems()
{
    std::unique_ptr<CMenuItem> self = Detach();
    DeleteAllItems();
    return self;
}

size_t CGroupItem::IndexOfItem(const CMenuItem* item) const
{
    return std::ranges::find(mItems, item, &std::unique_ptr<CMenuItem>::get) - mItems.begin();
}

CMenu* CGroupItem::FindMenuById(CObjID id)
{
    for (const auto& item : mItems) {
        if (CMenu* found = item->FindMenuById(id))
            return found;
    }
    return nullptr;
}

CMenuItem* CGroupItem::FindItemById(CObjID id)
{
    if (!id)
        return nullptr;
    if (id == GetId())
        return this;
    for (const auto& item : mItems) {
        if (CMenuItem* found = item->FindItemById(id))
            return found;
    }
    return nullptr;
}

uint32_t CGroupItem::CountEntriesBefore(const CMenuItem* item) const
{
    uint32_t count = 0;
    for (const auto& child : mItems | std::views::take(IndexOfItem(item)))
        count += child->CountEntries();
    return count;
}

uint32_t CGroupItem::GetNativePositionOfItem(const CMenuItem* item) const
{
    return GetNativePosition() + CountEntriesBefore(item);
}

bool CGroupItem::HandleKey(const CKeyboardMessage& message)
{
    return std::ranges::any_of(mItems, [&](const auto& item) { return item->HandleKey(message); });
}

uint32_t CGroupItem::InsertNativeAt(MenuLocation at)
{
    for (const auto& item : mItems)
        at.position = item->InsertNativeAt(at);
    return at.position;
}

uint32_t CGroupItem::RemoveNativeAt(MenuLocation end)
{
    for (const auto& item : mItems | std::views::reverse)
        end.position = item->RemoveNativeAt(end);
    return end.position;
}

uint32_t CGroupItem::ResetNativeAt(MenuLocation at)
{
    for (const auto& item : mItems)
        at.position = item->ResetNativeAt(at);
    return at.position;
}

uint32_t CGroupItem::UpdateFromTargetAt(CMessenger& target, MenuLocation at, MenuUpdate update)
{
    if (update.menuOnly)
        return at.position + CountEntries();
    // By index, since the target may add items while it is asked.
    for (size_t index = 0; index < mItems.size(); ++index)
        at.position = mItems[index]->UpdateFromTargetAt(target, at, update);
    return at.position;
}

CMenuItem* CGroupItem::FindItemAtPositionFrom(uint32_t position, uint32_t& counter)
{
    for (const auto& item : mItems) {
        if (CMenuItem* found = item->FindItemAtPositionFrom(position, counter))
            return found;
    }
    return nullptr;
}

} // namespace Orvalo
