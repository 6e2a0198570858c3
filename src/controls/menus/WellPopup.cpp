#include "controls/menus/WellPopup.h"

#include "controls/fields/DropFieldGraphic.h"
#include "graphics/skin/DrawTools.h"

namespace Orvalo {

CRect CWellPopup::GetWellRect() const
{
    return GetImage().Inset({.right = CDropFieldGraphic::kButtonWidth});
}

bool CWellPopup::PerformClick()
{
    if (!IsResponsive())
        return false;
    const bool wasPressed = IsPressed();
    SetPressed(true);
    HoldShownPress();
    SetPressed(wasPressed);
    SendCommand(CButtonControl::GetCurrentModifiers(), CButtonControl::GetCurrentEventTime());
    return true;
}

void CWellPopup::SendCommand(KeyModifiers modifiers, double time)
{
    UpdateExposed();
    PassCommandToParent(CCommandMessage(this, modifiers, time, GetId()));
}

void CWellPopup::DrawContent(const CDrawRequest& request)
{
    DrawSupervisorBehind(request);
    request.port.DrawGraphicObject(CDropFieldGraphic(GetImage(), GetSkinState()));
    DrawWell(request, GetWellContentRect());
}

void CWellPopup::DrawWell(const CDrawRequest& request, const CRect& content)
{
    request.port.EraseRectWith(content, GetDrawTools().GetWhiteFill());
}

void CWellPopup::OnPrimaryDown(const MouseEvent& event)
{
    if (!IsActive() || !IsEnabled())
        return;
    if (IsInWell(event.point))
        CWellPopupTracker(*this).Track(event);
    else if (IsInArrow(event.point))
        CMenuPopup::OnPrimaryDown(event);
}

bool CWellPopupTracker::TrackStart()
{
    mWell.SetPressed(true);
    return true;
}

bool CWellPopupTracker::TrackMove(bool, bool)
{
    mWell.SetPressed(mWell.IsInWell(GetCurrentEvent().point));
    return true;
}

void CWellPopupTracker::TrackEnd(bool aborted)
{
    // Sending the command draws the well.
    const bool clicks = mWell.IsPressed() && !aborted;
    mWell.SetPressed(false, !clicks);
    if (clicks)
        mWell.SendCommand(GetCurrentEvent().modifiers, GetCurrentEvent().time);
}

} // namespace Orvalo
