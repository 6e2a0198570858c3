#include "panes/lists/CellSheet.h"

#include "graphics/skin/DrawTools.h"
#include "layout/NamedAttributes.h"

namespace Orvalo {
namespace {

constexpr CColor kExtraColor = CColor::FromRgb(0xFF, 0, 0);

CellLayout ReadCellLayout(const UlaLayoutRecord& record)
{
    return {.count = ReadCellCountAttribute(record),
            .cellSize = ReadCellSizeAttributes(record),
            .spacing = ReadCellSpacingAttributes(record),
            .frameSize = ReadFrameSizeAttributes(record),
            .options = ReadCellOptionsAttribute(record)};
}

CellLayout WithoutNegatives(CellLayout layout)
{
    CInsets& margins = layout.frameSize;
    for (int32_t* value : {&layout.count, &layout.cellSize.x, &layout.cellSize.y, &layout.spacing.x, &layout.spacing.y,
                           &margins.left, &margins.top, &margins.right, &margins.bottom})
        *value = std::max(*value, 0);
    return layout;
}

// Answers the part of `remaining` that it takes out.
CRegion TakeOut(CRegion& remaining, const CRegion& part)
{
    const CRegion taken = remaining & part;
    remaining -= taken;
    return taken;
}

} // namespace

CCellSheet::CCellSheet(CView& supervisor, const PaneSetup& setup, const CellLayout& layout)
    : CItemSheet(supervisor, setup), mLayout(WithoutNegatives(layout))
{
    Relayout(true, false, false);
}

CCellSheet::CCellSheet(CView& supervisor, const UlaLayoutRecord& record)
    : CCellSheet(supervisor, ReadSheetSetup(supervisor, record), ReadCellLayout(record))
{
}

void CCellSheet::OnPrepare()
{
    CItemSheet::OnPrepare();
    RebuildCells();
}

// Items

CCellSheetItem* CCellSheet::GetItem(int32_t index) const
{
    return index >= 0 && index < CountItems() ? mItems[index].get() : nullptr;
}

int32_t CCellSheet::IndexOfItem(const CCellSheetItem* item) const
{
    const auto found = std::ranges::find(mItems, item, &std::unique_ptr<CCellSheetItem>::get);
    return found == mItems.end() ? kNoCell : static_cast<int32_t>(found - mItems.begin());
}

void CCellSheet::InsertItemAt(int32_t index, std::unique_ptr<CCellSheetItem> item)
{
    mItems.insert(mItems.begin() + std::clamp(index, 0, CountItems()), std::move(item));
}

void CCellSheet::DeleteItemAt(int32_t index)
{
    // It outlives its entry, because `OnItemDestroyed` may look at the others.
    const std::unique_ptr<CCellSheetItem> item = std::move(mItems.at(index));
    mItems.erase(mItems.begin() + index);
}

void CCellSheet::DeleteAllItems()
{
    while (!mItems.empty())
        DeleteItemAt(CountItems() - 1);
}

void CCellSheet::InvalidateItemSizes()
{
    for (const auto& item : mItems)
        item->InvalidateSize();
}

// Layout

void CCellSheet::SetCellLayout(const CellLayout& layout, bool redraw, bool now, bool force)
{
    const CellLayout wanted = WithoutNegatives(layout);
    if (std::exchange(mLayout, wanted) != wanted || force)
        Relayout(false, redraw, now);
}

void CCellSheet::SetCellSize(CPoint size, bool redraw)
{
    CellLayout layout = mLayout;
    layout.cellSize = size;
    SetCellLayout(layout, redraw);
}

void CCellSheet::SetCellCount(int32_t count, int32_t firstChanged, bool now)
{
    const CRect shown = GetCellsInRect(GetLocalFrame());
    const int32_t lastShown = GetCellIndex(shown.BottomRight() - CPoint{1, 1});
    // Cells that are added after the last one land in the empty area, which may be in view.
    const bool redraw = shown.IsEmpty() || firstChanged <= lastShown || lastShown >= GetCellCount() - 1;

    count = std::max(count, 0);
    if (std::exchange(mLayout.count, count) != count)
        Relayout(false, redraw, now);
    else if (redraw)
        DrawVisibleNow(now);
}

void CCellSheet::ClearCells()
{
    DeselectAll();
    DeleteAllItems();
    mLayout.count = 0;
}

void CCellSheet::RemoveAllCells(bool now)
{
    ClearCells();
    Relayout(false, true, now);
}

void CCellSheet::RebuildCells(bool now)
{
    ClearCells();
    mLayout.count = std::max(GetInitialCellCount(), 0);
    Relayout(false, true, now);
}

void CCellSheet::Relayout(bool anchored, bool redraw, bool now)
{
    if (mLayout.options.Has(kCellSheet_SizeVariable | kCellSheet_VariableResizes))
        InvalidateItemSizes();
    mGrid = ComputeGrid();

    const CRect image = ComputeImageSize();
    if (anchored)
        SetImageRectAt(image, image.TopLeft(), 0, 0, RoundDown, redraw);
    else
        SetImageRect(image, redraw);

    ForgetMouseCells();
    if (redraw && now && IsVisible())
        UpdateVisible();
}

void CCellSheet::FrameChanged(const EdgeDeltas& deltas)
{
    CItemSheet::FrameChanged(deltas);
    Relayout(false, true, false);
}

// Drawing

void CCellSheet::InvalidateCell(int32_t index, bool now)
{
    if (IsCell(index))
        DrawVisibleRegionNow(GetCellRect(index).Intersection(GetLocalFrame()), now);
}

void CCellSheet::DrawContent(const CDrawRequest& request)
{
    CellRegions regions{request.region};
    const CRect cells = GetCellsInRect(request.GetBounds());
    for (int32_t row = cells.top; row < cells.bottom; ++row) {
        for (int32_t column = cells.left; column < cells.right; ++column)
            DrawCell(request.port, {column, row}, regions);
    }

    if (const CRegion extra = TakeOut(regions.remaining, regions.extra); !extra.IsEmpty())
        FillExtraRegion(request.port, extra);
    if (const CRegion gap = TakeOut(regions.remaining, regions.gap); !gap.IsEmpty())
        FillGapRegion(request.port, gap);
    if (!regions.remaining.IsEmpty())
        DrawEmptyArea(request.port, regions.remaining);
}

void CCellSheet::DrawCell(CSystemPort& port, CPoint position, CellRegions& regions)
{
    const int32_t index = GetCellIndex(position);
    if (!IsCell(index))
        return;
    const CellPlace cell{index, GetCellRect(position), GetCellFrame(position)};
    if (CCellSheetItem* item = GetItem(index))
        item->Draw(port, cell, regions);
    else
        DrawCellDefault(port, cell, regions);
}

void CCellSheet::DrawCellDefault(CSystemPort& port, const CellPlace& cell, CellRegions& regions)
{
    EraseCellRect(port, cell.rect);
    regions.MarkDrawn(cell);
}

void CCellSheet::FrameCellRect(CSystemPort& port, const CRect& rect) const
{
    port.FillFrame(rect, CInsets::All(1), GetDrawTools().GetBlackFill());
}

void CCellSheet::EraseCellRect(CSystemPort& port, const CRect& rect) const
{
    port.EraseRectWith(rect, GetBackgroundFill().fill);
}

void CCellSheet::FillGapRegion(CSystemPort& port, const CRegion& region) const
{
    port.FillRegionWith(region, GetDrawTools().GetBlackFill());
}

void CCellSheet::FillExtraRegion(CSystemPort& port, const CRegion& region) const
{
    port.FillRegionWith(region, CFill(kExtraColor));
}

void CCellSheet::DrawEmptyArea(CSystemPort& port, const CRegion& region) const
{
    port.EraseRegionWith(region, GetBackgroundFill().fill);
}

} // namespace Orvalo
