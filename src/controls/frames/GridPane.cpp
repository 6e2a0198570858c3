#include "controls/frames/GridPane.h"

#include "layout/NamedAttributes.h"

namespace Orvalo {
namespace {

GridSetup ReadGridSetup(const UlaLayoutRecord& record)
{
    constexpr GridSetup defaults;
    return {
        .cellCount = ReadCellCountAttributes(record, defaults.cellCount),
        .cellSize = ReadCellSizeAttributes(record, defaults.cellSize),
        .cellSpacing = ReadCellSpacingAttributes(record, defaults.cellSpacing),
        .frameSizes = ReadFrameSizeAttributes(record, defaults.frameSizes),
    };
}

// From the first cell's corner to that of another.
CPoint GetCellOffset(const GridSetup& grid, CPoint cell)
{
    const CPoint pitch = grid.cellSize + grid.cellSpacing;
    return {cell.x * pitch.x, cell.y * pitch.y};
}

} // namespace

CPoint GridSetup::GetTotalSize() const
{
    return GetCellOffset(*this, cellCount) - cellSpacing + frameSizes.Total();
}

CGridPane::CGridPane(CView& supervisor, const PaneSetup& setup, const GridSetup& grid)
    : CPane(supervisor, setup), mGrid(grid)
{
}

CGridPane::CGridPane(CView& supervisor, const UlaLayoutRecord& record)
    : CGridPane(supervisor, ReadPaneSetup(supervisor, record), ReadGridSetup(record))
{
}

void CGridPane::PrepareLayout(CContext&, UlaLayoutRecord& record)
{
    SetDefaultSize(record, ReadGridSetup(record).GetTotalSize());
}

CRect CGridPane::GetCellRect(int32_t column, int32_t row) const
{
    const CPoint first = GetImage().Inset(mGrid.frameSizes).TopLeft();
    return CRect::At(first + GetCellOffset(mGrid, {column, row}), mGrid.cellSize);
}

CRect CGridPane::GetContentArea(InteriorKind cell) const
{
    const auto [columns, rows] = mGrid.cellCount;
    if (columns < 1 || rows < 1)
        return CRect::At(GetCellRect(0, 0).TopLeft(), {});
    return GetCellRect(cell % columns, cell / columns);
}

} // namespace Orvalo
