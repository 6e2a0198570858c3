/*
 * Computes the layout of a view tree in two passes over the same proxies. MeasureViews goes first
 * and works upwards, growing sizes, outsets and label widths and leaving the sum of the child
 * sizes in each row and column. PlaceViews then works downwards and uses that sum to find the
 * spare room, which Line shares out along the container's axis. Label widths travel up while
 * measuring and back down while placing, so that labels in a column line up. Measure a tree only
 * once: the sums add up and a reversed list would be turned back.
 */
#include "layout/language/Solver.h"

#include <algorithm>
#include <cmath>

namespace Orvalo {

namespace {

using enum UlaAlignment;
using Axis = ProxyAxis ViewProxy::*;

// Never lowers the value, so a size given by the layout acts as a minimum.
void GrowTo(WrappingInt& value, WrappingInt atLeast)
{
    value = std::max(value, atLeast);
}

WrappingInt TotalSpacing(const ViewProxy& container)
{
    // Three children with a spacing of 8 need 16. There must be at least one child, which both
    // passes check before they get here.
    return (std::ssize(container.children) - 1) * container.spacing;
}

bool IsNamed(UlaAlignment alignment)
{
    // Alignments are cast from layout integers without a check, so one can hold a number that is
    // no enumerator.
    return alignment >= kUnset && alignment <= kRightOrBottom;
}

bool HasLeadingLabel(const ViewProxy& row)
{
    const ViewProxy& first = *row.children.front();
    return first.hasLabel && first.x.alignment != kCenter;
}

// What sticks out of a child, and is not absorbed by the margin, sticks out of the container.
void CoverOutsets(ProxyAxis& container, const ProxyAxis& atStart, const ProxyAxis& atEnd)
{
    // An outset of 10 behind a margin of 4 leaves 6 sticking out. Behind a margin of 12 it gives
    // -2, which does not lower an outset of 0.
    GrowTo(container.startOutset, atStart.startOutset - container.startMargin);
    GrowTo(container.endOutset, atEnd.endOutset - container.endMargin);
}

void MeasureAlong(ViewProxy& container, Axis axis)
{
    // The sum is kept in the container because ShareOfSpareRoom needs it later. Children of 40 and
    // 60 with a spacing of 8 and margins of 10 in total need 118.
    for (const auto& child : container.children)
        container.childSizeSum += (*child.*axis).size;
    ProxyAxis& along = container.*axis;
    GrowTo(along.size, container.childSizeSum + TotalSpacing(container) + along.Margins());
}

void MeasureColumn(ViewProxy& column)
{
    CoverOutsets(column.y, column.children.front()->y, column.children.back()->y);
    MeasureAlong(column, &ViewProxy::y);

    WrappingInt widestLabel, widestField, widestOther;
    for (const auto& child : column.children) {
        const ProxyAxis& x = child->x;
        CoverOutsets(column.x, x, x);
        // Only children at the left or filling the width can share the label column. The others
        // count with their plain size, without inset.
        if (x.alignment != kUnset && x.alignment != kFill && x.alignment != kLeftOrTop) {
            GrowTo(widestOther, x.size);
        } else if (child->hasLabel) {
            column.hasLabel = true;
            GrowTo(widestLabel, child->labelWidth);
            GrowTo(widestField, x.size - child->labelWidth);
        } else {
            GrowTo(widestOther, x.size + x.inset);
        }
    }
    if (column.hasLabel)
        GrowTo(column.labelWidth, widestLabel + column.x.startMargin);
    // Labels and fields are maximized apart, since the widest label may belong to another child
    // than the widest field. Label 50 with field 100 and label 80 with field 30 need 180, though
    // neither child is wider than 150.
    GrowTo(column.x.size, std::max(widestLabel + widestField, widestOther) + column.x.Margins());
}

// At the ends of a row, unlike everywhere else, the row's own outset is taken off its child's.
void CoverOutsetAtRowEnd(WrappingInt& outset, WrappingInt childOutset, WrappingInt margin)
{
    // With a child outset of 10 and a margin of 4, a row outset of 0 grows to 6, but one of 4
    // stays 4, because only 6 - 4 = 2 is asked for.
    GrowTo(outset, std::max(childOutset - margin, WrappingInt(0)) - outset);
}

void MeasureRow(ViewProxy& row)
{
    const ViewProxy& first = *row.children.front();
    CoverOutsetAtRowEnd(row.x.startOutset, first.x.startOutset, row.x.startMargin);
    CoverOutsetAtRowEnd(row.x.endOutset, row.children.back()->x.endOutset, row.x.endMargin);
    // Makes the row itself count as labelled, so that an enclosing column can line up its first
    // child's label with the others. PlaceRow takes ContentStart off again.
    if (HasLeadingLabel(row)) {
        row.hasLabel = true;
        row.labelWidth = first.labelWidth + row.x.ContentStart();
    }
    MeasureAlong(row, &ViewProxy::x);

    WrappingInt belowInset;
    // The children hang on a common line, each with its inset above it. Insets of 4 and 10 with
    // heights of 20 and 22 need 10 above and 16 below, so 26 and not 22.
    for (const auto& child : row.children) {
        GrowTo(row.y.inset, child->y.inset);
        GrowTo(belowInset, child->y.size - child->y.inset);
        CoverOutsets(row.y, child->y, child->y);
    }
    GrowTo(row.y.size, row.y.inset + belowInset + row.y.Margins());
}

// The children lie on top of each other, so the largest one counts and not the sum.
void MeasureOverlay(ViewProxy& overlay, Axis axis)
{
    ProxyAxis& extent = overlay.*axis;
    WrappingInt largest;
    for (const auto& child : overlay.children) {
        CoverOutsets(extent, *child.*axis, *child.*axis);
        GrowTo(largest, (*child.*axis).size);
    }
    GrowTo(extent.size, largest + extent.Margins());
}

// The children of a row or a column, placed along its axis.
class Line {
public:
    Line(ViewProxy& container, Axis axis, UlaAlignment unsetMeans)
        : mContainer(container), mAlong(container.*axis), mUnsetMeans(unsetMeans)
    {
        for (const auto& child : container.children)
            mChildren.push_back(&(*child.*axis));
    }

