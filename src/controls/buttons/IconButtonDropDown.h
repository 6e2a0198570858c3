// An icon button with a small arrow, which pops up a menu when it is pressed. It reports no click of its own: the
// menu's commands go to its parents.
#pragma once

#include "controls/buttons/IconButton.h"
#include "controls/menus/Menu.h"
#include "controls/menus/MenuOpening.h"

namespace Orvalo {

class CIconButtonDropDown : public CIconButton {
public:
    CIconButtonDropDown(CView& supervisor, const UlaLayoutRecord& record);

    // The caller keeps the menu. Without one, the button does nothing.
    CMenu* GetMenu() const { return mMenu; }
    void SetMenu(CMenu* menu);
    void SetPopupPositions(const PopupPositions& positions) { mPositions = positions; }

    void OnPrimaryDown(const MouseEvent& event) override;

protected:
    virtual MenuAnchor ComputePopupPoint(const CRect& rect) const { return mPositions.ComputePopupPoint(rect); }
    void DrawButtonContent(const CDrawRequest& request, const CRect& content) override;

private:
    void ShowMenuOpen(bool open);

    ViewRef<CMenu> mMenu;
    PopupPositions mPositions;
};

} // namespace Orvalo
