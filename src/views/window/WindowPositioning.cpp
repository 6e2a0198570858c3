// Where a window goes on the monitors: its placement record, and keeping it in sight.
#include "views/window/Window.h"

#include "views/desktop/Desktop.h"

#include <algorithm>

namespace Orvalo {
namespace {

CDesktop& CurrentDesktop()
{
    CDesktop& desktop = *CDesktop::Get();
    desktop.RebuildMonitors();
    return desktop;
}

// A rectangle that is too large keeps its top left corner inside.
CRect MovedInto(CRect rect, const CRect& area)
{
    // The right and bottom edges are pulled in first and the left and top last, so the latter win.
    // In an area from 0 to 100, a side from 50 to 170 moves by -70 to -20..100, then by 20 to
    // 0..120.
    rect = rect.Offset({std::min(area.right - rect.right, 0), std::min(area.bottom - rect.bottom, 0)});
    return rect.Offset({std::max(area.left - rect.left, 0), std::max(area.top - rect.top, 0)});
}

CRect LimitedTo(const CRect& rect, CPoint size)
{
    return CRect::At(rect.TopLeft(), {std::min(rect.Width(), size.x), std::min(rect.Height(), size.y)});
}

int32_t FractionOf(int32_t length, double fraction)
{
    return static_cast<int32_t>(RoundHalfAwayFromZero(length * fraction));
}

} // namespace

// An MDI document is placed inside the MDI client area, and `monitor` is then ignored.
CRect CWindow::GetMonitorWorkArea(int32_t monitor) const
{
    return IsMDIDocument() ? GetMDIClientArea() : CurrentDesktop().GetDefaultMonitor(monitor).workRect;
}

CRect CWindow::GetCurrentMonitorWorkArea() const
{
    return IsMDIDocument() ? GetMDIClientArea() : GetScreenWorkArea();
}

CRect CWindow::GetScreenWorkArea() const
{
    return CurrentDesktop().FindMonitorForRect(GetClientBoundsOnScreen()).workRect;
}

CRect CWindow::GetPlacementBounds()
{
    return mPlacement.ComputeDefaultBounds(GetMonitorWorkArea(mPlacement.monitor), GetFrameInsets());
}

void CWindow::ApplyPlacement()
{
    SetGlobalClientBounds(mPlacement.ComputeBounds(GetMonitorWorkArea(mPlacement.monitor), GetFrameInsets()));
}

void CWindow::SavePlacement()
{
    WINDOWPLACEMENT native{sizeof native};
    if (!mNativeWindow || !::GetWindowPlacement(mNativeWindow, &native))
        return;
    const CRect restored = FromNative(native.rcNormalPosition).Inset(GetFrameInsets());
    // The order matters: Windows counts a maximized or minimized window as visible too, so the
    // test for a normal one comes last. A hidden window in none of the earlier states leaves the
    // record as it was.
    if (IsFullScreen())
        mPlacement.SetStateAndRects(kWinState_FullScreen, GetGlobalClientBounds(), mBoundsBeforeFullScreen);
    else if (::IsZoomed(mNativeWindow))
        mPlacement.SetStateAndRect(kWinState_Maximized, restored);
    else if (::IsIconic(mNativeWindow))
        mPlacement.SetStateAndRect(kWinState_Minimized, restored);
    else if (::IsWindowVisible(mNativeWindow))
        mPlacement.SetStateAndRect(kWinState_Normal, GetGlobalClientBounds());
}

CRect CWindow::ConstrainBounds()
{
    const CRect box = GetScreenWorkArea().Inset(GetConstrainMargins()).Inset(GetFrameInsets());
    // Starts at the present corner with the full size of the box. If the box spans 0 to 1000, the
    // client's left edge is at 500 and the maximum width is 600, then 500..1100 is moved to
    // 400..1000.
    const CRect largest = CRect::At(GetClientBoundsOnScreen().TopLeft(), box.Size());
    return MovedInto(LimitedTo(largest, GetMaximumSize()), box);
}

void CWindow::ConstrainToScreen(bool shrink)
{
    if (!IsRestored())
        return;
    const CRect area = GetCurrentMonitorWorkArea();
    // The call above has rebuilt the monitors, except for an MDI document, which does not need
    // them here.
    const CRegion allowed = IsMDIDocument() ? CRegion(area) : CDesktop::Get()->GetWorkAreasRegion();
    CRect bounds = GetGlobalWindowBounds();
    // A window that spans two monitors stays put as long as no part of it lies outside the work
    // areas.
    if ((CRegion(bounds) - allowed).IsEmpty())
        return;
    if (shrink) {
        // The frame is added because `bounds` is the outer rectangle. A minimum larger than the
        // area wins over it.
        const CPoint smallest = GetMinimumSize() + GetFrameInsets().Total();
        bounds = LimitedTo(bounds, {std::max(area.Width(), smallest.x), std::max(area.Height(), smallest.y)});
    }
    SetGlobalWindowBounds(MovedInto(bounds, area));
}

void CWindow::Center(CenterOn where)
{
    const CWindow* owner = where == CenterOn::kOwner ? GetOwnerWindow() : nullptr;
    const CRect area = owner ? owner->GetWindowBounds() : CurrentDesktop().GetPrimaryMonitor().workRect;
    MoveWindowTo(area.Center() - CRect::FromSize(GetWindowSize()).Center());
}

void CWindow::PositionOnScreen(double xFraction, double yFraction)
{
    const CRect area = GetMonitorWorkArea(kMonitor_Main);
    // In an area 1000 wide, a window 600 wide leaves 400 free, so a fraction of 0.25 puts it 100
    // from the left edge.
    const CPoint free = area.Size() - GetWindowSize();
    MoveWindowTo(area.TopLeft() + CPoint{FractionOf(free.x, xFraction), FractionOf(free.y, yFraction)});
}

} // namespace Orvalo
