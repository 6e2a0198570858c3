// A sheet of equal cells, in a grid or in a single row or column. Cells are numbered from 0, row by row. A subclass may
// put an item behind each, and only a cell with an item can be selected.
//
// The user's changes to the selection are reported as a plain `CValueMessage`; the receiver asks the sheet what is
// selected. Preparing the window rebuilds the cells, so fill the sheet afterwards, or in `GetInitialCellCount`.
//
// Where an operation takes `now`, false only invalidates. The bodies are in CellSheet.cpp (items, layout and drawing),
// CellSheetGeometry.cpp, CellSheetSelection.cpp (with the keys) and CellSheetMouse.cpp.
#pragma once

#include "layout/options/PaneOptions.h"
#include "panes/lists/CellSheetItem.h"

namespace Orvalo {

struct CellLayout {
    int32_t count = 0;
    CPoint cellSize{};
    CPoint spacing{};
    CInsets frameSize{}; // the margins around the cells
    CellSheetOptions options{};

    friend bool operator==(const CellLayout&, const CellLayout&) = default;
};

struct SelectionRange {
    int32_t first;
    int32_t last;
    int32_t count;
};

struct SelectionMode {
    bool extend = false;
    bool toggle = false;
};

// One entry a cell. Cells beyond its end count as not selected.
using SelectionMask = std::vector<bool>;

class CCellSheet : public CItemSheet {
public:
    static constexpr int32_t kNoCell = -1;

    CCellSheet(CView& supervisor, const PaneSetup& setup, const CellLayout& layout);
    CCellSheet(CView& supervisor, const UlaLayoutRecord& record);
    ~CCellSheet() override { DeleteAllItems(); }

    // Cells and items

    int32_t GetCellCount() const { return mLayout.count; }
    bool IsCell(int32_t index) const { return index >= 0 && index < GetCellCount(); }
    CCellSheetItem* GetItem(int32_t index) const;
    // `kNoCell` when it is not in the sheet.
    int32_t IndexOfItem(const CCellSheetItem* item) const;

    const CellLayout& GetCellLayout() const { return mLayout; }
    bool HasCellOption(CellSheetOption option) const { return mLayout.options.Has(option); }
    // Negative values count as 0. Without `force`, a layout that is already in place changes nothing.
    void SetCellLayout(const CellLayout& layout, bool redraw = true, bool now = false, bool force = false);
    void SetCellSize(CPoint size, bool redraw = true);
    // The cells before `firstChanged` stay as they are, so there is no redrawing when only those are in view.
    void SetCellCount(int32_t count, int32_t firstChanged = 0, bool now = false);
    // Neither reports the loss of the selection.
    void RemoveAllCells(bool now = false);
    virtual void RebuildCells(bool now = false);
    void InvalidateItemSizes();

    // Geometry. A position is a column and a row.

    CPoint GetGrid() const { return mGrid; }
    bool IsGridValid() const;
    // The nominal size, stretched where the layout fills the frame.
    CPoint GetCellSize() const;
    CRect GetBounds() const { return GetImage(); }
    CRect GetContentRect() const;
    CRect GetCellRect(CPoint position) const;
    CRect GetCellRect(int32_t index) const { return GetCellRect(GetCellPosition(index)); }
    CRect GetCellFrame(CPoint position) const;
    CPoint GetCellPosition(int32_t index) const;
    int32_t GetCellIndex(CPoint position) const { return mGrid.x * position.y + position.x; }
    // The positions whose frames meet the rectangle, as a rectangle of columns and rows; empty when none does.
    CRect GetCellsInRect(const CRect& rect) const;
    std::optional<int32_t> FindCellAtPoint(CPoint point) const;

    ScrollSteps GetScrollSteps() const override;
    CPoint GetScrollMaximum() const override;
    // An exact scroll goes no further than it must; the other kind brings a hidden cell to the middle.
    void ScrollToCell(int32_t index, bool exact = false);

    // The selection. A change is reported in the given phase, unless that is `kPhase_None`.

    bool HasSelection() const { return GetSelectionRange().has_value(); }
    std::optional<SelectionRange> GetSelectionRange() const;
    SelectionMask GetSelectionMask() const;
    // Answers whether anything changed.
    bool ApplySelectionMask(const SelectionMask& mask, EValuePhase phase = kPhase_None, bool now = false);
    void DeselectAll(EValuePhase phase = kPhase_None, bool now = false);
    void SelectAll(EValuePhase phase = kPhase_None, bool now = false);
    void SelectCell(int32_t index, SelectionMode mode = {}, EValuePhase phase = kPhase_None, bool now = false);

    // What the keys do. These report the change, and reveal the cell.
    void MoveRight(bool extend) { MoveSelection(CAxis::Horizontal(), 1, extend); }
    void MoveLeft(bool extend) { MoveSelection(CAxis::Horizontal(), -1, extend); }
    void MoveDown(bool extend) { MoveSelection(CAxis::Vertical(), 1, extend); }
    void MoveUp(bool extend) { MoveSelection(CAxis::Vertical(), -1, extend); }
    void SelectFirst() { MoveTo(0); }
    void SelectLast() { MoveTo(GetCellCount() - 1); }

    // Drawing

