/*
 * Panes that open a menu when pressed and look pressed while it is open. The base class handles
 * the menu, the press and the visual state, and the flyout adds a size and the drawing. The pane
 * itself is the menu's target.
 */
#include "controls/menus/MenuPopup.h"

#include "controls/buttons/PopupGraphics.h"
#include "layout/NamedAttributes.h"

namespace Orvalo {

CMenuPopup::CMenuPopup(CView& supervisor, const PaneSetup& setup, const PopupPositions& positions)
    : CPane(supervisor, setup.With(kView_InvalidOnActivate)), mPositions(positions)
{
}

CMenuPopup::CMenuPopup(CView& supervisor, const UlaLayoutRecord& record)
    : CMenuPopup(supervisor, ReadPaneSetup(supervisor, record), ReadPopupPositions(record))
{
}

void CMenuPopup::SetMenu(CMenu* menu)
{
    if (std::exchange(mMenu, menu) != menu)
        DrawExposedNow();
}

void CMenuPopup::SetVisualState(ButtonFlags state, bool now)
{
    // Tracking is dropped before the comparison, so a state that differs in nothing else causes no
    // redraw.
    state.Clear(ButtonFlag::kTracking);
    if (std::exchange(mState, state) != state && IsVisible())
        DrawExposedRegionNow(GetStateRegion(), now);
}

void CMenuPopup::OnPrimaryDown(const MouseEvent& event)
{
    // Opening adds the pressed flag to the present state, while closing clears all flags, not just
    // that one.
    OpenMenuForPress(*this, event, mMenu, ComputePopupPoint(GetImage()), this,
                     [this](bool open) { SetVisualState(open ? mState | ButtonFlag::kPressed : ButtonFlags()); });
}

CFlyoutPopup::CFlyoutPopup(CView& supervisor, const PaneSetup& setup, ControlSize size, const PopupPositions& positions)
    : CMenuPopup(supervisor, setup, positions), mSize(size)
{
}

CFlyoutPopup::CFlyoutPopup(CView& supervisor, const UlaLayoutRecord& record)
    : CFlyoutPopup(supervisor, ReadPaneSetup(supervisor, record), ReadControlSizeAttribute(record, kControlSize_Normal),
                   ReadPopupPositions(record))
{
}

void CFlyoutPopup::PrepareLayout(CContext&, UlaLayoutRecord& record)
{
    // Falls back to the same normal size as the constructor, so that the default bounds fit the
    // graphic that will be drawn.
    SetDefaultSize(record, GetFlyoutGraphicSize(ReadControlSizeAttribute(record, kControlSize_Normal)));
}

CPoint CFlyoutPopup::GetMinimumSize() const
{
    return GetFlyoutGraphicSize(mSize);
}

void CFlyoutPopup::DrawContent(const CDrawRequest& request)
{
    // Without a menu, GetSkinState is passed over and only the pane's activity varies the look.
    const SkinState state = GetMenu() ? GetSkinState() : GetButtonVisualState(false, IsActive(), false, false);
    // What lies behind is painted first, since the flyout graphic goes on top of it.
    DrawSupervisorBehind(request);
    request.port.DrawGraphicObject(CFlyoutGraphic(GetImage(), state, mSize));
}

} // namespace Orvalo
