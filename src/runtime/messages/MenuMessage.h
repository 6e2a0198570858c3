// A menu or menu item asks the target chain how it should look. The code is its id, and the handler answers through
// the message.
#pragma once

#include "runtime/messages/Message.h"

namespace Orvalo {

class CMenu;
class CString;

// What a menu message needs of the item that asks. Menu and position say where its native entry is.
class CUpdatableMenuItem {
public:
    virtual void SetEnabled(bool enabled, CMenu* menu, uint32_t position) = 0;
    virtual void SetChecked(bool checked, CMenu* menu, uint32_t position) = 0;
    virtual void SetText(const CString& text, CMenu* menu, uint32_t position) = 0;

protected:
    ~CUpdatableMenuItem() = default;
};

class CMenuMessage final : public CMessage {
public:
    CMenuMessage(CObjID code, CUpdatableMenuItem* item, CMenu* menu = nullptr, uint32_t position = 0,
                 bool keysOnly = false)
        : CMessage(nullptr, code), mItem(item), mMenu(menu), mPosition(position), mKeysOnly(keysOnly)
    {
    }

    std::unique_ptr<CMessage> Clone() const override { return std::make_unique<CMenuMessage>(*this); }

    CUpdatableMenuItem* GetItem() const { return mItem; }
    CMenu* GetMenu() const { return mMenu; }
    uint32_t GetPosition() const { return mPosition; }
    // True when the menu is not about to be seen, but searched for a key equivalent.
    bool IsKeysOnly() const { return mKeysOnly; }

    void SetItemEnabled(bool enabled) const
    {
        if (mItem)
            mItem->SetEnabled(enabled, mMenu, mPosition);
    }

    void SetItemChecked(bool checked) const
    {
        if (mItem)
            mItem->SetChecked(checked, mMenu, mPosition);
    }

    void SetItemText(const CString& text) const
    {
        if (mItem)
            mItem->SetText(text, mMenu, mPosition);
    }

private:
    CUpdatableMenuItem* mItem;
    CMenu* mMenu;
    uint32_t mPosition;
    bool mKeysOnly;
};

} // namespace Orvalo