    void Place()
    {
        const WrappingInt share = ShareOfSpareRoom();
        // The packed children leave the list, so the loop below places only those before them,
        // from the start of the container.
        PackTrailingRun();
        WrappingInt slot = mAlong.ContentStart();
        for (ProxyAxis* child : mChildren)
            slot += PlaceInSlot(*child, slot, share) + mContainer.spacing;
    }

private:
    UlaAlignment AlignmentOf(const ProxyAxis& child) const
    {
        return child.alignment == kUnset ? mUnsetMeans : child.alignment;
    }

    WrappingInt ShareOfSpareRoom() const
    {
        const auto takers = std::ranges::count_if(mChildren, [&](const ProxyAxis* child) {
            const UlaAlignment alignment = AlignmentOf(*child);
            return alignment == kFill || alignment == kCenter || alignment == kProportional;
        });
        const WrappingInt room = mAlong.ContentSize() - TotalSpacing(mContainer);
        // With a room of 280, children of 200 in total and two takers, each gets 40. A remainder
        // is dropped. If the children need more than the room, the share is 0 and they run over
        // the end.
        return takers > 0 && room > mContainer.childSizeSum ? (room - mContainer.childSizeSum) / takers : 0;
    }

    // Packs the last children against the far end for as long as they ask for it, and takes them off the list.
    void PackTrailingRun()
    {
        WrappingInt end = mAlong.size - mAlong.endMargin;
        // With the end at 190 and a spacing of 5, a last child of 40 goes to 150 and a child of 30
        // before it to 115. The first child with another named alignment stops the run, unset
        // included. A right-aligned child further forward stays in the list and is placed in
        // sequence.
        for (; !mChildren.empty(); mChildren.pop_back()) {
            ProxyAxis& child = *mChildren.back();
            if (child.alignment == kRightOrBottom) {
                child.position = end - child.size;
                end = child.position - mContainer.spacing;
            } else if (IsNamed(child.alignment)) {
                return;
            }
        }
    }

    // Returns the size of the slot.
    WrappingInt PlaceInSlot(ProxyAxis& child, WrappingInt slot, WrappingInt share) const
    {
        // For a child of 50 in a slot at 100 with a share of 20, fill makes it 70 wide at 100,
        // while centre leaves it at 50 and moves it to 110. Both use up 70. An alignment that is
        // no enumerator uses up its size but sets no position.
        switch (AlignmentOf(child)) {
        case kFill:
            child.position = slot;
            return child.size += share;
        case kCenter:
            child.position = slot + share / 2;
            return child.size + share;
        case kProportional:
            child.position = ProportionalPosition(child, slot, share);
            return child.size + share;
        case kLeftOrTop:
        case kRightOrBottom:
            child.position = slot;
            return child.size;
        default:
            return child.size;
        }
    }

    // The child sits as far along its slot as the slot sits along the container.
    WrappingInt ProportionalPosition(const ProxyAxis& child, WrappingInt slot, WrappingInt share) const
    {
        // Travel is how far the slot can move. With content of 300 from 0, no outsets, a child of
        // 40 and a share of 60 it is 200, so a slot at 100 is halfway and the child goes to 100 +
        // 30 = 130. A travel of 0 would divide by zero.
        const WrappingInt travel = mAlong.ContentSize() - mAlong.startOutset - mAlong.endOutset - child.size - share;
        if (travel == 0)
            return slot;
        const double fraction = static_cast<double>((slot - mAlong.ContentStart()).Get()) / travel.Get();
        return std::llround(slot.Get() + fraction * share.Get());
    }

