/*
 * Keeps a native combo box in step with mItems: item n is native entry n - 1, and both lists
 * change together. Adding and removing also shift mSelection, so that it stays with its item, and
 * RefreshSelection then shows it natively again. The constructor makes no native window; a derived
 * class does so through CreateNativeList.
 */
#include "controls/choice/ChoiceControl.h"

#include "layout/NamedAttributes.h"
#include "runtime/errors/SystemError.h"
#include "views/tree/Context.h"

namespace Orvalo {
namespace {

constexpr int32_t kDefaultWidth = 54;
// What the frame and the arrow take from the width, and the frame from the height.
constexpr CPoint kChromeSize{22, 6};
// As an item's index, it names the closed list's field.
constexpr WPARAM kSelectionField = static_cast<WPARAM>(-1);

} // namespace

CChoiceControl::CChoiceControl(CView& supervisor, const PaneSetup& setup, const CFont& font)
    : CSystemControl(supervisor, setup.With(kView_Target | kView_Bullseye | kView_TabStop), font)
{
}

void CChoiceControl::CreateNativeList(WindowCategory category, DWORD style, bool customItems, int32_t maxItems)
{
    // More rows than any screen shows would only overflow the height.
    const int32_t rows = maxItems < 1 ? kDefaultMaxItems : std::min<int32_t>(maxItems, UINT8_MAX);
    // CBS_HASSTRINGS has the box keep the text of rows that we draw. Without it, CB_INSERTSTRING
    // would store the text's pointer as item data.
    if (customItems)
        style |= CBS_OWNERDRAWFIXED | CBS_HASSTRINGS;
    // The height of a combo box's window includes its open list, hence the extra height: 32 rows
    // of 20 make 640.
    CreateNativeWindow({.className = WC_COMBOBOXW,
                        .code = GetWindowKindCode(category),
                        .style = style | WS_BORDER | WS_VSCROLL,
                        .extendedStyle = WS_EX_NOPARENTNOTIFY | WS_EX_CLIENTEDGE,
                        .extraHeight = rows * GetRowHeight()});
    // With the extended interface, the Down key opens a closed list instead of moving its
    // selection.
    SendNative(CB_SETEXTENDEDUI, TRUE);
    // The themed list goes by this count, and the classic one by the window's height.
    SendNative(CB_SETMINVISIBLE, rows);
    // Rows that we draw would otherwise be as high as the system's font.
    if (customItems)
        SendNative(CB_SETITEMHEIGHT, 0, GetRowHeight());
    FitFieldToFrame();
}

// A control 26 high gives rows of 20. One too low for its frame still gets 1, so the height is
// never zero or negative.
int32_t CChoiceControl::GetRowHeight() const
{
    return std::max(GetNativeRect().Height() - kChromeSize.y, 1);
}

void CChoiceControl::FitFieldToFrame()
{
    SendNative(CB_SETITEMHEIGHT, kSelectionField, GetRowHeight());
}

// Works from the record and the window's port, as there is no control yet. With no pad attributes,
// a line height of 16 and a padding of 8, the size is 54 by 24.
void CChoiceControl::SetDefaultChoiceSize(CContext& context, UlaLayoutRecord& record, int32_t padding)
{
    const FontMetrics font = context.GetWindowPort().GetFontMetricsWithFont(ReadControlFontAttribute(record));
    SetDefaultSize(record, {kDefaultWidth + ReadPadWidthAttribute(record, 0),
                            font.LineHeight() + padding + ReadPadHeightAttribute(record, 0)});
}

CPoint CChoiceControl::MeasureFor(const CString& text, int32_t padding) const
{
    // Without a context no text is measured: the width is the chrome's alone and the height is 0.
    if (!GetContext())
        return {kChromeSize.x, 0};
    CSystemPort& port = GetPort();
    return {kChromeSize.x + port.MeasureTextWidthWithFont(text, GetControlFont()),
            port.GetFontMetricsWithFont(GetControlFont()).LineHeight() + padding};
}

void CChoiceControl::SetSelectedIndex(uint32_t index, bool now)
{
    // Too high an index is lowered rather than refused: with 5 items, 9 selects the fifth. 0
    // selects none.
    index = std::min(index, CountItems());
    // An unchanged index touches neither the native list nor the screen.
    if (std::exchange(mSelection, index) == index)
        return;
    SelectNatively(index);
    DrawExposedNow(now);
}

// The items

uint32_t CChoiceControl::IndexOfItem(const CRadioPopupItem* item) const
{
    // Compares addresses, not texts. Null is never found, since InsertItem refuses it, and gives
    // 0.
    const auto found = std::ranges::find(mItems, item, &std::unique_ptr<CRadioPopupItem>::get);
    return found == mItems.end() ? 0 : static_cast<uint32_t>(found - mItems.begin()) + 1;
}

CRadioPopupItem* CChoiceControl::GetItemAtIndex(uint32_t offset) const
{
    return offset < mItems.size() ? mItems[offset].get() : nullptr;
}

bool CChoiceControl::IsItemEnabled(uint32_t index) const
{
    const CRadioPopupItem* item = GetItem(index);
    return item && item->IsEnabled();
}

bool CChoiceControl::IsItemSeparator(uint32_t index) const
{
    const CRadioPopupItem* item = GetItem(index);
    return item && item->IsSeparator();
}

CString CChoiceControl::GetItemText(uint32_t index) const
{
    const CRadioPopupItem* item = GetItem(index);
    return item ? item->GetText() : CString();
}

uint64_t CChoiceControl::GetItemData(uint32_t index) const
{
    const CRadioPopupItem* item = GetItem(index);
    return item ? item->GetData() : 0;
}

void CChoiceControl::SetItemText(uint32_t index, const CString& text, bool now)
{
    if (CRadioPopupItem* item = GetItem(index))
        item->SetText(text, now);
}

void CChoiceControl::SetItemEnabled(uint32_t index, bool enabled, bool now)
{
    if (CRadioPopupItem* item = GetItem(index))
        item->SetEnabled(enabled, now);
}

void CChoiceControl::SetItemData(uint32_t index, uint64_t data)
{
    if (CRadioPopupItem* item = GetItem(index))
        item->SetData(data);
}

std::optional<uint32_t> CChoiceControl::FindSelectable(uint32_t index, bool backwards) const
{
    // The start is brought into range first, so 0 starts at 1. Both directions end where GetItem
    // gives null: at 0 or past the last item. With 5 items of which 4 and 5 are disabled, a search
    // from 4 finds nothing forwards and 3 backwards. In an empty list the start becomes 0 and the
    // loop never runs.
    for (index = std::min(std::max(index, 1u), CountItems()); GetItem(index); backwards ? --index : ++index) {
        if (IsItemSelectable(index))
            return index;
    }
    return std::nullopt;
}

// Adding and removing

void CChoiceControl::InsertItem(std::unique_ptr<CRadioPopupItem> item, uint32_t position, bool refresh, bool now)
{
    if (!item)
        return;
    // One past the last item is allowed, and appends.
    position = std::clamp(position, 1u, CountItems() + 1);
    // The native entry comes first: if it throws, mItems and mSelection are still unchanged.
    InsertNativeEntry(position, *item);
    item->mOwner = this;
    mItems.insert(mItems.begin() + (position - 1), std::move(item));
    // With item 3 selected, inserting at 3 moves the selection to 4, and inserting at 4 leaves it.
    // A selection of 0 stays 0, as positions start at 1.
    if (mSelection >= position)
        ++mSelection;
    if (refresh)
        RefreshSelection(now);
}

void CChoiceControl::AppendItem(std::unique_ptr<CRadioPopupItem> item, bool refresh, bool now)
{
    InsertItem(std::move(item), CountItems() + 1, refresh, now);
}

void CChoiceControl::PrependItem(std::unique_ptr<CRadioPopupItem> item, bool refresh, bool now)
{
    InsertItem(std::move(item), 1, refresh, now);
}

CRadioPopupItem& CChoiceControl::InsertTextItem(const CString& text, uint32_t position, bool refresh, bool now)
{
    auto item = std::make_unique<CRadioPopupItem>(text);
    // Taken before the pointer is moved away. The move does not relocate the item, so the
    // reference holds for as long as the list keeps the item.
    CRadioPopupItem& inserted = *item;
    InsertItem(std::move(item), position, refresh, now);
    return inserted;
}

CRadioPopupItem& CChoiceControl::AppendTextItem(const CString& text, bool refresh, bool now)
{
    return InsertTextItem(text, CountItems() + 1, refresh, now);
}

void CChoiceControl::InsertSeparator(uint32_t position, bool refresh, bool now)
{
    InsertItem(CRadioPopupItem::MakeSeparator(), position, refresh, now);
}

void CChoiceControl::RemoveItem(uint32_t position, bool refresh, bool now)
{
    if (mItems.empty())
        return;
    position = std::clamp(position, 1u, CountItems());
    mItems.erase(mItems.begin() + (position - 1));
    // Removing the selected item 3 selects 2; removing a selected item 1 leaves 0, no selection.
    if (mSelection >= position)
        --mSelection;
    SendNative(CB_DELETESTRING, position - 1);
    if (refresh)
        RefreshSelection(now);
}

void CChoiceControl::RemoveAllItems(bool refresh, bool now)
{
    mItems.clear();
    mSelection = 0;
    SendNative(CB_RESETCONTENT);
    if (refresh)
        RefreshSelection(now);
}

// Changes to the native entries can lose the native selection, so it is set again from mSelection,
// which is the one that counts.
void CChoiceControl::RefreshSelection(bool now)
{
    RevertNativeSelection();
    DrawExposedNow(now);
}

void CChoiceControl::RefreshItem(uint32_t index, bool now)
{
    const CRadioPopupItem* item = GetItem(index);
    if (!item)
        return;
    // A native entry cannot change its text.
    if (!item->IsSeparator()) {
        // The entry is deleted and put back at the same place, so the numbering of both lists
        // still agrees. mItems and mSelection are not touched.
        SendNative(CB_DELETESTRING, index - 1);
        InsertNativeEntry(index, *item);
    }
    if (index == mSelection)
        RefreshSelection(now);
}

void CChoiceControl::InsertNativeEntry(uint32_t position, const CRadioPopupItem& item)
{
    const std::wstring text = item.GetText().ToStdWString();
    // The box copies the string during the call, so the local text may go afterwards.
    const LRESULT result = SendNative(CB_INSERTSTRING, position - 1, reinterpret_cast<LPARAM>(text.c_str()));
    if (result == CB_ERR || result == CB_ERRSPACE)
        throw CSystemError(CSystemError::kOutOfMemory);
    // The address stays good while the item is in the list: mItems holds pointers, so its growth
    // moves no item.
    SendNative(CB_SETITEMDATA, position - 1, reinterpret_cast<LPARAM>(&item));
}

} // namespace Orvalo
