// What radio popups and combo boxes share: a native drop-down list, the items that it mirrors, and the rules by which
// the user chooses one. Items are numbered from 1, and 0 stands for none. A separator or a disabled item cannot be
// chosen.
//
// A choice is reported as a `CValMsg<uint32_t>`. It is posted, so that the receiver is free to refill the list.
//
// Where an operation takes `now`, false only invalidates. The bodies are in ChoiceControl.cpp (the items) and
// ChoiceInput.cpp (choosing, keys and drawing).
#pragma once

#include "controls/choice/RadioPopupItem.h"
#include "controls/native/SystemControl.h"

#include <utility>

namespace Orvalo {

struct ChoiceReport {
    uint32_t startIndex = 0;
    uint32_t oldIndex = 0;
    uint32_t newIndex = 0;
    bool tracking = false;
    bool post = false;
};

class CChoiceControl : public CSystemControl {
public:
    static constexpr int32_t kDefaultMaxItems = 32;

    ~CChoiceControl() override { DestroyNativeWindow(); }

    // The selection. Setting it sends no message, and stops at the last item.

    uint32_t GetSelectedIndex() const { return mSelection; }
    CRadioPopupItem* GetSelectedItem() const { return GetItem(mSelection); }
    void SetSelectedIndex(uint32_t index, bool now = false);

    // The items. An index that names none is answered with null, false or nothing, and ignored by the setters.

    uint32_t CountItems() const { return static_cast<uint32_t>(mItems.size()); }
    CRadioPopupItem* GetItem(uint32_t index) const { return index ? GetItemAtIndex(index - 1) : nullptr; }
    uint32_t IndexOfItem(const CRadioPopupItem* item) const;
    // These two count from 0.
    CRadioPopupItem* GetItemAtIndex(uint32_t offset) const;
    uint32_t IndexOfItemZeroBased(const CRadioPopupItem* item) const { return std::max(IndexOfItem(item), 1u) - 1; }

    bool IsItemEnabled(uint32_t index) const;
    bool IsItemSeparator(uint32_t index) const;
    bool IsItemSelectable(uint32_t index) const { return IsItemEnabled(index); }
    CString GetItemText(uint32_t index) const;
    uint64_t GetItemData(uint32_t index) const;
    void SetItemText(uint32_t index, const CString& text, bool now = false);
    void SetItemEnabled(uint32_t index, bool enabled, bool now = false);
    void SetItemData(uint32_t index, uint64_t data);
    // The first item from `index` on that can be chosen.
    std::optional<uint32_t> FindSelectable(uint32_t index, bool backwards) const;

    // Adding and removing. A position is brought into range, and the selection stays with its item. Whoever passes
    // false for `refresh` calls `RefreshSelection` when done.

    void InsertItem(std::unique_ptr<CRadioPopupItem> item, uint32_t position, bool refresh = true, bool now = false);
    void AppendItem(std::unique_ptr<CRadioPopupItem> item, bool refresh = true, bool now = false);
    void PrependItem(std::unique_ptr<CRadioPopupItem> item, bool refresh = true, bool now = false);
    CRadioPopupItem& InsertTextItem(const CString& text, uint32_t position, bool refresh = true, bool now = false);
    CRadioPopupItem& AppendTextItem(const CString& text, bool refresh = true, bool now = false);
    void InsertSeparator(uint32_t position, bool refresh = true, bool now = false);
    void AppendSeparator(bool refresh = true, bool now = false) { InsertSeparator(CountItems() + 1, refresh, now); }
    // The item before a selected one takes over the selection.
    void RemoveItem(uint32_t position, bool refresh = true, bool now = false);
    void RemoveAllItems(bool refresh = true, bool now = false);

    void RefreshSelection(bool now = false);
    void RefreshItem(uint32_t index, bool now = false);

    // The native list

    bool IsLive() const { return IsEnabled() && IsActive(); }
    bool IsDroppedDown() const { return SendNative(CB_GETDROPPEDSTATE); }
    // The least width of the open list.
    void SetDropDownWidth(int32_t width) { SendNative(CB_SETDROPPEDWIDTH, width); }

    bool HandleCommandNotification(uint16_t code) override;
    std::optional<LRESULT> DrawItem(const DRAWITEMSTRUCT& request) override;

protected:
    // What the closed list adds to the line of text in it.
    static constexpr int32_t kListPadding = 8;
    // Measured in place of a short item.
    static constexpr const char* kSampleText = "To Do";

    CChoiceControl(CView& supervisor, const PaneSetup& setup, const CFont& font);

    // `style` gives the kind of combo box; `maxItems` is the height of the open list, in rows.
    void CreateNativeList(WindowCategory category, DWORD style, bool customItems, int32_t maxItems);
    void FitFieldToFrame();

    static void SetDefaultChoiceSize(CContext& context, UlaLayoutRecord& record, int32_t padding);
    // The size that shows this text.
    CPoint MeasureFor(const CString& text, int32_t padding) const;

    virtual void SendValueMessage(const ChoiceReport& report);
    // Whether a choice that changes nothing is reported too.
    virtual bool ReportsAll() const { return false; }
    // Leaves the native list as it is.
    void StoreSelection(uint32_t index) { mSelection = index; }
    // Has the native list show the selection again.
    virtual void RevertNativeSelection() { SelectNatively(mSelection); }

    const CRadioPopupItem* FindDrawnItem(const DRAWITEMSTRUCT& request) const;

    LRESULT OnNativeKey(const NativeMessage& message) override;
    // To be asked once for each key message. It holds, too, for the character of a key that has just closed the list.
    bool IsKeyForOpenList(const NativeMessage& message);

private:
    int32_t GetRowHeight() const;
    bool IsItemBlocked(uint32_t index) const { return GetItem(index) && !IsItemSelectable(index); }
    uint32_t GetNativeSelection() const { return static_cast<uint32_t>(SendNative(CB_GETCURSEL) + 1); }
    void SelectNatively(uint32_t index) { SendNative(CB_SETCURSEL, static_cast<WPARAM>(index) - 1); }
    void InsertNativeEntry(uint32_t position, const CRadioPopupItem& item);

    void OnListOpened();
    void OnListMoved();
    void OnChoiceMade();
    void OnChoiceCancelled();
    void OnListClosed();
    // Where a step from `from` onto `onto` comes to rest.
    uint32_t SkipBlockedItems(uint32_t from, uint32_t onto) const;
    void Choose(uint32_t index);

    std::vector<std::unique_ptr<CRadioPopupItem>> mItems;
    uint32_t mSelection = 0;

    // While the list is open
    uint32_t mSelectionAtOpening = 0;
    uint32_t mLastPassed = 0;
    bool mWasCancelled = false;
    bool mKeyWentDownInList = false;
};

} // namespace Orvalo
