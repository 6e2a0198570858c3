#include "controls/native/NativePane.h"

#include "runtime/ScopeGuard.h"
#include "runtime/errors/SystemError.h"
#include "runtime/system/ActivationScope.h"
#include "runtime/system/Module.h"
#include "views/window/Window.h"

namespace Orvalo {
namespace {

// The system does not clip a child to the supervisor, so one that should not show at all waits here.
constexpr CPoint kParkingPlace{4096, 4096};

HWND CreateChildWindow(HWND parent, const CRect& rect, const NativeWindowSetup& setup)
{
    const CActivationScope themedControls;
    HWND child =
        ::CreateWindowExW(setup.extendedStyle, setup.className, nullptr, WS_CHILD | WS_CLIPSIBLINGS | setup.style,
                          rect.left, rect.top, rect.Width(), rect.Height() + setup.extraHeight, parent,
                          reinterpret_cast<HMENU>(uintptr_t{setup.code}), GetHostModuleHandle(), setup.parameter);
    CSystemError::ThrowIfNullHandle(child);
    return child;
}

} // namespace

CNativePane::CNativePane(CView& supervisor, const PaneSetup& setup)
    : CPane(supervisor, setup.With(kView_InvalidOnActivate).With(kBind_PortCoordinates))
{
}

CNativePane::~CNativePane()
{
    DestroyNativeWindow();
}

void CNativePane::CreateNativeWindow(const NativeWindowSetup& setup)
{
    CWindow* window = GetViewWindow(*this);
    if (!window || !window->GetNativeWindow())
        return;

    SubclassNativeWindow(CreateChildWindow(window->GetNativeWindow(), LocalToContextRect(GetNativeRect()), setup));
    window->AddExcludedView(*this);
    OnNativeWindowCreated();
    UpdateNativeEnabling();
    ShowNativeWindow(IsVisible());
}

void CNativePane::SubclassNativeWindow(HWND child)
{
    ScopeGuard orphan([child] { ::DestroyWindow(child); });
    mSubclass.emplace(child, [this](const NativeMessage& message) { return HandleNativeMessage(message); });
    orphan.Dismiss();
    Attach(child);
}

void CNativePane::DestroyNativeWindow()
{
    if (CWindow* window = GetViewWindow(*this))
        window->RemoveExcludedView(*this);

    // The child lets go first, so that its last messages and notifications find no pane.
    HWND child = GetNativeWindow();
    mSubclass.reset();
    if (child) {
        Detach(child);
        ::DestroyWindow(child);
    }
}

HWND CNativePane::GetNativeHandle() const
{
    HWND child = GetNativeWindow();
    return child ? child : CPane::GetNativeHandle();
}

LRESULT CNativePane::SendNative(UINT id, WPARAM wParam, LPARAM lParam) const
{
    HWND child = GetNativeWindow();
    return child ? ::SendMessageW(child, id, wParam, lParam) : 0;
}

// Following the pane

void CNativePane::DrawContent(const CDrawRequest&)
{
    if (HWND child = GetNativeWindow()) {
        ::InvalidateRect(child, nullptr, FALSE);
        ::UpdateWindow(child);
    }
}

void CNativePane::FrameChanged(const EdgeDeltas& deltas)
{
    CPane::FrameChanged(deltas);
    if (GetNativeWindow())
        MoveNativeWindow();
}

void CNativePane::MoveNativeWindow()
{
    const CRect rect = GetNativeRect();
    const CView* supervisor = GetSupervisor();
    const bool shows = supervisor && rect.Intersects(SupervisorToLocalRect(supervisor->GetLocalFrame()));
    const CPoint place = shows ? LocalToContextPoint(rect.TopLeft()) : kParkingPlace;

    HWND child = GetNativeWindow();
    ::MoveWindow(child, place.x, place.y, std::max(rect.Width(), 0), std::max(rect.Height(), 0),
                 ::IsWindowVisible(child));
}

bool CNativePane::RefreshOnScroll(CPoint)
{
    if (!IsVisible())
        return false;
    Refresh();
    return true;
}

void CNativePane::ShowNativeWindow(bool show)
{
    if (HWND child = GetNativeWindow())
        ::ShowWindow(child, show ? SW_SHOW : SW_HIDE);
}

void CNativePane::UpdateNativeEnabling()
{
    if (HWND child = GetNativeWindow())
        ::EnableWindow(child, ShouldEnableNativeWindow());
}

void CNativePane::OnShown()
{
    ShowNativeWindow(true);
}

void CNativePane::OnHidden()
{
    ShowNativeWindow(false);
}

void CNativePane::OnActivated()
{
    CPane::OnActivated();
    UpdateNativeEnabling();
}

void CNativePane::OnDeactivated()
{
    UpdateNativeEnabling();
    CPane::OnDeactivated();
}

// The child's messages

LRESULT CNativePane::HandleNativeMessage(const NativeMessage& message)
{
    switch (message.id) {
    case WM_SETFOCUS:
        return OnNativeSetFocus(message);
    case WM_KILLFOCUS:
        return OnNativeKillFocus(message);
    case WM_CANCELMODE:
        return OnNativeCancelMode(message);
    case WM_SETCURSOR:
        return OnNativeSetCursor(message);
    case WM_MOUSEMOVE:
    case WM_MOUSEHOVER:
    case WM_MOUSELEAVE:
        return OnNativePointer(message);
    case WM_KEYDOWN:
    case WM_KEYUP:
    case WM_CHAR:
    case WM_DEADCHAR:
        return OnNativeKey(message);
    case WM_SYSKEYDOWN:
    case WM_SYSKEYUP:
    case WM_SYSCHAR:
    case WM_SYSDEADCHAR:
        return OnNativeSystemKey(message);
    case WM_LBUTTONDOWN:
        return OnNativeLeftButtonDown(message);
    case WM_LBUTTONUP:
        return OnNativeLeftButtonUp(message);
    case WM_LBUTTONDBLCLK:
        return OnNativeLeftButtonDoubleClick(message);
    case WM_RBUTTONDOWN:
        return OnNativeRightButtonDown(message);
    case WM_RBUTTONUP:
        return OnNativeRightButtonUp(message);
    case WM_RBUTTONDBLCLK:
        return OnNativeRightButtonDoubleClick(message);
    default:
        return OnNativeOtherMessage(message);
    }
}

LRESULT CNativePane::CallDefaultProc(const NativeMessage& message)
{
    return mSubclass ? mSubclass->CallPrevious(message) : 0;
}

LRESULT CNativePane::OnNativeMouseButton(const NativeMessage& message)
{
    const ViewRef self(this);
    const bool mayClick = IsTarget() || CanCurrentTargetResign(IsSupressSurrenders());
    return mayClick && self ? CallDefaultProc(message) : 0;
}

LRESULT CNativePane::OnNativePointer(const NativeMessage& message)
{
    const ViewRef self(this);
    const LRESULT result = CallDefaultProc(message);
    if (!self)
        return result;
    if (message.id == WM_MOUSELEAVE)
        mChildAwaitsLeave = false;
    else if (GetHoverView() == this)
        TakeOverLeaveTracking();
    return result;
}

// Wine learns that the pointer has left a window by looking, at the window's hover time, for as long as it stays; a
// button asks for 1 ms, and so the event step would turn a hundred times a second at rest. The framework's own hover
// tracking sees the pointer leave anyway. A hover that the child waits for still comes from the system.
void CNativePane::TakeOverLeaveTracking()
{
    TRACKMOUSEEVENT tracking{.cbSize = sizeof tracking, .dwFlags = TME_QUERY};
    if (!::TrackMouseEvent(&tracking) || tracking.hwndTrack != GetNativeWindow() ||
        (tracking.dwFlags & (TME_HOVER | TME_LEAVE | TME_NONCLIENT)) != TME_LEAVE)
        return;
    tracking.dwFlags = TME_CANCEL | TME_LEAVE;
    if (::TrackMouseEvent(&tracking))
        mChildAwaitsLeave = true;
}

void CNativePane::OnMouseExit()
{
    CPane::OnMouseExit();
    if (mChildAwaitsLeave)
        SendNative(WM_MOUSELEAVE);
}

LRESULT CNativePane::OnNativeKey(const NativeMessage& message)
{
    if (CWindow* window = GetViewWindow(*this))
        window->PreTranslateKeyMessage(message, true);
    return 0;
}

LRESULT CNativePane::OnNativeSystemKey(const NativeMessage& message)
{
    if (CWindow* window = GetViewWindow(*this); window && message.id == WM_SYSKEYDOWN)
        window->SetShowKeyboardAccelerators(true);
    return OfferKeyToFramework(message);
}

LRESULT CNativePane::OfferKeyToFramework(const NativeMessage& message)
{
    const ViewRef self(this);
    CWindow* window = GetViewWindow(*this);
    const bool handled = window && window->PreTranslateKeyMessage(message);
    return handled || !self ? 0 : CallDefaultProc(message);
}

LRESULT CNativePane::PassKeyToChild(const NativeMessage& message)
{
    const LRESULT result = CallDefaultProc(message);
    CWindow::ResetKeyRepeatTracking();
    return result;
}

LRESULT CNativePane::OnNativeSetFocus(const NativeMessage& message)
{
    const ViewRef self(this);
    const LRESULT result = CallDefaultProc(message);
    if (self && ::GetFocus() == GetNativeWindow())
        BecomeTarget(true);
    if (CWindow* window = self ? GetViewWindow(*this) : nullptr)
        window->SetShowFocusRectangles(true);
    return result;
}

} // namespace Orvalo
