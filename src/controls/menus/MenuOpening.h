// How a press on a control opens a menu: where the menu goes, and the steps that all such controls share.
#pragma once

#include "runtime/input/InputEvent.h"

#include <functional>

namespace Orvalo {

class CMenu;
class CMessenger;
class CView;
struct UlaLayoutRecord;

// A point of the control, and the fractions of the menu that come to lie on it.
struct MenuAnchor {
    CPoint point;
    double menuX = 0;
    double menuY = 0;
};

// The same for a control of any size. By default the menu hangs from its bottom-left corner.
struct PopupPositions {
    double popupX = 0;
    double popupY = 1;
    double menuX = 0;
    double menuY = 0;

    MenuAnchor ComputePopupPoint(const CRect& rect) const;
};

PopupPositions ReadPopupPositions(const UlaLayoutRecord& record);

// Pops the menu up for the target. `showOpen` is told true before, and false afterwards: also when the chosen command
// throws, but not when it deletes the view.
void OpenMenu(CView& view, const MouseEvent& press, CMenu& menu, const MenuAnchor& anchor, CMessenger* target,
              const std::function<void(bool open)>& showOpen);
// The same, unless the menu is null, the view is disabled or inactive, or this very press has just closed the menu.
void OpenMenuForPress(CView& view, const MouseEvent& press, CMenu* menu, const MenuAnchor& anchor, CMessenger* target,
                      const std::function<void(bool open)>& showOpen);

} // namespace Orvalo
