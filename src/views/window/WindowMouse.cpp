// Turns a window's native mouse messages into events for its views, or for the tracker that is running.
#include "views/window/Window.h"

#include "graphics/skin/Cursor.h"
#include "runtime/Clock.h"
#include "runtime/messages/FrameworkIds.h"
#include "views/tracking/Tracker.h"
#include "views/window/MenuKey.h"

namespace Orvalo {
namespace {

constexpr UINT kDefaultWheelLines = 3;

// The coordinates are signed: just left of the client area, 0xFFFF must become -1, not 65535.
CPoint PointOf(const NativeMessage& message)
{
    return {static_cast<int16_t>(LOWORD(message.lParam)), static_cast<int16_t>(HIWORD(message.lParam))};
}

// The system's stamp is right also when the message comes through a loop other than the process's.
InputEvent EventAt(CPoint point)
{
    return {point, GetKeyModifiers(), MillisecondsToSeconds(static_cast<uint32_t>(::GetMessageTime()))};
}

UINT GetWheelLines()
{
    UINT lines = 0;
    return ::SystemParametersInfoW(SPI_GETWHEELSCROLLLINES, 0, &lines, 0) ? lines : kDefaultWheelLines;
}

} // namespace

// A window that takes no mouse events shows the plain arrow and drops any hover still under way.
void CWindow::Hover(CPoint clientPoint)
{
    if (IsVisible() && AcceptsMouseEvents()) {
        DispatchMouseMoved(EventAt(ContextToLocalPoint(clientPoint)));
        return;
    }
    GetArrowCursor().Set();
    EndHoverTracking();
}

LRESULT CWindow::OnMouseMove(const NativeMessage& message)
{
    if (!CTracker::GetCurrent())
        Hover(PointOf(message));
    return 0;
}

// TRUE ends the system's search for a cursor. During tracking it also leaves the present cursor as
// it is. Over a child window or the frame the default procedure chooses.
LRESULT CWindow::OnSetCursor(const NativeMessage& message)
{
    if (CTracker::GetCurrent())
        return TRUE;
    if (reinterpret_cast<HWND>(message.wParam) != mNativeWindow || LOWORD(message.lParam) != HTCLIENT)
        return CallDefaultWindowProc(message);
    // WM_SETCURSOR carries no position, so it is worked out from the screen.
    Hover(GetCursorPosition() - GetClientBoundsOnScreen().TopLeft());
    return TRUE;
}

LRESULT CWindow::OnButtonDown(const NativeMessage& message, CObjID button)
{
    if (!button)
        return CallDefaultWindowProc(message);
    NoteMouseUse();
    const MouseEvent event{EventAt(PointOf(message)), button, Ids::kMouseDown};
    // Without a tracker the views get the press. A tracker gets it in screen coordinates, if it
    // wants other buttons and still tracks; otherwise the press is dropped.
    CTracker* tracker = CTracker::GetCurrent();
    if (!tracker)
        DispatchButton(event, &CView::DispatchMouseDown);
    else if (tracker->WantsOtherButtons() && tracker->IsTracking())
        tracker->HandleKeepGoingB(MovedBy(event, GetClientBoundsOnScreen().TopLeft()));
    return 0;
}

LRESULT CWindow::OnButtonUp(const NativeMessage& message, CObjID button)
{
    if (!button)
        return CallDefaultWindowProc(message);
    CTracker* tracker = CTracker::GetCurrent();
    if (!tracker)
        DispatchButton({EventAt(PointOf(message)), button, Ids::kMouseUp}, &CView::DispatchMouseUp);
    else if (tracker->GetTrackedButton() == button)
        tracker->StopTracking();
    return 0;
}

void CWindow::DispatchButton(MouseEvent event, void (CView::*dispatch)(const MouseEvent&))
{
    event.point = ContextToLocalPoint(event.point);
    if (!IsVisible() || !AcceptsMouseEvents() || !GetVisibleRegion().ContainsPoint(event.point))
        return;
    // The handler may close the window, so the port is reset only if the window and its surface
    // are still there.
    const ViewRef self(this);
    FocusAndClip();
    (this->*dispatch)(event);
    if (self && HasSurface())
        GetWindowPort().Reset();
}

LRESULT CWindow::OnMouseWheel(const NativeMessage& message)
{
    NoteMouseUse();
    const WORD keys = GET_KEYSTATE_WPARAM(message.wParam);
    const UINT lines = GetWheelLines();
    const bool byPage = lines == WHEEL_PAGESCROLL || (keys & MK_CONTROL);
    const CAxis axis = keys & MK_SHIFT ? CAxis::Horizontal() : CAxis::Vertical();
    const int64_t turn = GET_WHEEL_DELTA_WPARAM(message.wParam);
    // Turning the wheel away from the user is positive and must scroll back, hence the minus. One
    // notch is 120: with 3 lines it gives -3 steps, by page -1. The 64-bit turn keeps its sign
    // when multiplied by the unsigned line count.
    const auto steps = static_cast<int32_t>(-turn * (byPage ? 1 : lines) / WHEEL_DELTA);

    // Wheel messages give screen coordinates, unlike the button and move messages.
    const CPoint screenPoint = PointOf(message);
    CView* view = FindViewAt(ScreenToLocalPoint(screenPoint));
    InputEvent event = EventAt(view->ScreenToLocalPoint(screenPoint));
    // The key state in the message replaces the one that EventAt read.
    event.modifiers.SetShift(keys & MK_SHIFT);
    event.modifiers.SetCommand(keys & MK_CONTROL);
    event.modifiers.SetPageScroll(byPage);
    return view->HandleWheel(event, axis, steps) ? 0 : CallDefaultWindowProc(message);
}

} // namespace Orvalo
