// A menu item with a text, a key equivalent, and an enabled and a checked state. Before it is shown it asks the target
// how to look; what the target leaves open goes back to the item's defaults.
#pragma once

#include "controls/menus/MenuItem.h"
#include "controls/menus/MenuOptions.h"
#include "runtime/input/KeyCommand.h"
#include "runtime/messages/CommandMessage.h"

namespace Orvalo {

class CTextItem : public CSoloItem, public CMenuState {
public:
    // Every text may be a localized-string key.
    CTextItem(const CString& text, CObjID id, MenuOptions options = {}) : CTextItem(text, {}, id, options) {}
    CTextItem(const CString& text, KeyCommand key, CObjID id, MenuOptions options = {});

    bool IsEnabled() const override { return HasOption(kMenu_Enabled); }
    bool IsChecked() const override { return HasOption(kMenu_Checked); }
    CString GetText() const override { return mText; }
    KeyCommand GetKeyCommand() const { return mKey; }

    void SetEnabled(bool enabled, CMenu* menu = nullptr, uint32_t position = 0) override;
    void SetChecked(bool checked, CMenu* menu = nullptr, uint32_t position = 0) override;
    void SetText(const CString& text, CMenu* menu = nullptr, uint32_t position = 0) override;
    void SetKeyCommand(KeyCommand key, CMenu* menu = nullptr, uint32_t position = 0);

    // A new default shows at the next update or reset.
    bool GetDefaultChecked() const { return HasOption(kMenu_DefaultChecked); }
    const CString& GetDefaultText() const { return mDefaultText; }
    void SetDefaultChecked(bool checked) { SetOption(kMenu_DefaultChecked, checked); }
    void SetDefaultText(const CString& text) { mDefaultText = Localized(text); }

    bool HandleKey(const CKeyboardMessage& message) override;

protected:
    uint32_t InsertNativeAt(MenuLocation at) override;
    uint32_t ResetNativeAt(MenuLocation at) override;
    uint32_t UpdateFromTargetAt(CMessenger& target, MenuLocation at, MenuUpdate update) override;

private:
    // Which states have been set since the target was last asked.
    struct Answers {
        bool enabled = false;
        bool checked = false;
        bool text = false;
    };

    bool HasKeyCommand() const { return mKey.key != kKey_None; }
    CString GetEntryText() const;
    std::optional<MenuLocation> Locate(CMenu* menu, uint32_t position);
    void RenewEntryText(CMenu* menu, uint32_t position);
    void ApplyDefaults(MenuLocation at);

    CString mDefaultText;
    CString mText;
    KeyCommand mKey;
    Answers mAnswered;
};

// Sends its id to the target, as a `CMenuCommand`, when it is chosen.
class CCommandItem : public CTextItem {
public:
    using CTextItem::CTextItem;

    bool Invoke(const MenuItemEvent& event) override;
};

class CMenuCommand : public CCommandMessage {
public:
    explicit CMenuCommand(CCommandItem& item) : CCommandMessage(item.GetId()), mItem(item) {}

    std::unique_ptr<CMessage> Clone() const override { return std::make_unique<CMenuCommand>(*this); }

    CCommandItem& GetItem() const { return mItem; }

private:
    CCommandItem& mItem;
};

} // namespace Orvalo