    void InvalidateCell(int32_t index, bool now = false);
    void DrawContent(const CDrawRequest& request) override;
    virtual void FrameCellRect(CSystemPort& port, const CRect& rect) const;
    virtual void EraseCellRect(CSystemPort& port, const CRect& rect) const;

    // The mouse

    int32_t GetHoverCell() const { return mHoverCell; }
    int32_t GetHoverPart() const { return mHoverPart; }
    // The cell whose context menu is open.
    int32_t GetContextCell() const { return mContextCell; }

    void OnMouseExit() override { SetHoverCell(kNoCell); }
    void AdjustCursor(const InputEvent& event) override;
    void AdjustContextMenuCursor(const InputEvent& event) override;
    void OnPrimaryDown(const MouseEvent& event) override;
    void OnContextDown(const MouseEvent& event) override;
    bool OnPrimaryMultiClick(const MouseEvent& event, uint32_t count) override;

protected:
    // These leave the cell count to the caller.
    int32_t CountItems() const { return static_cast<int32_t>(mItems.size()); }
    void InsertItemAt(int32_t index, std::unique_ptr<CCellSheetItem> item);
    void DeleteItemAt(int32_t index);
    void DeleteAllItems();

    // Called with no items in the sheet; it may insert them.
    virtual int32_t GetInitialCellCount() { return 0; }
    // Only the item's address is of any use by then.
    virtual void OnItemDestroyed(const CCellSheetItem&) {}
    // An anchored layout returns to the top-left corner; any other keeps the scroll position.
    void Relayout(bool anchored, bool redraw, bool now);
    void ForgetMouseCells();

    virtual void DrawCellDefault(CSystemPort& port, const CellPlace& cell, CellRegions& regions);
    virtual void FillGapRegion(CSystemPort& port, const CRegion& region) const;
    virtual void FillExtraRegion(CSystemPort& port, const CRegion& region) const;
    virtual void DrawEmptyArea(CSystemPort& port, const CRegion& region) const;

    virtual void NotifySelectionChanged(EValuePhase phase);

    // The mouse on a cell that has no item, or whose item leaves it to the sheet.
    virtual std::optional<int32_t> HitTestCellPart(const CellHit&) { return 0; }
    virtual ContextMenuOffer GetCellContextMenu(const CellHit&, KeyModifiers) { return {GetContextMenu()}; }
    virtual void AdjustCellCursor(const InputEvent& event, const CellHit&) { CSheet::AdjustCursor(event); }
    virtual void AdjustCellContextCursor(const InputEvent& event, const CellHit& hit);
    virtual void ClickCell(const MouseEvent& event, const CellHit& hit);
    virtual void ContextClickCell(const MouseEvent& event, const CellHit& hit);
    virtual bool MultiClickCell(const MouseEvent&, uint32_t /*count*/, const CellHit&) { return false; }

    virtual void ClickOutside(const MouseEvent& event);
    virtual void ContextClickOutside(const MouseEvent& event);
    void PopUpContextMenu(const MouseEvent& event, CMenu& menu, int32_t index);
    void SetHoverCell(int32_t index, int32_t part = 0, bool now = true);

    void TrackHover(CPoint point) override;
    bool OfferToItems(const ItemHandler& handler) override;
    bool DoSheetKey(const CKeyboardMessage& message) override;
    void OnPrepare() override;
    void FrameChanged(const EdgeDeltas& deltas) override;

private:
    friend class CCellSheetItem;

    void ClearCells();
    void DrawCell(CSystemPort& port, CPoint position, CellRegions& regions);

    // The direction in which the sheet grows with more cells.
    CAxis GetFlowAxis() const;
    bool IsVariableAlong(CAxis axis) const;
    CPoint GetAvailableSize() const;
    CPoint GetCellOrigin() const;
    CPoint ComputeGrid() const;
    CRect ComputeImageSize() const;

    // A lane is a column, or on the vertical axis a row. Offsets count from the first cell.
    int32_t GetLaneLength(CAxis axis, int32_t lane) const;
    int32_t GetLaneOffset(CAxis axis, int32_t lane) const;
    // The lane that holds the offset, or is followed by the gap that does; else the nearest.
    int32_t GetLaneAt(CAxis axis, int32_t offset) const;
    // All the cells with their spacing.
    CRect GetGridFrame() const;

    SelectionMask ToggleCell(int32_t index);
    SelectionMask ExtendSelectionTo(int32_t index, const SelectionRange& selected, bool toggle);
    void MoveSelection(CAxis axis, int32_t direction, bool extend);
    void MoveTo(int32_t index, bool extend = false);
    bool DoNavigationKey(const CKeyboardMessage& message);

    std::optional<CellHit> HitTest(CPoint point) const;
    ContextMenuOffer AskContextMenu(const CellHit& hit, KeyModifiers modifiers);
    void DispatchCursor(const InputEvent& event, const CellHit& hit);
    void DispatchClick(const MouseEvent& event, const CellHit& hit);

    CellLayout mLayout;
    CPoint mGrid;
    std::vector<std::unique_ptr<CCellSheetItem>> mItems;
    int32_t mAnchor = kNoCell; // where a range that is added to the selection starts
    int32_t mHoverCell = kNoCell;
    int32_t mHoverPart = 0;
    int32_t mContextCell = kNoCell;
    int32_t mPressedCell = kNoCell; // a double click must stay on it
};

} // namespace Orvalo
