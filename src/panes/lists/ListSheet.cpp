/*
 * Keeps a sheet's image, selection and redrawing in step with a tree of rows. A change in the tree
 * clears the layout's valid flag; UpdateLayout then measures the tree, resizes the image and
 * draws, so it has to follow such changes. The selected, hover, context and pressed rows are plain
 * pointers into the tree that the root owns, and ForgetRow clears them before a node deletes a
 * row. Drawing walks the tree from the top of the image and fills what the rows leave over.
 */
#include "panes/lists/ListSheet.h"

namespace Orvalo {

CListSheet::CListSheet(CView& supervisor, const PaneSetup& setup) : CItemSheet(supervisor, setup) {}

CListSheet::CListSheet(CView& supervisor, const UlaLayoutRecord& record)
    : CListSheet(supervisor, ReadSheetSetup(supervisor, record))
{
}

CListSheet::~CListSheet()
{
    // The pointers go first, so that none refers to a row while the tree is being deleted.
    mSelectedRow = mHoverRow = mContextRow = mPressedRow = nullptr;
    mRoot.reset();
}

CListSheetRoot& CListSheet::GetRoot()
{
    // Not made in the constructor, where the virtual call would not reach a subclass's CreateRoot.
    if (!mRoot)
        mRoot = CreateRoot();
    return *mRoot;
}

void CListSheet::OnPrepare()
{
    CItemSheet::OnPrepare();
    GetRoot().SetExpanded(true);
    UpdateLayout(false);
}

void CListSheet::ForgetRow(const CListSheetSlot& row)
{
    for (CListSheetSlot** pointer : {&mSelectedRow, &mHoverRow, &mContextRow, &mPressedRow}) {
        // The test climbs from the pointer through its parents, so it must run while the rows
        // still exist. A null pointer never matches.
        if (row.IsOrContains(*pointer))
            *pointer = nullptr;
    }
    if (!mHoverRow)
        mHoverPart = 0;
}

// Layout

void CListSheet::UpdateLayout(bool now)
{
    if (mLayoutValid)
        return;
    const CPoint size = GetRoot().GetChildrenSize();
    // Without height the width counts for nothing either: rows measuring 120 by 0 give an empty
    // image.
    SetImageRect({0, 0, size.y > 0 ? size.x : 0, size.y}, true);
    // Set after measuring, which may load rows and so clear the flag again.
    mLayoutValid = true;
    DrawVisibleNow(now);
}

void CListSheet::LoadRow(CListSheetNode& node, bool now)
{
    if (node.LoadChildren())
        UpdateLayout(now);
}

void CListSheet::ReloadNode(CListSheetNode& node, bool now)
{
    // Reloading deletes the rows below the node, and ForgetRow would drop the selection without a
    // call of OnSelectionChanged. The node itself survives and may stay selected.
    if (mSelectedRow && mSelectedRow != &node && node.IsOrContains(mSelectedRow))
        ClearSelection();
    if (node.ReloadChildren())
        UpdateLayout(now);
}

void CListSheet::SetNodeExpanded(CListSheetNode& node, bool expand, bool now)
{
    if (node.IsExpanded() == expand)
        return;
    node.SetExpanded(expand);
    UpdateLayout(now);
    // The scroll needs the new layout, since the image must already have room for the opened
    // children.
    ScrollToRowFull(node, true);
}

void CListSheet::SetChildrenExpanded(CListSheetNode& node, bool expand, bool now)
{
    node.LoadChildren();
    bool changed = false;
    for (int32_t index = 0; index < node.GetChildCount(); ++index) {
        CListSheetNode* child = node.GetChild(index).AsNode();
        if (!child || child->IsExpanded() == expand)
            continue;
        child->SetExpanded(expand);
        changed = true;
    }
    if (changed)
        UpdateLayout(now);
}

// Selection

bool CListSheet::SetSelectedRow(CListSheetSlot* row, bool now)
{
    if (row == mSelectedRow)
        return false;
    // The pointer changes before either row is told, so code called from here on finds the new
    // selection.
    if (CListSheetSlot* old = std::exchange(mSelectedRow, row)) {
        old->SetSelected(false);
        InvalidateSelectionOf(*old, now);
    }
    if (row) {
        row->SetSelected(true);
        InvalidateSelectionOf(*row, now);
    }
    OnSelectionChanged(now);
    return true;
}

void CListSheet::InvalidateSelectionOf(CListSheetSlot& row, bool now)
{
    // Such a node passes its mark on to its children, so their lines change too.
    const CListSheetNode* node = row.AsNode();
    if (node && node->SelectsChildren())
        InvalidateRowAndChildren(row, now);
    else
        InvalidateRow(row, now);
}

void CListSheet::ScrollToRow(CListSheetSlot& row, bool exact)
{
    if (!row.IsShown())
        return;
    if (const auto rect = row.GetRowRect())
        exact ? RevealRectEx(*rect, true) : RevealRectCentered(*rect);
}

void CListSheet::ScrollToRowFull(CListSheetSlot& row, bool exact)
{
    if (!row.IsShown())
        return;
    if (const auto rect = row.GetFullRect())
        exact ? RevealRectEx(*rect, true) : RevealRectCentered(*rect);
}

void CListSheet::ShowRow(CListSheetSlot& row, RowShowing showing)
{
    if (showing.select)
        SetSelectedRow(&row);

    // Opening and revealing are gathered into one layout, which must precede the scroll to the
    // row's final place.
    bool changed = false;
    if (CListSheetNode* node = row.AsNode(); node && showing.expand && !node->IsExpanded()) {
        node->SetExpanded(true);
        changed = true;
    }
    if (!row.IsShown()) {
        row.RevealInTree();
        changed = true;
    }
    if (changed)
        UpdateLayout();
    if (showing.updateNow && IsVisible())
        UpdateVisible();
    if (showing.scroll)
        ScrollToRow(row);
}

// Drawing

void CListSheet::InvalidateRow(CListSheetSlot& row, bool now)
{
    // A row inside a closed node has no rectangle, and then nothing is drawn.
    if (const auto rect = row.GetRowRect())
        DrawVisibleRegionNow(rect->Intersection(GetLocalFrame()), now);
}

void CListSheet::InvalidateRowAndChildren(CListSheetSlot& row, bool now)
{
    if (const auto rect = row.GetFullRect())
        DrawVisibleRegionNow(rect->Intersection(GetLocalFrame()), now);
}

void CListSheet::EraseRowRect(CSystemPort& port, const CRect& rect) const
{
    port.EraseRectWith(rect, GetBackgroundFill().fill);
}

void CListSheet::DrawEmptyArea(CSystemPort& port, const CRegion& region) const
{
    port.EraseRegionWith(region, GetBackgroundFill().fill);
}

void CListSheet::DrawContent(const CDrawRequest& request)
{
    const CRect bounds = request.GetBounds();
    // Each row takes its rectangle out of the remaining region, and what is left at the end is the
    // empty area.
    RowDrawing drawing{request.port, request.region, bounds.top, bounds.bottom};
    if (CListSheetRoot& root = GetRoot(); root.IsExpanded())
        root.DrawChildren(drawing, GetImage().top, 0);
    if (!drawing.remaining.IsEmpty())
        DrawEmptyArea(request.port, drawing.remaining);
}

} // namespace Orvalo
