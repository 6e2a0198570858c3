// A pane that pops up a menu when it is clicked. It keeps the pressed and rollover states for a derived class to draw,
// and has no look of its own. The menu's commands go to the pane's parents.
#pragma once

#include "controls/buttons/CustomButton.h"
#include "controls/menus/Menu.h"
#include "controls/menus/MenuOpening.h"

namespace Orvalo {

class CMenuPopup : public CPane {
public:
    CMenuPopup(CView& supervisor, const PaneSetup& setup, const PopupPositions& positions = {});
    CMenuPopup(CView& supervisor, const UlaLayoutRecord& record);

    // The caller keeps the menu.
    CMenu* GetMenu() const { return mMenu; }
    void SetMenu(CMenu* menu);
    void SetPopupPositions(const PopupPositions& positions) { mPositions = positions; }

    // Pressed and rollover. Without `now`, a change only invalidates.
    ButtonFlags GetVisualState() const { return mState; }
    void SetVisualState(ButtonFlags state, bool now = true);
    bool IsPressed() const { return mState.Has(ButtonFlag::kPressed); }
    bool IsRollover() const { return mState.Has(ButtonFlag::kRollover); }
    void SetPressed(bool on, bool now = true) { SetVisualState(mState.With(ButtonFlag::kPressed, on), now); }

    virtual bool ContainsPoint(CPoint point) const { return GetFrameRegion().ContainsPoint(point); }

    void OnMouseEnter(const InputEvent& event) override { UpdateHover(event.point); }
    void OnMouseMoved(const InputEvent& event) override { UpdateHover(event.point); }
    void OnMouseHover(const InputEvent& event) override { UpdateHover(event.point); }
    void OnMouseExit() override { SetRollover(false); }
    void OnPrimaryDown(const MouseEvent& event) override;
    void OnContextDown(const MouseEvent& event) override { OnPrimaryDown(event); }

protected:
    // What a change of state redraws.
    virtual CRegion GetStateRegion() const { return GetImage(); }
    virtual MenuAnchor ComputePopupPoint(const CRect& rect) const { return mPositions.ComputePopupPoint(rect); }
    virtual void UpdateHover(CPoint) { SetRollover(true); }

    SkinState GetSkinState() const { return GetButtonVisualState(IsEnabled(), IsActive(), IsPressed(), IsRollover()); }
    void SetRollover(bool on) { SetVisualState(mState.With(ButtonFlag::kRollover, on)); }

private:
    ViewRef<CMenu> mMenu;
    PopupPositions mPositions;
    ButtonFlags mState;
};

// The small glyph in the corner of a pane that opens the pane's menu. It is dimmed until it has one.
class CFlyoutPopup : public CMenuPopup {
public:
    CFlyoutPopup(CView& supervisor, const PaneSetup& setup, ControlSize size = kControlSize_Normal,
                 const PopupPositions& positions = {});
    CFlyoutPopup(CView& supervisor, const UlaLayoutRecord& record);

    static void PrepareLayout(CContext&, UlaLayoutRecord& record);

    CPoint GetMinimumSize() const override;
    void DrawContent(const CDrawRequest& request) override;

private:
    ControlSize mSize;
};

} // namespace Orvalo
