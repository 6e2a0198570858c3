// The mouse on a cell sheet: hovering, cursors, clicks and context menus.
#include "panes/lists/CellSheet.h"

#include "controls/menus/MenuOpening.h"

namespace Orvalo {

std::optional<CellHit> CCellSheet::HitTest(CPoint point) const
{
    if (const auto index = FindCellAtPoint(point))
        return CellHit{*index, point - GetCellRect(*index).TopLeft()};
    return {};
}

void CCellSheet::ForgetMouseCells()
{
    mHoverCell = mPressedCell = kNoCell;
    mHoverPart = 0;
}

// Hovering

void CCellSheet::TrackHover(CPoint point)
{
    if (const auto hit = HitTest(point); hit && IsLive()) {
        CCellSheetItem* item = GetItem(hit->index);
        if (const auto part = item ? item->HitTestPart(*hit) : HitTestCellPart(*hit))
            return SetHoverCell(hit->index, *part);
    }
    SetHoverCell(kNoCell);
}

void CCellSheet::SetHoverCell(int32_t index, int32_t part, bool now)
{
    if (index == mHoverCell && part == mHoverPart)
        return;
    mHoverPart = part;
    if (const int32_t left = std::exchange(mHoverCell, index); left != index)
        InvalidateCell(left, now);
    InvalidateCell(index, now);
    if (now && IsVisible())
        UpdateVisible();
}

// Cursors

void CCellSheet::AdjustCursor(const InputEvent& event)
{
    if (const auto hit = HitTest(event.point))
        DispatchCursor(event, *hit);
    else
        AdjustCursorOutside(event);
}

void CCellSheet::DispatchCursor(const InputEvent& event, const CellHit& hit)
{
    CCellSheetItem* item = GetItem(hit.index);
    item ? item->AdjustCursor(event, hit) : AdjustCellCursor(event, hit);
}

void CCellSheet::AdjustContextMenuCursor(const InputEvent& event)
{
    const auto hit = HitTest(event.point);
    if (!hit)
        return AdjustContextCursorOutside(event);
    CCellSheetItem* item = GetItem(hit->index);
    item ? item->AdjustContextCursor(event, *hit) : AdjustCellContextCursor(event, *hit);
}

void CCellSheet::AdjustCellContextCursor(const InputEvent& event, const CellHit& hit)
{
    if (AskContextMenu(hit, event.modifiers).menu)
        CItemSheet::AdjustContextMenuCursor(event);
    else
        DispatchCursor(event, hit);
}

// Clicks

void CCellSheet::OnPrimaryDown(const MouseEvent& event)
{
    const int32_t lastPressed = std::exchange(mPressedCell, kNoCell);
    if (!IsLive())
        return;
    const auto hit = HitTest(event.point);
    if (!hit)
        return ClickOutside(event);

    mPressedCell = hit->index;
    if (mPressedCell != lastPressed)
        RememberClick(event);
    DispatchClick(event, *hit);
}

void CCellSheet::DispatchClick(const MouseEvent& event, const CellHit& hit)
{
    CCellSheetItem* item = GetItem(hit.index);
    item ? item->Click(event, hit) : ClickCell(event, hit);
}

void CCellSheet::ClickCell(const MouseEvent& event, const CellHit& hit)
{
    const bool multiple = HasCellOption(kCellSheet_MultiSelect);
    const bool scattered = multiple && !HasCellOption(kCellSheet_ContiguousSelect);
    SelectCell(hit.index,
               {.extend = multiple && event.modifiers.HasShift(), .toggle = scattered && event.modifiers.HasCommand()},
               kPhase_Changed);
}

void CCellSheet::ClickOutside(const MouseEvent&)
{
    if (HasCellOption(kCellSheet_DeselectOutside))
        DeselectAll(kPhase_Changed, true);
}

bool CCellSheet::OnPrimaryMultiClick(const MouseEvent& event, uint32_t count)
{
    const int32_t lastPressed = std::exchange(mPressedCell, kNoCell);
    const auto hit = HitTest(event.point);
    if (!hit || !IsLive())
        return false;

    mPressedCell = hit->index;
    if (mPressedCell != lastPressed) {
        ResetClickCount();
        return false;
    }
    CCellSheetItem* item = GetItem(hit->index);
    return item ? item->MultiClick(event, count, *hit) : MultiClickCell(event, count, *hit);
}

// Context menus

void CCellSheet::OnContextDown(const MouseEvent& event)
{
    mPressedCell = kNoCell;
    if (!IsLive())
        return;
    const auto hit = HitTest(event.point);
    if (!hit)
        return ContextClickOutside(event);
    CCellSheetItem* item = GetItem(hit->index);
    item ? item->ContextClick(event, *hit) : ContextClickCell(event, *hit);
}

ContextMenuOffer CCellSheet::AskContextMenu(const CellHit& hit, KeyModifiers modifiers)
{
    CCellSheetItem* item = GetItem(hit.index);
    return item ? item->GetContextMenu(hit, modifiers) : GetCellContextMenu(hit, modifiers);
}

void CCellSheet::ContextClickCell(const MouseEvent& event, const CellHit& hit)
{
    const ContextMenuOffer offer = AskContextMenu(hit, event.modifiers);
    if (!offer.menu)
        return DispatchClick(event, hit);

    const ViewRef self(this);
    const ViewRef menu(offer.menu);
    if (offer.selectFirst)
        SelectCell(hit.index, {}, kPhase_Changed, true);
    if (self && menu)
        PopUpContextMenu(event, *menu, hit.index);
}

void CCellSheet::ContextClickOutside(const MouseEvent& event)
{
    if (CMenu* menu = GetContextMenuOutside(event))
        PopUpContextMenu(event, *menu, kNoCell);
    else
        ClickOutside(event);
}

void CCellSheet::PopUpContextMenu(const MouseEvent& event, CMenu& menu, int32_t index)
{
    OpenMenu(*this, event, menu, {event.point + kContextMenuOffset}, this, [&](bool open) {
        mContextCell = open ? index : kNoCell;
        InvalidateCell(index, true);
    });
}

bool CCellSheet::OfferToItems(const ItemHandler& handler)
{
    CCellSheetItem* item = GetItem(mContextCell);
    return item && handler(*item);
}

} // namespace Orvalo
