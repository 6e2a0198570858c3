// Where the cells of a sheet lie, and how it scrolls over them.
#include "panes/lists/CellSheet.h"

namespace Orvalo {
namespace {

constexpr CAxis kAxes[] = {CAxis::Horizontal(), CAxis::Vertical()};

} // namespace

CAxis CCellSheet::GetFlowAxis() const
{
    return HasCellOption(kCellSheet_FlowRight) ? CAxis::Horizontal() : CAxis::Vertical();
}

bool CCellSheet::IsVariableAlong(CAxis axis) const
{
    return mLayout.options.Has(kCellSheet_OneDimension | kCellSheet_SizeVariable) && axis == GetFlowAxis();
}

CPoint CCellSheet::GetAvailableSize() const
{
    const CPoint room = GetLocalFrame().Inset(mLayout.frameSize).Size();
    return {std::max(room.x, 0), std::max(room.y, 0)};
}

CPoint CCellSheet::GetCellOrigin() const
{
    return GetImage().Inset(mLayout.frameSize).TopLeft();
}

CRect CCellSheet::GetContentRect() const
{
    return GetImage().IsEmpty() ? GetImage() : GetImage().Inset(mLayout.frameSize);
}

// The grid

CPoint CCellSheet::ComputeGrid() const
{
    const CAxis flow = GetFlowAxis();
    if (HasCellOption(kCellSheet_OneDimension))
        return flow.Point(GetCellCount(), 1);

    const int32_t cell = flow.Across(mLayout.cellSize);
    if (cell < 1)
        return {};
    const int32_t gap = flow.Across(mLayout.spacing);
    const int32_t lanes = std::max((flow.Across(GetAvailableSize()) + gap) / (cell + gap), 1);
    return flow.Point((GetCellCount() + lanes - 1) / lanes, lanes);
}

bool CCellSheet::IsGridValid() const
{
    return GetCellCount() > 0 && !CRect::FromSize(GetCellSize()).IsEmpty();
}

CPoint CCellSheet::GetCellSize() const
{
    const CAxis flow = GetFlowAxis();
    const int32_t lanes = flow.Across(mGrid);
    if (lanes < 1 || !mLayout.options.HasAny(kCellSheet_OneDimension | kCellSheet_FillEmpty))
        return mLayout.cellSize;

    const int32_t share = (flow.Across(GetAvailableSize()) - (lanes - 1) * flow.Across(mLayout.spacing)) / lanes;
    return flow.Point(flow.Along(mLayout.cellSize), std::max(share, flow.Across(mLayout.cellSize)));
}

CRect CCellSheet::ComputeImageSize() const
{
    if (!IsGridValid())
        return {};
    const CPoint cells = GetGridFrame().Size() - mLayout.spacing - mLayout.spacing;
    return CRect::FromSize(cells + mLayout.frameSize.Total());
}

CRect CCellSheet::GetGridFrame() const
{
    const CPoint end{GetLaneOffset(CAxis::Horizontal(), mGrid.x), GetLaneOffset(CAxis::Vertical(), mGrid.y)};
    return CRect::Spanning(-mLayout.spacing, end).Offset(GetCellOrigin());
}

// Lanes

int32_t CCellSheet::GetLaneLength(CAxis axis, int32_t lane) const
{
    const CCellSheetItem* item = IsVariableAlong(axis) ? GetItem(lane) : nullptr;
    return axis.Along(item ? item->GetSize() : GetCellSize());
}

int32_t CCellSheet::GetLaneOffset(CAxis axis, int32_t lane) const
{
    if (!IsVariableAlong(axis))
        return lane * axis.Along(GetCellSize() + mLayout.spacing);

    int32_t offset = 0;
    for (int32_t before = 0; before < lane; ++before)
        offset += GetLaneLength(axis, before) + axis.Along(mLayout.spacing);
    return offset;
}

int32_t CCellSheet::GetLaneAt(CAxis axis, int32_t offset) const
{
    const int32_t last = axis.Along(mGrid) - 1;
    if (!IsVariableAlong(axis))
        return std::clamp(offset / axis.Along(GetCellSize() + mLayout.spacing), 0, last);

    for (int32_t lane = 0; lane < last; ++lane) {
        offset -= GetLaneLength(axis, lane) + axis.Along(mLayout.spacing);
        if (offset < 0)
            return lane;
    }
    return last;
}

// Cells

CPoint CCellSheet::GetCellPosition(int32_t index) const
{
    return mGrid.x < 1 ? CPoint{} : CPoint{index % mGrid.x, index / mGrid.x};
}

CRect CCellSheet::GetCellRect(CPoint position) const
{
    CRect rect;
    for (const CAxis axis : kAxes) {
        const int32_t start = GetLaneOffset(axis, axis.Along(position));
        rect = axis.WithSpan(rect, start, start + GetLaneLength(axis, axis.Along(position)));
    }
    return rect.Offset(GetCellOrigin());
}

CRect CCellSheet::GetCellFrame(CPoint position) const
{
    return GetCellRect(position).Inset(-mLayout.spacing.x, -mLayout.spacing.y);
}

CRect CCellSheet::GetCellsInRect(const CRect& rect) const
{
    if (!IsGridValid() || !rect.Intersects(GetGridFrame()))
        return {};

    const CRect offsets = rect.Offset(-GetCellOrigin());
    CRect cells;
    for (const CAxis axis : kAxes) {
        const int32_t last = GetLaneAt(axis, axis.End(offsets) - 1 + axis.Along(mLayout.spacing));
        cells = axis.WithSpan(cells, GetLaneAt(axis, axis.Start(offsets)), last + 1);
    }
    return cells;
}

std::optional<int32_t> CCellSheet::FindCellAtPoint(CPoint point) const
{
    const bool variable = IsVariableAlong(GetFlowAxis());
    if (!IsGridValid() || !GetGridFrame().Contains(point) || (variable && !GetContentRect().Contains(point)))
        return {};

    // Between equal cells, a gap belongs to the nearer one.
    const CPoint reach = variable ? CPoint{} : CPoint{mLayout.spacing.x / 2, mLayout.spacing.y / 2};
    const CPoint offset = point - GetCellOrigin() + reach;
    const int32_t index =
        GetCellIndex({GetLaneAt(CAxis::Horizontal(), offset.x), GetLaneAt(CAxis::Vertical(), offset.y)});
    return IsCell(index) ? std::optional(index) : std::nullopt;
}

// Scrolling

ScrollSteps CCellSheet::GetScrollSteps() const
{
    const ScrollSteps plain = CItemSheet::GetScrollSteps();
    if (!IsGridValid())
        return plain;
    if (!HasCellOption(kCellSheet_OneDimension))
        return GetStepsForLine(GetCellSize());
    const CAxis flow = GetFlowAxis();
    return GetStepsForLine(flow.Point(flow.Along(GetCellSize()), flow.Across(plain.line)));
}

CPoint CCellSheet::GetScrollMaximum() const
{
    if (!HasCellOption(kCellSheet_OneDimension))
        return GetScrollRange();
    const CAxis flow = GetFlowAxis();
    return flow.Point(flow.Along(GetScrollRange()), flow.Across(GetScrollPosition()));
}

void CCellSheet::ScrollToCell(int32_t index, bool exact)
{
    if (!IsCell(index))
        return;
    if (exact)
        RevealRectEx(GetCellRect(index), true);
    else
        RevealRectCentered(GetCellRect(index));
}

} // namespace Orvalo
