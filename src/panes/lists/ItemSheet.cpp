#include "panes/lists/ItemSheet.h"

namespace Orvalo {

void CItemSheet::AdjustContextCursorOutside(const InputEvent& event)
{
    if (GetContextMenuOutside(event))
        CSheet::AdjustContextMenuCursor(event);
    else
        AdjustCursorOutside(event);
}

bool CItemSheet::DoKey(const CKeyboardMessage& message)
{
    if (IsResponsive() && (OfferToItems([&](CSheetItem& item) { return item.DoKey(message); }) || DoSheetKey(message)))
        return true;
    return CSheet::DoKey(message);
}

bool CItemSheet::DoMenu(const CMenuMessage& message)
{
    return OfferToItems([&](CSheetItem& item) { return item.DoMenu(message); }) || DoSheetMenu(message);
}

bool CItemSheet::DoCommand(const CCommandMessage& message)
{
    return OfferToItems([&](CSheetItem& item) { return item.DoCommand(message); }) || DoSheetCommand(message);
}

bool CItemSheet::DoValue(const CValueMessage& message)
{
    return OfferToItems([&](CSheetItem& item) { return item.DoValue(message); }) || DoSheetValue(message);
}

} // namespace Orvalo
