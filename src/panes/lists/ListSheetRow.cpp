/*
 * Implements the tree behind a list sheet: slots that are single lines, nodes that own children,
 * and the root that ties them to the sheet. Sizes are measured when asked for and cached; a change
 * marks them invalid and passes the mark up through open nodes until the root invalidates the
 * sheet's layout. Positions are not stored: a row's top is the sum of the heights before it, and
 * drawing and hit testing walk down with the same sum. Children are made when first needed, and a
 * node has the sheet forget a row before removing it. By default, clicks, menus and cursors are
 * passed on to the sheet.
 */
#include "panes/lists/ListSheetRow.h"

#include "panes/lists/ListSheet.h"

namespace Orvalo {
namespace {

// Limits a length to what 16 bits hold: -3 becomes 0, and 70000 becomes 65535 instead of wrapping
// round to 4464.
uint16_t ToRowLength(int32_t length)
{
    return static_cast<uint16_t>(std::clamp<int32_t>(length, 0, UINT16_MAX));
}

// A row reaches across the whole sheet whatever the width of its content, so its background covers
// the full line. Top 40 and height 18 span 40 to 58.
CRect RowSpan(CListSheet& sheet, int32_t top, int32_t height)
{
    return {sheet.GetImage().left, top, sheet.GetScrollBounds().right, top + height};
}

} // namespace

// Slots

CListSheet* CListSheetSlot::GetSheet() const
{
    // The question climbs to the root. A row that is not in a sheet's tree gets null, which is why
    // callers test the answer.
    return mParent ? mParent->GetSheet() : nullptr;
}

CListSheetRoot* CListSheetSlot::GetRoot()
{
    return mParent ? mParent->GetRoot() : nullptr;
}

bool CListSheetSlot::IsOrContains(const CListSheetSlot* row) const
{
    // Climbing from the given row costs only its depth, however many rows lie below this one. Null
    // gives false.
    for (; row; row = row->mParent) {
        if (row == this)
            return true;
    }
    return false;
}

CListSheetSlot* CListSheetSlot::GetPreviousRow(bool descend, bool toParent) const
{
    if (!mParent)
        return nullptr;
    const int32_t index = mParent->IndexOfChild(this);
    if (index == 0)
        return toParent ? mParent : nullptr;

    // The line above is the last one inside the sibling before, if that is open. With an open
    // sibling holding closed rows a and b, the answer is b.
    CListSheetSlot* previous = &mParent->GetChild(index - 1);
    while (descend) {
        CListSheetNode* node = previous->AsNode();
        if (!node || !node->IsExpanded() || !node->HasChildren())
            break;
        previous = &node->GetChild(node->GetChildCount() - 1);
    }
    return previous;
}

CListSheetSlot* CListSheetSlot::GetNextRow(bool, bool ascend) const
{
    if (!mParent)
        return nullptr;
    if (const int32_t next = mParent->IndexOfChild(this) + 1; next < mParent->GetChildCount())
        return &mParent->GetChild(next);
    // The parent is asked without descending; otherwise an open parent would answer with its own
    // first child and the walk would go round in circles.
    return ascend ? mParent->GetNextRow(false, true) : nullptr;
}

void CListSheetSlot::InvalidateRowSize()
{
    mRowSizeValid = false;
    // The parent's cached size includes this row, so it is out of date as well.
    if (mParent)
        mParent->InvalidateSubtreeSize();
}

bool CListSheetSlot::EnsureRowSize()
{
    if (mRowSizeValid)
        return false;
    const CPoint size = MeasureContent();
    const uint16_t width = ToRowLength(size.x);
    const uint16_t height = ToRowLength(size.y);
    // The answer is whether the size differs from the old one, not whether it was measured.
    const bool changed = width != mRowWidth || height != mRowHeight;
    mRowWidth = width;
    mRowHeight = height;
    mRowSizeValid = true;
    return changed;
}

CPoint CListSheetSlot::GetRowSize()
{
    EnsureRowSize();
    return {mRowWidth, mRowHeight};
}

CPoint CListSheetSlot::GetFullSize()
{
    return GetRowSize();
}

// Empty for a row without a parent or inside a closed node, and the rectangles built on it are
// then empty too.
std::optional<int32_t> CListSheetSlot::GetRowTop()
{
    return mParent ? mParent->GetChildTop(*this) : std::nullopt;
}

std::optional<CRect> CListSheetSlot::GetRowRect()
{
    CListSheet* sheet = GetSheet();
    const auto top = GetRowTop();
    if (!sheet || !top)
        return {};
    return RowSpan(*sheet, *top, GetRowSize().y);
}

std::optional<CRect> CListSheetSlot::GetFullRect()
{
    CListSheet* sheet = GetSheet();
    const auto top = GetRowTop();
    if (!sheet || !top)
        return {};
    return RowSpan(*sheet, *top, GetFullSize().y);
}

bool CListSheetSlot::IsShown() const
{
    // One closed node anywhere above hides the row, even if its own parent is open.
    return mParent && mParent->IsExpanded() && mParent->IsShown();
}

void CListSheetSlot::RevealInTree()
{
    // Opens the ancestors from the nearest upwards. The layout is left to the caller, as ShowRow
    // does.
    for (CListSheetNode* node = mParent; node; node = node->mParent)
        node->SetExpanded(true);
}

void CListSheetSlot::InvalidateRow(bool now)
{
    if (CListSheet* sheet = GetSheet(); sheet && IsShown())
        sheet->InvalidateRow(*this, now);
}

void CListSheetSlot::Draw(CSystemPort& port, const CRect& rect, int32_t)
{
    if (const CListSheet* sheet = GetSheet())
        sheet->EraseRowRect(port, rect);
}

void CListSheetSlot::DrawRows(RowDrawing& drawing, int32_t y, int32_t depth)
{
    CListSheet* sheet = GetSheet();
    if (!sheet)
        return;
    // The bounds are not tested here, since DrawChildren has already passed over rows outside
    // them. Taking the rectangle out of the remaining region keeps the empty area from being drawn
    // over the row.
    const CRect rect = RowSpan(*sheet, y, GetRowSize().y);
    Draw(drawing.port, rect, depth);
    drawing.remaining -= rect;
}

CListSheetSlot* CListSheetSlot::HitTest(CPoint point, int32_t& top)
{
    // The bottom edge belongs to the next row: top 20 and height 20 take y 20 to 39. A row without
    // height is never hit.
    return point.y >= top && point.y < top + GetRowSize().y ? this : nullptr;
}

ContextMenuOffer CListSheetSlot::GetContextMenu(KeyModifiers modifiers)
{
    CListSheet* sheet = GetSheet();
    return sheet ? sheet->GetRowContextMenu(*this, modifiers) : ContextMenuOffer{};
}

MenuAnchor CListSheetSlot::GetPopupPosition(CPoint point)
{
    CListSheet* sheet = GetSheet();
    return sheet ? sheet->GetPopupPosition(point) : MenuAnchor{point + kContextMenuOffset};
}

void CListSheetSlot::AdjustCursor(const InputEvent& event)
{
    if (CListSheet* sheet = GetSheet())
        sheet->AdjustRowCursor(event, *this);
}

void CListSheetSlot::AdjustContextCursor(const InputEvent& event)
{
    if (CListSheet* sheet = GetSheet())
        sheet->AdjustRowContextCursor(event, *this);
}

void CListSheetSlot::Click(const MouseEvent& event, CPoint point)
{
    if (CListSheet* sheet = GetSheet())
        sheet->ClickRow(event, *this, point);
}

void CListSheetSlot::ContextClick(const MouseEvent& event, CPoint point)
{
    if (CListSheet* sheet = GetSheet())
        sheet->ContextClickRow(event, *this, point);
}

bool CListSheetSlot::MultiClick(const MouseEvent& event, uint32_t count, CPoint point)
{
    CListSheet* sheet = GetSheet();
    return sheet && sheet->MultiClickRow(event, *this, count, point);
}

// Nodes

CListSheetNode::~CListSheetNode()
{
    while (!mChildren.empty())
        mChildren.pop_back();
}

void CListSheetNode::SetSelected(bool selected)
{
    CListSheetSlot::SetSelected(selected);
    if (!SelectsChildren())
        return;
    // The children must exist to take the mark, so selecting such a node loads them even while it
    // is closed.
    LoadChildren();
    for (const auto& child : mChildren)
        child->SetSelected(selected);
}

void CListSheetNode::SetExpanded(bool expanded)
{
    if (expanded == mExpanded)
        return;
    const bool before = mExpanded;
    try {
        if (expanded) {
            // Loaded before the question, so that CanExpand is asked with the children in place.
            LoadChildren();
            if (!CanExpand())
                return;
            mExpanded = true;
            InvalidateParentLayout();
            OnExpanded();
        } else {
            if (!CanCollapse())
                return;
            mExpanded = false;
            // Called directly, because InvalidateSubtreeSize passes nothing on from a node that is
            // already closed. The children's own total has not changed, only whether the parent
            // counts it.
            InvalidateParentLayout();
            OnCollapsed();
        }
    } catch (...) {
        // If loading or one of the hooks throws, the node is open or closed as before. The
        // parent's size stays marked, which costs only another measurement.
        mExpanded = before;
        throw;
    }
}

void CListSheetNode::MarkChildrenStale()
{
    // The old rows stay in the list until the next load deletes them.
    mChildrenLoaded = false;
    InvalidateSubtreeSize();
}

bool CListSheetNode::LoadChildren()
{
    if (mChildrenLoaded)
        return false;
    // Set before the children are made: CreateChildren adds rows through InsertChild, which calls
    // this method again and would otherwise never come to an end.
    mChildrenLoaded = true;
    try {
        DeleteChildren();
        CreateChildren();
    } catch (...) {
        // Rows made before the failure are kept for now, and the next load deletes them and starts
        // afresh.
        MarkChildrenStale();
        throw;
    }
    InvalidateRow(false);
    return true;
}

bool CListSheetNode::ReloadChildren()
{
    MarkChildrenStale();
    return LoadChildren();
}

void CListSheetNode::UnloadChildren()
{
    // The node stays marked as not loaded, so its children are made anew when next needed.
    // RemoveAllChildren, by contrast, leaves it empty for good.
    MarkChildrenStale();
    DeleteChildren();
}

bool CListSheetNode::LoadAll()
{
    bool loaded = LoadChildren();
    for (const auto& child : mChildren) {
        // Each child is visited whatever the result so far, because `|=` does not stop early.
        // Closed nodes are loaded too.
        if (CListSheetNode* node = child->AsNode())
            loaded |= node->LoadAll();
    }
    return loaded;
}

bool CListSheetNode::LoadExpanded()
{
    bool loaded = LoadChildren();
    // The node's own children are loaded even when it is closed, but the walk goes deeper only
    // through open nodes.
    if (!mExpanded)
        return loaded;
    for (const auto& child : mChildren) {
        if (CListSheetNode* node = child->AsNode())
            loaded |= node->LoadExpanded();
    }
    return loaded;
}

int32_t CListSheetNode::IndexOfChild(const CListSheetSlot* row) const
{
    const auto found = std::ranges::find(mChildren, row, &std::unique_ptr<CListSheetSlot>::get);
    // A row that is not a child gives 0, just like the first child, so this is for asking a row's
    // own parent. MoveChild and RemoveChild must tell the two apart and search for themselves.
    return found == mChildren.end() ? 0 : static_cast<int32_t>(found - mChildren.begin());
}

CListSheetSlot& CListSheetNode::InsertChild(std::unique_ptr<CListSheetSlot> row, int32_t index, bool update, bool now)
{
    // Loading comes first, because a later load begins by deleting all children and would take the
    // new row with it.
    LoadChildren();
    CListSheetSlot& inserted = *row;
    inserted.mParent = this;
    // An index out of range goes to the nearer end: with three children, -1 inserts at the front
    // and 9 at the back. The reference stays good, as only the ownership moves.
    mChildren.insert(mChildren.begin() + std::clamp(index, 0, GetChildCount()), std::move(row));
    InvalidateSubtreeSize();
    if (CListSheet* sheet = GetSheet(); sheet && update)
        sheet->UpdateLayout(now);
    return inserted;
}

CListSheetSlot& CListSheetNode::AppendChild(std::unique_ptr<CListSheetSlot> row, bool update, bool now)
{
    // The count is taken after loading, which may change it.
    LoadChildren();
    return InsertChild(std::move(row), GetChildCount(), update, now);
}

CListSheetSlot& CListSheetNode::PrependChild(std::unique_ptr<CListSheetSlot> row, bool update, bool now)
{
    return InsertChild(std::move(row), 0, update, now);
}

void CListSheetNode::MoveChild(const CListSheetSlot& row, int32_t index, bool update, bool now)
{
    LoadChildren();
    const auto found = std::ranges::find(mChildren, &row, &std::unique_ptr<CListSheetSlot>::get);
    // The index is the row's place after the move: moving a to 2 in a, b, c, d gives b, c, a, d.
    // An index out of range, a foreign row or the present place changes nothing.
    if (index < 0 || index >= GetChildCount() || found == mChildren.end() || found == mChildren.begin() + index)
        return;

    // Taken out of the list first, since erasing would otherwise delete the row. The sheet's
    // pointers to it stay good.
    std::unique_ptr<CListSheetSlot> moving = std::move(*found);
    mChildren.erase(found);
    mChildren.insert(mChildren.begin() + index, std::move(moving));
    InvalidateSubtreeSize();
    if (CListSheet* sheet = GetSheet(); sheet && update)
        sheet->UpdateLayout(now);
}

void CListSheetNode::RemoveChild(const CListSheetSlot& row, bool update, bool now)
{
    LoadChildren();
    const auto found = std::ranges::find(mChildren, &row, &std::unique_ptr<CListSheetSlot>::get);
    if (found != mChildren.end())
        RemoveChildAt(static_cast<int32_t>(found - mChildren.begin()), update, now);
}

void CListSheetNode::RemoveChildAt(int32_t index, bool update, bool now)
{
    LoadChildren();
    if (index < 0 || index >= GetChildCount())
        return;

    // The row is forgotten while its parent links are whole, because ForgetRow climbs them to find
    // pointers to rows further down.
    CListSheet* sheet = GetSheet();
    if (sheet)
        sheet->ForgetRow(*mChildren[index]);
    // Deleted once it is out of the list, so that nobody finds it there half destroyed.
    const std::unique_ptr<CListSheetSlot> removed = std::move(mChildren[index]);
    mChildren.erase(mChildren.begin() + index);
    InvalidateSubtreeSize();
    if (sheet && update)
        sheet->UpdateLayout(now);
}

void CListSheetNode::RemoveAllChildren(bool update, bool now)
{
    if (HasChildren()) {
        DeleteChildren();
        InvalidateSubtreeSize();
    }
    // An emptied node counts as loaded; otherwise the next access would call CreateChildren and
    // fill it again. For the same reason nothing is loaded here just to be deleted.
    mChildrenLoaded = true;
    if (CListSheet* sheet = GetSheet(); sheet && update)
        sheet->UpdateLayout(now);
}

void CListSheetNode::DeleteChildren()
{
    if (CListSheet* sheet = GetSheet()) {
        // All the children are forgotten before the first is deleted, so the sheet holds no
        // pointer into them meanwhile.
        for (const auto& child : mChildren)
            sheet->ForgetRow(*child);
    }
    while (!mChildren.empty())
        mChildren.pop_back();
}

CPoint CListSheetNode::MeasureChildren()
{
    LoadChildren();
    CPoint size;
    // The widest child gives the width, and the heights add up: 80 by 20 and 120 by 18 make 120 by
    // 38. An open child counts with everything below it.
    for (const auto& child : mChildren) {
        const CPoint full = child->GetFullSize();
        size.x = std::max(size.x, full.x);
        size.y += full.y;
    }
    return size;
}

CPoint CListSheetNode::GetChildrenSize()
{
    EnsureSubtreeSize();
    return mSubtreeSize;
}

CPoint CListSheetNode::GetFullSize()
{
    const CPoint row = GetRowSize();
    // Leaving here for a closed node also avoids loading its children just to measure them. Open,
    // a row of 100 by 20 over children of 120 by 38 makes 120 by 58.
    if (!mExpanded)
        return row;
    const CPoint children = GetChildrenSize();
    return {std::max(row.x, children.x), row.y + children.y};
}

CListSheetSlot* CListSheetNode::GetNextRow(bool descend, bool ascend) const
{
    if (descend && mExpanded && HasChildren())
        return mChildren.front().get();
    return CListSheetSlot::GetNextRow(descend, ascend);
}

std::optional<int32_t> CListSheetNode::GetChildrenTop()
{
    const auto top = GetRowTop();
    if (!top)
        return {};
    return *top + GetRowSize().y;
}

std::optional<int32_t> CListSheetNode::GetChildTop(const CListSheetSlot& row)
{
    if (!mExpanded)
        return {};
    // Finding the top climbs to the root and adds the earlier siblings at each level. With the
    // image at -40, a node after one row of 20 has its top at -20 and, being 20 high itself, its
    // first child at 0.
    auto top = GetChildrenTop();
    if (!top)
        return {};
    for (const auto& child : mChildren) {
        if (child.get() == &row)
            return top;
        *top += child->GetFullSize().y;
    }
    return {};
}

std::optional<CRect> CListSheetNode::GetChildrenRect()
{
    CListSheet* sheet = GetSheet();
    const auto top = GetChildrenTop();
    if (!mExpanded || !sheet || !top)
        return {};
    return RowSpan(*sheet, *top, GetChildrenSize().y);
}

void CListSheetNode::InvalidateParentLayout()
{
    if (CListSheetNode* parent = GetParent())
        parent->InvalidateSubtreeSize();
}

void CListSheetNode::InvalidateSubtreeSize()
{
    mSubtreeSizeValid = false;
    // A closed node's children add nothing to its parent's size, so the mark stops here.
    // SetExpanded marks the parent when the node opens.
    if (mExpanded)
        InvalidateParentLayout();
}

bool CListSheetNode::EnsureSubtreeSize()
{
    if (mSubtreeSizeValid)
        return false;
    const CPoint size = MeasureChildren();
    const bool changed = size != mSubtreeSize;
    mSubtreeSize = size;
    // Set last, because measuring may load the children, and adding them clears the flag.
    mSubtreeSizeValid = true;
    return changed;
}

void CListSheetNode::InvalidateFull(bool now)
{
    if (CListSheet* sheet = GetSheet(); sheet && IsShown())
        sheet->InvalidateRowAndChildren(*this, now);
}

void CListSheetNode::DrawRows(RowDrawing& drawing, int32_t y, int32_t depth)
{
    CListSheet* sheet = GetSheet();
    if (!sheet)
        return;
    const int32_t height = GetRowSize().y;
    // Only the node's own line is tested. With the line at -20 to 0 and drawing from 0 down, the
    // line is left out but the open children below it are still drawn.
    if (height >= 1 && y < drawing.bottom && y + height > drawing.top) {
        const CRect rect = RowSpan(*sheet, y, height);
        Draw(drawing.port, rect, depth);
        drawing.remaining -= rect;
    }
    if (mExpanded)
        DrawChildren(drawing, y + height, depth + 1);
}

void CListSheetNode::DrawChildren(RowDrawing& drawing, int32_t y, int32_t depth)
{
    const int32_t height = GetChildrenSize().y;
    // A subtree wholly outside the band is passed over without visiting its rows.
    if (height < 1 || y >= drawing.bottom || y + height <= drawing.top)
        return;
    LoadChildren();
    for (const auto& child : mChildren) {
        const int32_t childHeight = child->GetFullSize().y;
        // Rows above the band are not drawn, but their heights still move y on. The loop ends at
        // the first row that would start below the band.
        if (y + childHeight > drawing.top)
            child->DrawRows(drawing, y, depth);
        y += childHeight;
        if (y >= drawing.bottom)
            break;
    }
}

CListSheetSlot* CListSheetNode::HitTest(CPoint point, int32_t& top)
{
    if (CListSheetSlot* row = CListSheetSlot::HitTest(point, top))
        return row;
    if (!mExpanded)
        return nullptr;
    // A copy, so that a miss leaves the caller's top as it was; it is passed back only with a row.
    int32_t childrenTop = top + GetRowSize().y;
    CListSheetSlot* row = HitTestChildren(point, childrenTop);
    if (row)
        top = childrenTop;
    return row;
}

CListSheetSlot* CListSheetNode::HitTestChildren(CPoint point, int32_t& top)
{
    if (point.y < top || point.y >= top + GetChildrenSize().y)
        return nullptr;
    int32_t y = top;
    for (const auto& child : mChildren) {
        const int32_t childHeight = child->GetFullSize().y;
        // The first child whose full height reaches the point settles the answer. With children
        // 20, 60 and 20 high from 0, y 45 falls in the second; if its own line is 20 high, its
        // children start at 40 and are searched next.
        if (point.y < y + childHeight) {
            CListSheetSlot* row = child->HitTest(point, y);
            if (row)
                top = y;
            return row;
        }
        y += childHeight;
    }
    return nullptr;
}

// The root

std::optional<int32_t> CListSheetRoot::GetChildrenTop()
{
    // The root has no line of its own, so its children begin at the image's top. The climb for a
    // row's position ends here.
    return mSheet.GetImage().top;
}

void CListSheetRoot::InvalidateParentLayout()
{
    // The mark from below ends at the sheet, whose next UpdateLayout then measures again.
    mSheet.InvalidateLayout();
}

void CListSheetRoot::CreateChildren()
{
    // Runs inside LoadChildren. Rows are appended here without an update, which would lay out the
    // sheet while it is half filled.
    mSheet.FillRoot(*this);
}

} // namespace Orvalo
