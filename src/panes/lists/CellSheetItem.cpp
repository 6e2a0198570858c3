#include "panes/lists/CellSheetItem.h"

#include "panes/lists/CellSheet.h"

namespace Orvalo {

CCellSheetItem::~CCellSheetItem()
{
    mSheet.OnItemDestroyed(*this);
}

CPoint CCellSheetItem::GetSize() const
{
    EnsureSize();
    return *mSize;
}

void CCellSheetItem::EnsureSize() const
{
    if (!mSize)
        mSize = MeasureContent(mSheet.GetAvailableSize());
}

void CCellSheetItem::Remeasure()
{
    InvalidateSize();
    EnsureSize();
}

CPoint CCellSheetItem::MeasureContent(CPoint) const
{
    return mSheet.GetCellLayout().cellSize;
}

void CCellSheetItem::Invalidate(bool now)
{
    mSheet.InvalidateCell(mSheet.IndexOfItem(this), now);
}

void CCellSheetItem::Draw(CSystemPort& port, const CellPlace& cell, CellRegions& regions)
{
    mSheet.DrawCellDefault(port, cell, regions);
}

std::optional<int32_t> CCellSheetItem::HitTestPart(const CellHit& hit)
{
    return mSheet.HitTestCellPart(hit);
}

ContextMenuOffer CCellSheetItem::GetContextMenu(const CellHit& hit, KeyModifiers modifiers)
{
    return mSheet.GetCellContextMenu(hit, modifiers);
}

void CCellSheetItem::AdjustCursor(const InputEvent& event, const CellHit& hit)
{
    mSheet.AdjustCellCursor(event, hit);
}

void CCellSheetItem::AdjustContextCursor(const InputEvent& event, const CellHit& hit)
{
    mSheet.AdjustCellContextCursor(event, hit);
}

void CCellSheetItem::Click(const MouseEvent& event, const CellHit& hit)
{
    mSheet.ClickCell(event, hit);
}

void CCellSheetItem::ContextClick(const MouseEvent& event, const CellHit& hit)
{
    mSheet.ContextClickCell(event, hit);
}

bool CCellSheetItem::MultiClick(const MouseEvent& event, uint32_t count, const CellHit& hit)
{
    return mSheet.MultiClickCell(event, count, hit);
}

} // namespace Orvalo
