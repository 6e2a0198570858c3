/*
 * Turns a press on a view into a popped-up menu, and brackets the time it is open with calls to
 * showOpen.
 */
#include "controls/menus/MenuOpening.h"

#include "controls/menus/Menu.h"
#include "layout/NamedAttributes.h"
#include "runtime/ScopeGuard.h"
#include "runtime/errors/Reporter.h"
#include "views/tree/View.h"

namespace Orvalo {

MenuAnchor PopupPositions::ComputePopupPoint(const CRect& rect) const
{
    // Fractions are cut off, not rounded. In a rectangle at (10, 20), 80 wide and 24 high, the
    // default positions give (10, 44), and a popupX of 0.5 moves that to (50, 44).
    const CPoint point{static_cast<int32_t>(rect.left + rect.Width() * popupX),
                       static_cast<int32_t>(rect.top + rect.Height() * popupY)};
    return {point, menuX, menuY};
}

PopupPositions ReadPopupPositions(const UlaLayoutRecord& record)
{
    const PopupPositions defaults;
    return {ReadPopupPosXAttribute(record, defaults.popupX), ReadPopupPosYAttribute(record, defaults.popupY),
            ReadMenuPosXAttribute(record, defaults.menuX), ReadMenuPosYAttribute(record, defaults.menuY)};
}

void OpenMenuForPress(CView& view, const MouseEvent& press, CMenu* menu, const MenuAnchor& anchor, CMessenger* target,
                      const std::function<void(bool open)>& showOpen)
{
    if (menu && view.IsActive() && view.IsEnabled() && !menu->WasClosedSince(press.time))
        OpenMenu(view, press, *menu, anchor, target, showOpen);
}

void OpenMenu(CView& view, const MouseEvent& press, CMenu& menu, const MenuAnchor& anchor, CMessenger* target,
              const std::function<void(bool open)>& showOpen)
{
    MouseEvent event = press;
    event.point = view.LocalToScreenPoint(anchor.point);
    // Set up before showOpen(true), so that false follows even if that call throws. The view is
    // held by a reference that can be tested, as the command may delete it. Errors are reported
    // here because an exception that escapes during unwinding would end the program.
    const ScopeGuard showClosed([&showOpen, survivor = ViewRef(&view)] {
        if (survivor)
            RunAndReport([&] { showOpen(false); });
    });
    showOpen(true);
    menu.PopUp(target, event, anchor.menuX, anchor.menuY);
}

} // namespace Orvalo
