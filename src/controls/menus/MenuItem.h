// A node of a menu. A menu is a tree of items that mirrors itself into a native menu: an item has its native entries
// exactly while it is linked below a `CMenu`. To fill and show a menu, start with Menu.h.
//
// An operation that ends in "At" is told where the item's entries are, and answers the position after them, so that a
// group can walk its children without having each count its siblings again.
#pragma once

#include "runtime/messages/MenuMessage.h"
#include "runtime/text/String.h"

#include <optional>

namespace Orvalo {

class CGroupItem;
class CKeyboardMessage;
class CMenuItem;

// A place among the entries of a native menu.
struct MenuLocation {
    CMenu& menu;
    uint32_t position;
};

// How an item came to be chosen.
struct MenuItemEvent {
    CMenuItem* item = nullptr;
    CMenu* menu = nullptr;
    KeyModifiers modifiers{};
    double time = 0;
    bool byKey = false;
    bool isRepeat = false;
};

// How much of a menu the target is asked about.
struct MenuUpdate {
    bool keysOnly = false; // only the items that have a key equivalent
    bool menuOnly = false; // only the menu's own state
};

class CMenuItem : public CUpdatableMenuItem {
public:
    explicit CMenuItem(CObjID id = {}) : mId(id) {}
    CMenuItem(const CMenuItem&) = delete;
    CMenuItem& operator=(const CMenuItem&) = delete;
    virtual ~CMenuItem() = default;

    CObjID GetId() const { return mId; }
    // For a derived item that stands for something besides its command.
    virtual CObjID GetExtraId() const { return {}; }
    virtual void SetExtraId(CObjID) {}

    // The tree. A loose item answers null or 0.

    CGroupItem* GetParent() const { return mParent; }
    size_t GetIndex() const;
    virtual CMenu* GetMenu();
    // Who is asked about the item, and gets its command.
    virtual CMessenger* GetTarget();
    // Takes the item from its owner, and hands it to the caller.
    [[nodiscard]] virtual std::unique_ptr<CMenuItem> Detach();

    virtual size_t CountItems() const { return 0; }
    virtual CMenuItem* GetItemAt(size_t /*index*/) { return nullptr; }
    virtual CMenu* FindMenuById(CObjID) { return nullptr; }
    virtual CMenuItem* FindItemById(CObjID id) { return id == mId ? this : nullptr; }

    // Native entries

    // How many the item adds to the menu that holds it.
    virtual uint32_t CountEntries() const { return 0; }
    virtual uint32_t GetNativePosition() const;
    std::optional<MenuLocation> GetNativeLocation();
    virtual CMenuItem* FindItemAtPosition(uint32_t position);

    // State. A setter that is given no menu finds the item's entry itself.

    virtual bool IsEnabled() const { return true; }
    virtual bool IsChecked() const { return false; }
    virtual CString GetText() const { return {}; }
    void SetEnabled(bool, CMenu* = nullptr, uint32_t = 0) override {}
    void SetChecked(bool, CMenu* = nullptr, uint32_t = 0) override {}
    void SetText(const CString&, CMenu* = nullptr, uint32_t = 0) override {}

    // Back to the default states.
    void ResetNative();
    // Asks the target how each item should look; without a target, resets them.
    virtual void UpdateFromTarget(MenuUpdate update = {});

    // Choosing. The command may delete the item, and its menu too.

    // Invokes the first enabled item whose key equivalent this is, and answers whether there was one.
    virtual bool HandleKey(const CKeyboardMessage&) { return false; }
    // Answers whether somebody handled the choice.
    virtual bool Invoke(const MenuItemEvent&) { return false; }
    // Invokes the item as the mouse does.
    bool Choose(KeyModifiers modifiers, double time) { return Invoke({this, GetMenu(), modifiers, time}); }

protected:
    virtual uint32_t InsertNativeAt(MenuLocation at) { return at.position; }
    // This one goes backwards: it is told where the entries end, and answers where they began.
    virtual uint32_t RemoveNativeAt(MenuLocation end) { return end.position; }
    virtual uint32_t ResetNativeAt(MenuLocation at) { return at.position + CountEntries(); }
    virtual uint32_t UpdateFromTargetAt(CMessenger&, MenuLocation at, MenuUpdate)
    {
        return at.position + CountEntries();
    }
    // Advances `counter`, the position of the item's first entry, over those that it passes.
    virtual CMenuItem* FindItemAtPositionFrom(uint32_t /*position*/, uint32_t& /*counter*/) { return nullptr; }

private:
    friend class CGroupItem;

    void SetParent(CGroupItem* parent) { mParent = parent; }
    void InsertNative();
    void RemoveNative();

    CGroupItem* mParent = nullptr;
    CObjID mId;
};

// An item with exactly one native entry.
class CSoloItem : public CMenuItem {
public:
    using CMenuItem::CMenuItem;

    size_t CountItems() const override { return 1; }
    CMenuItem* GetItemAt(size_t) override { return this; }
    uint32_t CountEntries() const override { return 1; }

protected:
    uint32_t RemoveNativeAt(MenuLocation end) override;
    CMenuItem* FindItemAtPositionFrom(uint32_t position, uint32_t& counter) override;
};

class CSeparatorItem : public CSoloItem {
public:
    bool IsEnabled() const override { return false; }

protected:
    uint32_t InsertNativeAt(MenuLocation at) override;
};

} // namespace Orvalo
