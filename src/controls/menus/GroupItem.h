// A run of menu items that come and go together. It owns them, and has no native entry of its own.
#pragma once

#include "controls/menus/MenuItem.h"

#include <vector>

namespace Orvalo {

class CGroupItem : public CMenuItem {
public:
    using CMenuItem::CMenuItem;

    // Makes an `Item(arguments...)` at the end.
    template <typename Item, typename... Arguments>
    Item& AddItem(Arguments&&... arguments)
    {
        auto item = std::make_unique<Item>(std::forward<Arguments>(arguments)...);
        Item& added = *item;
        AppendItem(std::move(item));
        return added;
    }
    // An index past the end appends. Null is ignored.
    void InsertItemAt(size_t index, std::unique_ptr<CMenuItem> item);
    void AppendItem(std::unique_ptr<CMenuItem> item) { InsertItemAt(CountItems(), std::move(item)); }
    void PrependItem(std::unique_ptr<CMenuItem> item) { InsertItemAt(0, std::move(item)); }

    // Removing hands the items to the caller; null for what is no child.
    [[nodiscard]] std::unique_ptr<CMenuItem> RemoveItemAt(size_t index);
    [[nodiscard]] std::unique_ptr<CMenuItem> RemoveItem(const CMenuItem* item);
    [[nodiscard]] std::vector<std::unique_ptr<CMenuItem>> RemoveAllItems();
    void DeleteItemAt(size_t index) { RemoveItemAt(index).reset(); }
    void DeleteItem(const CMenuItem* item) { RemoveItem(item).reset(); }
    void DeleteAllItems() { RemoveAllItems().clear(); }

    // Both answer what `Detach` does, and leave the group empty.
    [[nodiscard]] std::unique_ptr<CMenuItem> DetachAndRemoveItems(std::vector<std::unique_ptr<CMenuItem>>& items);
    [[nodiscard]] std::unique_ptr<CMenuItem> DetachAndDeleteItems();

    size_t CountItems() const override { return mItems.size(); }
    CMenuItem* GetItemAt(size_t index) override { return index < mItems.size() ? mItems[index].get() : nullptr; }
    // The count, when it is no child.
    size_t IndexOfItem(const CMenuItem* item) const;
    CMenu* FindMenuById(CObjID id) override;
    // The null id finds nothing.
    CMenuItem* FindItemById(CObjID id) override;

    uint32_t CountEntries() const override { return CountEntriesBefore(nullptr); }
    // Those of all children, when it is no child.
    uint32_t CountEntriesBefore(const CMenuItem* item) const;
    uint32_t GetNativePositionOfItem(const CMenuItem* item) const;

    bool HandleKey(const CKeyboardMessage& message) override;

protected:
    uint32_t InsertNativeAt(MenuLocation at) override;
    uint32_t RemoveNativeAt(MenuLocation end) override;
    uint32_t ResetNativeAt(MenuLocation at) override;
    uint32_t UpdateFromTargetAt(CMessenger& target, MenuLocation at, MenuUpdate update) override;
    CMenuItem* FindItemAtPositionFrom(uint32_t position, uint32_t& counter) override;

private:
    std::vector<std::unique_ptr<CMenuItem>> mItems;
};

} // namespace Orvalo
