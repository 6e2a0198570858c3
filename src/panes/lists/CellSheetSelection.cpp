// Which cells of a sheet are selected, and how programs and keys change that.
#include "panes/lists/CellSheet.h"

#include "runtime/input/KeyboardMessage.h"

namespace Orvalo {
namespace {

// Both ends included, and in either order.
SelectionMask WithRange(SelectionMask mask, int32_t from, int32_t to)
{
    const auto [first, last] = std::minmax(from, to);
    mask.resize(std::max<size_t>(mask.size(), last + 1));
    std::fill(mask.begin() + first, mask.begin() + last + 1, true);
    return mask;
}

SelectionMask Only(int32_t index)
{
    return WithRange({}, index, index);
}

} // namespace

std::optional<SelectionRange> CCellSheet::GetSelectionRange() const
{
    std::optional<SelectionRange> range;
    for (int32_t index = 0; index < CountItems(); ++index) {
        if (GetItem(index)->IsSelected())
            range = range ? SelectionRange{range->first, index, range->count + 1} : SelectionRange{index, index, 1};
    }
    return range;
}

SelectionMask CCellSheet::GetSelectionMask() const
{
    SelectionMask mask(GetCellCount());
    for (int32_t index = 0; index < std::min(GetCellCount(), CountItems()); ++index)
        mask[index] = GetItem(index)->IsSelected();
    return mask;
}

bool CCellSheet::ApplySelectionMask(const SelectionMask& mask, EValuePhase phase, bool now)
{
    const CRect shown = GetCellsInRect(GetLocalFrame());
    CRegion stale;
    bool changed = false;
    for (int32_t index = 0; index < CountItems(); ++index) {
        const bool selected = index < std::ssize(mask) && mask[index];
        if (GetItem(index)->IsSelected() == selected)
            continue;
        GetItem(index)->SetSelected(selected);
        changed = true;
        if (shown.Contains(GetCellPosition(index)))
            stale |= GetCellRect(index);
    }
    if (!changed)
        return false;
    DrawVisibleRegionNow(stale, now);
    NotifySelectionChanged(phase);
    return true;
}

void CCellSheet::NotifySelectionChanged(EValuePhase phase)
{
    if (phase != kPhase_None)
        PassValueToParent(CValueMessage(this, GetId(), phase));
}

void CCellSheet::DeselectAll(EValuePhase phase, bool now)
{
    mAnchor = kNoCell;
    ApplySelectionMask({}, phase, now);
}

void CCellSheet::SelectAll(EValuePhase phase, bool now)
{
    mAnchor = GetCellCount() - 1;
    ApplySelectionMask(SelectionMask(GetCellCount(), true), phase, now);
}

void CCellSheet::SelectCell(int32_t index, SelectionMode mode, EValuePhase phase, bool now)
{
    if (!IsCell(index))
        return;

    SelectionMask mask;
    if (const auto selected = GetSelectionRange(); selected && mode.extend) {
        mask = ExtendSelectionTo(index, *selected, mode.toggle);
    } else if (mode.toggle && !mode.extend) {
        mask = ToggleCell(index);
    } else {
        mask = Only(index);
        mAnchor = index;
    }
    ApplySelectionMask(mask, phase, now);
}

SelectionMask CCellSheet::ToggleCell(int32_t index)
{
    SelectionMask mask = GetSelectionMask();
    mask[index].flip();
    mAnchor = mask[index] ? index : kNoCell;
    return mask;
}

SelectionMask CCellSheet::ExtendSelectionTo(int32_t index, const SelectionRange& selected, bool toggle)
{
    if (toggle && !IsCell(mAnchor))
        return ToggleCell(index);
    const int32_t anchor = std::exchange(mAnchor, index);
    if (toggle)
        return WithRange(GetSelectionMask(), anchor, index);
    return WithRange({}, index >= selected.first ? selected.first : selected.last, index);
}

// Keys

bool CCellSheet::DoSheetKey(const CKeyboardMessage& message)
{
    return DoNavigationKey(message) || CItemSheet::DoSheetKey(message);
}

bool CCellSheet::DoNavigationKey(const CKeyboardMessage& message)
{
    const KeyModifiers held = message.GetModifiers();
    if (!IsResponsive() || IsEditing() || held.HasControl() || held.HasAlt() || held.HasCommand())
        return false;

    const bool shift = held.HasShift();
    if (message.IsKeyDown(kKey_Right))
        MoveRight(shift);
    else if (message.IsKeyDown(kKey_Left))
        MoveLeft(shift);
    else if (message.IsKeyDown(kKey_Down))
        MoveDown(shift);
    else if (message.IsKeyDown(kKey_Up))
        MoveUp(shift);
    else if (message.IsKeyDown(kKey_Home) && !shift)
        SelectFirst();
    else if (message.IsKeyDown(kKey_End) && !shift)
        SelectLast();
    else
        return false;
    return true;
}

void CCellSheet::MoveSelection(CAxis axis, int32_t direction, bool extend)
{
    const bool forward = direction > 0;
    const auto selected = GetSelectionRange();
    if (!selected)
        return forward ? SelectFirst() : SelectLast();

    extend = extend && HasCellOption(kCellSheet_MultiSelect);
    const int32_t edge = forward ? selected->last : selected->first;
    const int32_t next = edge + GetCellIndex(axis.Point(direction, 0));
    if (IsCell(next))
        MoveTo(next, extend);
    else if (extend)
        ScrollToCell(edge);
    else
        MoveTo(edge);
}

void CCellSheet::MoveTo(int32_t index, bool extend)
{
    if (!IsCell(index))
        return;
    const ViewRef self(this);
    if (extend)
        SelectCell(index, {.extend = true}, kPhase_Changed);
    else
        ApplySelectionMask(Only(index), kPhase_Changed);
    if (self)
        ScrollToCell(index);
}

} // namespace Orvalo
