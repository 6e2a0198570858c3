#include "panes/lists/ListBox.h"

#include "layout/NamedAttributes.h"

namespace Orvalo {
namespace {

// What a row adds to the height of its text.
constexpr int32_t kRowPadding = 2;

constexpr std::pair<ListBoxOption, CellSheetOption> kCellOptions[] = {
    {kListBox_MultiSelect, kCellSheet_MultiSelect},         {kListBox_ContiguousSelect, kCellSheet_ContiguousSelect},
    {kListBox_TrackSelect, kCellSheet_TrackSelect},         {kListBox_TrackRange, kCellSheet_TrackRange},
    {kListBox_DeselectOutside, kCellSheet_DeselectOutside},
};

CellSheetOptions CellOptionsFor(ListBoxOptions options)
{
    CellSheetOptions cellOptions = kCellSheet_OneDimension;
    for (const auto& [listOption, cellOption] : kCellOptions)
        cellOptions.Set(cellOption, options.Has(listOption));
    return cellOptions;
}

PaneSetup ReadListSetup(const CView& supervisor, const UlaLayoutRecord& record)
{
    return ReadPaneSetup(
        supervisor, record,
        {.options = kView_ContextClick, .binding = kBind_YSizeable | kBind_YScrollable | kBind_LimitTopLeft});
}

} // namespace

CListBox::CListBox(CView& supervisor, const PaneSetup& setup, const CFont& font, ListBoxOptions options)
    : CCellSheet(supervisor, setup, {.options = CellOptionsFor(options)}), mFont(font)
{
    SetCellSize({0, CListBox::GetItemHeight()}, false);
}

CListBox::CListBox(CView& supervisor, const UlaLayoutRecord& record)
    : CListBox(supervisor, ReadListSetup(supervisor, record), ReadControlFontAttribute(record),
               ReadListOptionsAttribute(record))
{
}

int32_t CListBox::GetSelectedPosition() const
{
    const auto selected = GetSelectionRange();
    return selected ? selected->first + 1 : 0;
}

void CListBox::SelectPosition(int32_t position, bool now)
{
    if (GetItem(position))
        SelectCell(position - 1, {}, kPhase_None, now);
    else
        DeselectAll(kPhase_None, now);
}

// Items

void CListBox::AppendItem(std::unique_ptr<CListBoxItem> item, bool update, bool now)
{
    InsertItem(std::move(item), GetItemCount() + 1, update, now);
}

void CListBox::PrependItem(std::unique_ptr<CListBoxItem> item, bool update, bool now)
{
    InsertItem(std::move(item), 1, update, now);
}

void CListBox::InsertItem(std::unique_ptr<CListBoxItem> item, int32_t position, bool update, bool now)
{
    if (!item)
        return;
    InsertItemAt(std::max(position, 1) - 1, std::move(item));
    if (update)
        ItemsChanged(now);
}

void CListBox::RemoveItem(int32_t position, bool update, bool now)
{
    if (GetItemCount() == 0)
        return;
    DeleteItemAt(std::clamp(position, 1, GetItemCount()) - 1);
    if (update)
        ItemsChanged(now);
}

void CListBox::RemoveAllItems(bool update, bool now)
{
    RemoveAllCells();
    if (update)
        ItemsChanged(now);
}

void CListBox::ItemsChanged(bool now)
{
    ForgetMouseCells();
    SetCellCount(GetItemCount());
    ResetCachedWidth();
    UpdateCellWidth();
    DrawVisibleNow(now);
}

void CListBox::RebuildCells(bool now)
{
    CCellSheet::RebuildCells();
    ItemsChanged(now);
}

int32_t CListBox::GetInitialCellCount()
{
    Items items;
    FillItems(items);
    for (auto& item : items)
        AppendItem(std::move(item), false);
    return GetItemCount();
}

// The size of the rows

void CListBox::UpdateCellWidth()
{
    SetCellSize({GetMaxItemWidth(), GetCellLayout().cellSize.y});
}

int32_t CListBox::GetMaxItemWidth()
{
    if (!mCachedWidth)
        mCachedWidth = ComputeMaxItemWidth();
    return *mCachedWidth;
}

int32_t CListBox::ComputeMaxItemWidth() const
{
    int32_t widest = 0;
    for (int32_t index = 0; index < GetItemCount(); ++index)
        widest = std::max(widest, GetItemAt(index)->GetSize().x);
    return widest;
}

int32_t CListBox::GetItemHeight() const
{
    return GetPort().GetFontMetricsWithFont(mFont).LineHeight() + kRowPadding;
}

} // namespace Orvalo
