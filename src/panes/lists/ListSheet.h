// An outline: a sheet of rows, one a line, whose nodes open and close and make their children when first opened.
// One row at a time is selected. A click selects, a double click opens or closes a node, Up and Down walk the lines,
// Ctrl+Right and Ctrl+Left open and close the selected node, and a context click opens the row's menu.
//
//     class CFolderSheet : public CListSheet {
//         using CListSheet::CListSheet;
//         void FillRoot(CListSheetRoot& root) override { root.AppendChild(std::make_unique<CFolderRow>(volume), false);
//         }
//     };
//
// The rows are the application's (see ListSheetRow.h). A change of the selection sends no message: a subclass hears
// of it in `OnSelectionChanged`. Where an operation takes `now`, false only invalidates. The bodies are in
// ListSheet.cpp (rows, layout, drawing and selection) and ListSheetInput.cpp (the mouse and the keys).
#pragma once

#include "panes/lists/ListSheetRow.h"

namespace Orvalo {

// The row under a point, and the point relative to the left of the image and the top of the row.
struct RowHit {
    CListSheetSlot* row;
    CPoint point;
};

struct RowShowing {
    bool scroll = false;
    bool select = false;
    bool expand = false; // the row itself, when it is a node
    bool updateNow = false;
};

class CListSheet : public CItemSheet {
public:
    CListSheet(CView& supervisor, const PaneSetup& setup);
    CListSheet(CView& supervisor, const UlaLayoutRecord& record);
    ~CListSheet() override;

    // Made on first use; opened when the window is prepared.
    CListSheetRoot& GetRoot();

    // Clears every pointer the sheet holds into the row and the rows below it. A node calls it before it deletes them.
    void ForgetRow(const CListSheetSlot& row);

    // The image follows the rows' sizes once `UpdateLayout` is called after they have changed.
    void InvalidateLayout() { mLayoutValid = false; }
    void UpdateLayout(bool now = false);

    void LoadRow(CListSheetNode& node, bool now = false);
    // Clears the selection first when it lies below the node.
    void ReloadNode(CListSheetNode& node, bool now = false);
    // Also scrolls the node with its open children into view.
    void SetNodeExpanded(CListSheetNode& node, bool expand, bool now = false);
    void SetChildrenExpanded(CListSheetNode& node, bool expand, bool now = false);

    CListSheetSlot* GetSelectedRow() const { return mSelectedRow; }
    // Answers whether the selection changed.
    bool SetSelectedRow(CListSheetSlot* row, bool now = false);
    bool ClearSelection(bool now = false) { return SetSelectedRow(nullptr, now); }

    // An exact scroll goes no further than it must; the other kind brings a hidden row to the middle.
    void ScrollToRow(CListSheetSlot& row, bool exact = false);
    void ScrollToRowFull(CListSheetSlot& row, bool exact = false);
    void ShowRow(CListSheetSlot& row, RowShowing showing);

    CListSheetSlot* GetHoverRow() const { return mHoverRow; }
    int32_t GetHoverPart() const { return mHoverPart; }
    // The row whose context menu is open.
    CListSheetSlot* GetContextRow() const { return mContextRow; }
    std::optional<RowHit> FindRowAt(CPoint point);

    // Drawing
    void InvalidateRow(CListSheetSlot& row, bool now = false);
    void InvalidateRowAndChildren(CListSheetSlot& row, bool now = false);
    virtual void EraseRowRect(CSystemPort& port, const CRect& rect) const;
    void DrawContent(const CDrawRequest& request) override;

    // What a row leaves to the sheet
    virtual ContextMenuOffer GetRowContextMenu(CListSheetSlot&, KeyModifiers) { return {GetContextMenu()}; }
    virtual MenuAnchor GetPopupPosition(CPoint point) { return {point + kContextMenuOffset}; }
    virtual void AdjustRowCursor(const InputEvent& event, CListSheetSlot&) { CItemSheet::AdjustCursor(event); }
    virtual void AdjustRowContextCursor(const InputEvent& event, CListSheetSlot& row);
    virtual void ClickRow(const MouseEvent& event, CListSheetSlot& row, CPoint point);
    virtual void ContextClickRow(const MouseEvent& event, CListSheetSlot& row, CPoint point);
    virtual bool MultiClickRow(const MouseEvent& event, CListSheetSlot& row, uint32_t count, CPoint point);

    // The keys and the home position scroll only up and down.
    CPoint GetScrollMaximum() const override { return {GetScrollX(), GetScrollRangeY()}; }

    // The mouse
    void OnMouseExit() override { SetHoverRow(nullptr); }
    void AdjustCursor(const InputEvent& event) override;
    void AdjustContextMenuCursor(const InputEvent& event) override;
    void OnPrimaryDown(const MouseEvent& event) override;
    void OnContextDown(const MouseEvent& event) override;
    bool OnPrimaryMultiClick(const MouseEvent& event, uint32_t count) override;

protected:
    virtual std::unique_ptr<CListSheetRoot> CreateRoot() { return std::make_unique<CListSheetRoot>(*this); }
    // Makes the top-level rows, with `root.AppendChild(..., false)`.
    virtual void FillRoot(CListSheetRoot&) {}
    virtual void OnSelectionChanged(bool /*now*/) {}

    virtual void DrawEmptyArea(CSystemPort& port, const CRegion& region) const;

    virtual void ClickOutside(const MouseEvent& event);
    virtual void ContextClickOutside(const MouseEvent& event);
    void PopUpContextMenu(const MouseEvent& event, CMenu& menu, CListSheetSlot* row);
    void SetHoverRow(CListSheetSlot* row, int32_t part = 0, bool now = true);

    // Up, Down, Ctrl+Right and Ctrl+Left.
    virtual bool DoListKey(const CKeyboardMessage& message);

    void TrackHover(CPoint point) override;
    bool OfferToItems(const ItemHandler& handler) override;
    bool DoSheetKey(const CKeyboardMessage& message) override;
    void OnPrepare() override;

private:
    friend class CListSheetRoot;

    void InvalidateSelectionOf(CListSheetSlot& row, bool now);
    CListSheetSlot* GetFirstRow();
    CListSheetSlot* GetLastShownRow();
    void StepSelection(CListSheetSlot* row);

    std::unique_ptr<CListSheetRoot> mRoot;
    bool mLayoutValid = false;
    CListSheetSlot* mSelectedRow = nullptr;
    CListSheetSlot* mHoverRow = nullptr;
    int32_t mHoverPart = 0;
    CListSheetSlot* mContextRow = nullptr;
    CListSheetSlot* mPressedRow = nullptr; // a double click must stay on it
};

} // namespace Orvalo