    const ViewProxy& mContainer;
    const ProxyAxis& mAlong;
    UlaAlignment mUnsetMeans;
    std::vector<ProxyAxis*> mChildren;
};

void AlignHorizontally(ProxyAxis& child, const ProxyAxis& container)
{
    switch (child.alignment) {
    case kFill:
        child.position = container.ContentStart();
        child.size = container.ContentSize();
        break;
    case kCenter:
    case kProportional:
        child.position = (container.size - child.size) / 2 + container.startOutset;
        break;
    case kRightOrBottom:
        // Kept from the right edge by the left margin. Layouts count on it.
        child.position = container.size - child.size - container.ContentStart();
        break;
    case kUnset:
    case kLeftOrTop:
        child.position = container.ContentStart() + child.inset;
        break;
    }
}

void AlignVertically(ProxyAxis& child, const ProxyAxis& row)
{
    // Puts the child's inset on the row's common line: with a row inset of 10 and a child inset of
    // 4, the child starts 6 below the content start.
    const WrappingInt top = row.ContentStart() + row.inset - child.inset;
    const WrappingInt bottom = row.size - row.endMargin + row.startOutset;
    switch (child.alignment) {
    case kFill:
        child.position = top;
        child.size = bottom - top;
        break;
    case kUnset:
    case kCenter:
        child.position = top + (bottom - top - child.size) / 2;
        break;
    case kLeftOrTop:
        child.position = top;
        break;
    case kRightOrBottom:
        child.position = bottom - child.size;
        break;
    case kProportional:
        break;
    }
}

// Returns by how much the view has grown.
WrappingInt WidenLabel(ViewProxy& view, WrappingInt labelWidth)
{
    // Size and label grow together, so the field keeps its width: a view of 150 whose label goes
    // from 50 to 80 becomes 180.
    const WrappingInt growth = labelWidth - view.labelWidth;
    view.x.size += growth;
    view.labelWidth = labelWidth;
    return growth;
}

void JoinLabelColumn(ViewProxy& child, WrappingInt labelWidth)
{
    // A filling child takes its size from the column in AlignHorizontally, so only its label width
    // is set here.
    if (child.x.alignment == kFill)
        child.labelWidth = labelWidth;
    else if (child.hasLabel && (child.x.alignment == kUnset || child.x.alignment == kLeftOrTop))
        WidenLabel(child, labelWidth);
}

void PlaceColumn(ViewProxy& column)
{
    // An unset child of a column is centred in a slot that takes a share of the spare height,
    // while one in a row just follows the child before it.
    Line(column, &ViewProxy::y, kCenter).Place();
    for (const auto& child : column.children) {
        if (column.hasLabel)
            JoinLabelColumn(*child, column.labelWidth - column.x.startMargin);
        AlignHorizontally(child->x, column.x);
    }
}

void PlaceRow(ViewProxy& row)
{
    // Hands the label width that the column may have set on the row down to its first child. This
    // has to come before Line, because the growth uses up spare room that would otherwise be
    // shared out.
    if (row.labelWidth > 0 && HasLeadingLabel(row))
        row.childSizeSum += WidenLabel(*row.children.front(), row.labelWidth - row.x.ContentStart());
    Line(row, &ViewProxy::x, kLeftOrTop).Place();
    for (const auto& child : row.children)
        AlignVertically(child->y, row.y);
}

void PlaceOverlay(ViewProxy& overlay)
{
    for (const auto& child : overlay.children) {
        AlignHorizontally(child->x, overlay.x);
        // Vertical alignment is not looked at here: every child gets the full content height.
        child->y.position = overlay.y.ContentStart();
        child->y.size = overlay.y.ContentSize();
    }
}

} // namespace

void MeasureViews(ViewProxy& view)
{
    if (view.children.empty())
        return;
    for (const auto& child : view.children)
        MeasureViews(*child);
    // Has to come before the container is measured, because the first and last child decide its
    // outsets and the first one a row's label. The new order also holds for placing.
    if (view.reverse)
        std::ranges::reverse(view.children);

    switch (view.placement) {
    case UlaPlacement::kColumn:
        MeasureColumn(view);
        break;
    case UlaPlacement::kRow:
        MeasureRow(view);
        break;
    case UlaPlacement::kOffscreen:
        MeasureOverlay(view, &ViewProxy::x);
        MeasureOverlay(view, &ViewProxy::y);
        break;
    }
}

void PlaceViews(ViewProxy& view)
{
    if (view.children.empty())
        return;
    if (view.placement == UlaPlacement::kRow)
        PlaceRow(view);
    else if (view.placement == UlaPlacement::kOffscreen)
        PlaceOverlay(view);
    else
        PlaceColumn(view);

    // The offset is added after the siblings are placed, so it moves this child without pushing
    // them. The child's size is settled by now, which its own children depend on. Positions stay
    // relative to the container, as no parent position is added.
    for (const auto& child : view.children) {
        child->x.position += child->x.offset;
        child->y.position += child->y.offset;
        PlaceViews(*child);
    }
}

} // namespace Orvalo
