// Moving and sizing a window. Callers speak of the client area, whereas the system moves the frame around it.
#include "views/window/Window.h"

#include "views/desktop/Desktop.h"

#include <algorithm>

namespace Orvalo {
namespace {

CPoint MapOrigin(HWND from, HWND to)
{
    POINT origin{};
    if (from)
        ::MapWindowPoints(from, to, &origin, 1);
    return FromNative(origin);
}

CRect ClientAreaOf(HWND handle)
{
    RECT area{};
    ::GetClientRect(handle, &area);
    return FromNative(area);
}

} // namespace

CPoint CWindow::GetGlobalOrigin() const
{
    return MapOrigin(mNativeWindow, IsMDIDocument() ? mOwnerHandle : HWND_DESKTOP);
}

CPoint CWindow::GetPortSize() const
{
    return ClientAreaOf(mNativeWindow).Size();
}

CRect CWindow::GetClientBoundsOnScreen() const
{
    return CRect::At(MapOrigin(mNativeWindow, HWND_DESKTOP), GetPortSize());
}

CRect CWindow::GetMDIClientArea() const
{
    return ClientAreaOf(mOwnerHandle);
}

CRect CWindow::GetWindowBounds() const
{
    RECT bounds{};
    return ::GetWindowRect(mNativeWindow, &bounds) ? FromNative(bounds) : CRect{};
}

CRect CWindow::GetGlobalWindowBounds() const
{
    return GetWindowBounds().Offset(GetGlobalOrigin() - GetClientBoundsOnScreen().TopLeft());
}

CInsets CWindow::GetFrameInsets()
{
    UpdateFrameInsets();
    return mFrameInsets;
}

// A minimized window keeps the insets that it will have again.
void CWindow::UpdateFrameInsets()
{
    if (::IsIconic(mNativeWindow))
        return;
    const CRect client = GetClientBoundsOnScreen();
    const CRect outer = GetWindowBounds();
    mFrameInsets = {client.left - outer.left, client.top - outer.top, outer.right - client.right,
                    outer.bottom - client.bottom};
}

void CWindow::MoveNativeWindow(const CRect& outer)
{
    ::MoveWindow(mNativeWindow, outer.left, outer.top, outer.Width(), outer.Height(), ::IsWindowVisible(mNativeWindow));
}

void CWindow::SetGlobalClientBounds(const CRect& bounds)
{
    ExitFullScreen();
    const CInsets frame = GetFrameInsets();
    MoveNativeWindow(bounds.Outset(frame));
    // A menu bar may wrap differently at the new width.
    if (GetFrameInsets() != frame)
        MoveNativeWindow(bounds.Outset(mFrameInsets));
    FinishBoundsChange();
}

void CWindow::SetGlobalWindowBounds(const CRect& bounds)
{
    ExitFullScreen();
    MoveNativeWindow(bounds);
    UpdateFrameInsets();
    FinishBoundsChange();
}

void CWindow::FinishBoundsChange()
{
    SyncFrameToWindow();
    Refresh();
    if (IsDrawBuffered()) {
        UpdateAlias();
        GetWindowPort().FlushDrawing();
    }
}

// A minimized window has no client area, and its views keep their places.
void CWindow::FitFrameTo(CPoint size)
{
    const CPoint growth = size - GetLocalFrame().Size();
    if (size.x < 1 || size.y < 1 || growth == CPoint{})
        return;
    FrameChanged({0, 0, growth.x, growth.y});
    Refresh();
    if (IsDrawBuffered())
        RedrawNow(RDW_NOCHILDREN);
}

void CWindow::InsetBounds(const EdgeDeltas& deltas)
{
    if (deltas == EdgeDeltas{})
        return;
    const CRect r = GetGlobalClientBounds();
    SetGlobalClientBounds({r.left + deltas.left, r.top + deltas.top, r.right + deltas.right, r.bottom + deltas.bottom});
}

void CWindow::SetSize(CPoint size)
{
    if (size.x > 0 && size.y > 0)
        SetGlobalClientBounds(CRect::At(GetGlobalOrigin(), size));
}

void CWindow::ApplySizeLimits()
{
    if (!IsRestored())
        return;
    const CPoint size = GetLocalFrame().Size();
    const CPoint minimum = GetMinimumSize();
    const CPoint maximum = GetMaximumSize();
    const CPoint allowed{std::min(std::max(size.x, minimum.x), maximum.x),
                         std::min(std::max(size.y, minimum.y), maximum.y)};
    ResizeBy(allowed - size);
}

void CWindow::MoveTo(CPoint topLeft)
{
    ExitFullScreen();
    MoveNativeWindow(CRect::At(topLeft, GetLocalFrame().Size()).Outset(GetFrameInsets()));
}

void CWindow::MoveWindowTo(CPoint topLeft)
{
    const CInsets frame = GetFrameInsets();
    MoveTo(topLeft + CPoint{frame.left, frame.top});
}

void CWindow::ShowAs(int showCommand)
{
    ExitFullScreen();
    ::ShowWindow(mNativeWindow, showCommand);
}

void CWindow::EnterFullScreen()
{
    if (!mNativeWindow || IsFullScreen() || IsMDIDocument())
        return;
    mBoundsBeforeFullScreen = GetGlobalClientBounds();
    CDesktop& desktop = *CDesktop::Get();
    desktop.RebuildMonitors();
    const CMonitorInfo monitor = desktop.FindMonitorForRect(mBoundsBeforeFullScreen);
    if (monitor.isPrimary && ChangeStatus(kHoldsBatch, true))
        desktop.BeginBatch();
    SetGlobalClientBounds(monitor.bounds);
    mStatus.Set(kFullScreen);
}

void CWindow::ExitFullScreen()
{
    if (!ChangeStatus(kFullScreen, false))
        return;
    SetGlobalClientBounds(mBoundsBeforeFullScreen);
    if (ChangeStatus(kHoldsBatch, false))
        CDesktop::Get()->EndBatch();
}

} // namespace Orvalo
