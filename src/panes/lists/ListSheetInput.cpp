// The mouse and the keys on a tree list sheet.
#include "panes/lists/ListSheet.h"

#include "runtime/input/KeyboardMessage.h"

namespace Orvalo {

// Only y decides which row is hit. HitTestChildren is given the image's top and replaces it with
// the top of the row found. With the image at -40 and closed rows 20 high, y 25 hits the fourth
// row, whose top is 20, and the answer's y is 5.
std::optional<RowHit> CListSheet::FindRowAt(CPoint point)
{
    CListSheetRoot& root = GetRoot();
    if (!root.IsExpanded())
        return {};
    int32_t top = GetImage().top;
    CListSheetSlot* row = root.HitTestChildren(point, top);
    if (!row)
        return {};
    return RowHit{row, {point.x - GetImage().left, point.y - top}};
}

// Hovering

void CListSheet::TrackHover(CPoint point)
{
    // A row whose HitTestPart answers nothing at this point does not count as hovered, and the old
    // hover is cleared.
    if (const auto hit = FindRowAt(point); hit && IsLive()) {
        if (const auto part = hit->row->HitTestPart(hit->point))
            return SetHoverRow(hit->row, *part);
    }
    SetHoverRow(nullptr);
}

void CListSheet::SetHoverRow(CListSheetSlot* row, int32_t part, bool now)
{
    if (row == mHoverRow && part == mHoverPart)
        return;
    // Row and part are both in place before anything is invalidated, because with `now` the
    // drawing must already find the new state. When only the part changes, the row is invalidated
    // once.
    mHoverPart = part;
    CListSheetSlot* left = std::exchange(mHoverRow, row);
    if (left && left != row)
        InvalidateRow(*left, now);
    if (row)
        InvalidateRow(*row, now);
}

// Cursors

void CListSheet::AdjustCursor(const InputEvent& event)
{
    if (const auto hit = FindRowAt(event.point))
        hit->row->AdjustCursor(event);
    else
        AdjustCursorOutside(event);
}

void CListSheet::AdjustContextMenuCursor(const InputEvent& event)
{
    if (const auto hit = FindRowAt(event.point))
        hit->row->AdjustContextCursor(event);
    else
        AdjustContextCursorOutside(event);
}

void CListSheet::AdjustRowContextCursor(const InputEvent& event, CListSheetSlot& row)
{
    // Without a menu, ContextClickRow treats the click as a primary one, so the cursor for that is
    // shown.
    if (row.GetContextMenu(event.modifiers).menu)
        CItemSheet::AdjustContextMenuCursor(event);
    else
        row.AdjustCursor(event);
}

// Clicks

void CListSheet::OnPrimaryDown(const MouseEvent& event)
{
    // Taken out before any return, so that a press outside the rows also ends a pending double
    // click.
    const CListSheetSlot* lastPressed = std::exchange(mPressedRow, nullptr);
    if (!IsLive())
        return;
    const auto hit = FindRowAt(event.point);
    if (!hit)
        return ClickOutside(event);

    // Stored before the row handles the click: if that removes the row, ForgetRow clears this
    // pointer.
    mPressedRow = hit->row;
    if (mPressedRow != lastPressed)
        RememberClick(event);
    hit->row->Click(event, hit->point);
}

void CListSheet::ClickRow(const MouseEvent&, CListSheetSlot& row, CPoint)
{
    SetSelectedRow(&row, true);
}

void CListSheet::ClickOutside(const MouseEvent&)
{
    ClearSelection(true);
}

bool CListSheet::OnPrimaryMultiClick(const MouseEvent& event, uint32_t count)
{
    const CListSheetSlot* lastPressed = std::exchange(mPressedRow, nullptr);
    const auto hit = FindRowAt(event.point);
    if (!hit || !IsLive())
        return false;

    mPressedRow = hit->row;
    // When the second click lands on another row than the first, it counts as a first click there:
    // the row becomes the pressed one and the count starts again.
    if (mPressedRow != lastPressed) {
        ResetClickCount();
        return false;
    }
    return hit->row->MultiClick(event, count, hit->point);
}

bool CListSheet::MultiClickRow(const MouseEvent&, CListSheetSlot& row, uint32_t count, CPoint)
{
    CListSheetNode* node = row.AsNode();
    // A row that is no node has nothing to open, and answers that the click was not used.
    if (count < 2 || !node)
        return false;
    SetNodeExpanded(*node, !node->IsExpanded(), true);
    return true;
}

// Context menus

void CListSheet::OnContextDown(const MouseEvent& event)
{
    // A context click between two primary clicks keeps them from making a double click.
    mPressedRow = nullptr;
    if (!IsLive())
        return;
    if (const auto hit = FindRowAt(event.point))
        hit->row->ContextClick(event, hit->point);
    else
        ContextClickOutside(event);
}

void CListSheet::ContextClickRow(const MouseEvent& event, CListSheetSlot& row, CPoint point)
{
    const ContextMenuOffer offer = row.GetContextMenu(event.modifiers);
    if (!offer.menu)
        return row.Click(event, point);

    // Selecting runs the subclass's OnSelectionChanged, which may do away with the sheet or the
    // menu. Both references are therefore tested before the menu is opened.
    const ViewRef self(this);
    const ViewRef menu(offer.menu);
    if (offer.selectFirst)
        SetSelectedRow(&row, true);
    if (self && menu)
        PopUpContextMenu(event, *menu, &row);
}

void CListSheet::ContextClickOutside(const MouseEvent& event)
{
    if (CMenu* menu = GetContextMenuOutside(event))
        PopUpContextMenu(event, *menu, nullptr);
    else
        ClickOutside(event);
}

void CListSheet::PopUpContextMenu(const MouseEvent& event, CMenu& menu, CListSheetSlot* row)
{
    // A row may choose the menu's place itself; a click outside the rows leaves it to the sheet.
    const MenuAnchor anchor = row ? row->GetPopupPosition(event.point) : GetPopupPosition(event.point);
    OpenMenu(*this, event, menu, anchor, this, [&](bool open) {
        // A command of the menu may have removed the row, and with it the sheet's pointer to it.
        if (open)
            mContextRow = row;
        // On closing, the member is emptied before the row is invalidated, so the row is drawn
        // without its menu state. A menu opened outside the rows has no row to draw.
        if (CListSheetSlot* shown = open ? mContextRow : std::exchange(mContextRow, nullptr))
            InvalidateRow(*shown, true);
    });
}

bool CListSheet::OfferToItems(const ItemHandler& handler)
{
    // The row with the open menu comes first, so that a command reaches it even while another row
    // is selected. A row that is both is asked only once.
    if (mContextRow && handler(*mContextRow))
        return true;
    return mSelectedRow && mSelectedRow != mContextRow && handler(*mSelectedRow);
}

// Keys

bool CListSheet::DoSheetKey(const CKeyboardMessage& message)
{
    return DoListKey(message) || CItemSheet::DoSheetKey(message);
}

bool CListSheet::DoListKey(const CKeyboardMessage& message)
{
    // The key counts as used even at the end of the tree, where the selection stays as it is.
    // Without a selection, Down starts at the first row and Up at the last one shown.
    if (message.IsKeyDown(kKey_Down)) {
        StepSelection(mSelectedRow ? mSelectedRow->GetNextRow(true, true) : GetFirstRow());
        return true;
    }
    if (message.IsKeyDown(kKey_Up)) {
        StepSelection(mSelectedRow ? mSelectedRow->GetPreviousRow(true, true) : GetLastShownRow());
        return true;
    }

    const bool opening = message.IsKeyWithModifiers(kKey_Right, KeyModifiers::kCommand, false);
    if (!opening && !message.IsKeyWithModifiers(kKey_Left, KeyModifiers::kCommand, false))
        return false;
    CListSheetNode* node = mSelectedRow ? mSelectedRow->AsNode() : nullptr;
    if (node && node->IsExpanded() != opening) {
        // HasChildren tells the truth only after loading, and a node that turns out empty is not
        // opened.
        if (opening)
            node->LoadChildren();
        if (!opening || node->HasChildren())
            SetNodeExpanded(*node, opening, false);
    }
    return true;
}

void CListSheet::StepSelection(CListSheetSlot* row)
{
    // Down from the last row gives null, and Up from the first gives the root, which has no line
    // to select.
    if (row && !row->AsRoot())
        ShowRow(*row, {.scroll = true, .select = true});
}

CListSheetSlot* CListSheet::GetFirstRow()
{
    CListSheetRoot& root = GetRoot();
    root.LoadChildren();
    return root.HasChildren() ? &root.GetChild(0) : nullptr;
}

CListSheetSlot* CListSheet::GetLastShownRow()
{
    CListSheetRoot& root = GetRoot();
    root.LoadChildren();
    if (!root.HasChildren())
        return nullptr;
    CListSheetSlot* row = &root.GetChild(root.GetChildCount() - 1);
    // Follows the last child for as long as it is an open node. If the last top-level row is open
    // and holds three closed rows, the third of them is the answer.
    for (CListSheetNode* node = row->AsNode(); node && node->IsExpanded() && node->HasChildren(); node = row->AsNode())
        row = &node->GetChild(node->GetChildCount() - 1);
    return row;
}

} // namespace Orvalo
