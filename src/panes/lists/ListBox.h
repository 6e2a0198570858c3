// A list that the framework draws itself: one column of `CListBoxItem`s, whose rows are as high as the font needs and
// as wide as the widest item. Positions count from 1, and 0 stands for none; indexes are the cell sheet's, from 0.
//
//     list.AppendItem(std::make_unique<CListBoxItem>(list, "Wide angle"));
//
// A subclass with rows of another height calls `SetCellSize` in its constructor.
#pragma once

#include "panes/lists/CellSheet.h"
#include "panes/lists/ListBoxItem.h"

namespace Orvalo {

class CListBox : public CCellSheet {
public:
    CListBox(CView& supervisor, const PaneSetup& setup, const CFont& font, ListBoxOptions options = {});
    CListBox(CView& supervisor, const UlaLayoutRecord& record);

    int32_t GetItemCount() const { return CountItems(); }
    CListBoxItem* GetItemAt(int32_t index) const { return static_cast<CListBoxItem*>(CCellSheet::GetItem(index)); }
    CListBoxItem* GetItem(int32_t position) const { return position > 0 ? GetItemAt(position - 1) : nullptr; }
    // Both are 0 for an item that is not in the list.
    int32_t GetItemIndex(const CListBoxItem* item) const { return std::max(IndexOfItem(item), 0); }
    int32_t GetItemPosition(const CListBoxItem* item) const { return IndexOfItem(item) + 1; }

    // Of the first selected item.
    int32_t GetSelectedPosition() const;
    // Sends no message. A position that names no item clears the selection.
    void SelectPosition(int32_t position, bool now = false);

    // A position is brought into range. Whoever passes false for `update` calls `ItemsChanged` when done.
    void AppendItem(std::unique_ptr<CListBoxItem> item, bool update = true, bool now = false);
    void PrependItem(std::unique_ptr<CListBoxItem> item, bool update = true, bool now = false);
    void InsertItem(std::unique_ptr<CListBoxItem> item, int32_t position, bool update = true, bool now = false);
    void RemoveItem(int32_t position, bool update = true, bool now = false);
    void RemoveAllItems(bool update = true, bool now = false);
    void ItemsChanged(bool now = false);

    // Replaces the items by those of `FillItems`.
    void Rebuild(bool now = false) { RebuildCells(now); }
    void RebuildCells(bool now = false) override;

    void UpdateCellWidth();
    void ResetCachedWidth() { mCachedWidth.reset(); }
    int32_t GetMaxItemWidth();
    virtual int32_t GetItemHeight() const;

    CFont GetFont() const override { return mFont; }

protected:
    using Items = std::vector<std::unique_ptr<CListBoxItem>>;

    virtual void FillItems(Items&) {}
    virtual int32_t ComputeMaxItemWidth() const;

    int32_t GetInitialCellCount() override;
    // Nothing in a list reacts to hovering.
    std::optional<int32_t> HitTestCellPart(const CellHit&) override { return {}; }

private:
    // Only list items may get in.
    using CCellSheet::InsertItemAt;

    CFont mFont;
    std::optional<int32_t> mCachedWidth;
};

} // namespace Orvalo
