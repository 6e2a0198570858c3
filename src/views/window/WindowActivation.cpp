// Showing, enabling and activating a window, alone and together with its owner, its palettes and the application.
#include "views/window/Window.h"

#include "runtime/ScopeGuard.h"
#include "runtime/process/Process.h"
#include "views/desktop/Desktop.h"
#include "views/popups/Popup.h"
#include "views/tracking/Tracker.h"

#include <utility>

namespace Orvalo {
namespace {

bool gHasShownMainWindow = false;
bool gIsApplicationInBackground = false;

// The popups are closed at their next step, when no handler of theirs is on the stack any more.
void CancelTrackingAndPopups()
{
    if (CTracker* tracker = CTracker::GetCurrent())
        tracker->FinishTracking();
    CPopup::HideAll();
    CPopup::RequestCloseAll();
}

} // namespace

void CWindow::Show()
{
    if (!mNativeWindow)
        return;
    if (IsModal() && ChangeStatus(kHoldsDesktop, true))
        CDesktop::Get()->BeginModal();
    if (HasFeature(kWin_DisableOwner))
        DisableOwner();
    if (mPlacement.state == kWinState_FullScreen)
        EnterFullScreen();
    if (!::IsWindowVisible(mNativeWindow))
        ::ShowWindow(mNativeWindow, GetShowCommand());
    CView::Show();
}

int CWindow::GetShowCommand() const
{
    if (mStartupShowCommand > SW_HIDE)
        return *mStartupShowCommand;
    if (mPlacement.state == kWinState_Minimized)
        return SW_SHOWMINIMIZED;
    if (mPlacement.state == kWinState_Maximized)
        return SW_SHOWMAXIMIZED;
    return ::IsWindowEnabled(mNativeWindow) ? SW_SHOW : SW_SHOWNOACTIVATE;
}

void CWindow::Hide()
{
    // First, or the system would find no window of ours to activate and turn to another application.
    EnableOwner();
    SetCanBeTarget(false);
    SetBullseye(false);
    SavePlacement();

    if (::IsWindowVisible(mNativeWindow)) {
        // Popups and palettes also look active while another window has the activation, which must keep it.
        if (mOwnerHandle && IsActive() && IsEnabled() && ::GetActiveWindow() == mNativeWindow)
            ::SetActiveWindow(mOwnerHandle);
        ::ShowWindow(mNativeWindow, SW_HIDE);
    }
    CView::Hide();
    Deactivate();
    ExitFullScreen();
    if (ChangeStatus(kHoldsDesktop, false))
        CDesktop::Get()->EndModal();
}

void CWindow::ShowAndSelect()
{
    const ScopeGuard forget([&] { mStartupShowCommand.reset(); });
    if (ShowAsFirstWindow())
        return;
    Activate();
    Show();
    BringToFront();
    UpdateAlias();
    if (AcceptsKeyboardTarget() && IsEnabled())
        SelectFirstTabStop();
}

// Whoever started the program may have a say in how its first window shows. True when that was without activation.
bool CWindow::ShowAsFirstWindow()
{
    if (IsModal() || IsFloating() || IsPopup() || std::exchange(gHasShownMainWindow, true) || !CProcess::GetCurrent())
        return false;
    mStartupShowCommand = CProcess::GetCurrent()->GetStartupShowCommand();
    if (mStartupShowCommand != SW_SHOWNOACTIVATE && mStartupShowCommand != SW_SHOWMINNOACTIVE &&
        mStartupShowCommand != SW_SHOWNA)
        return false;
    Show();
    UpdateAlias();
    return true;
}

void CWindow::SelectFirstTabStop()
{
    if (CView* first = FindFirstTabStop())
        first->TakeTargetAndSelect();
    else if (IsBullseye())
        BecomeTargetAndSelect();
}

void CWindow::BringToFront()
{
    if (!mNativeWindow)
        return;
    if (!IsVisible())
        Show();
    if (IsMDIDocument())
        ::SendMessageW(mOwnerHandle, WM_MDIACTIVATE, reinterpret_cast<WPARAM>(mNativeWindow), 0);
    else
        ::BringWindowToTop(mNativeWindow);
    Enable();
    Activate();
}

LRESULT CWindow::OnShowWindow(const NativeMessage& message)
{
    const bool followsOwner = message.lParam != 0;
    if (followsOwner)
        return CallDefaultWindowProc(message);
    if (message.wParam) {
        CView::Show();
    } else {
        Deactivate();
        CView::Hide();
    }
    return 0;
}

// Enabling

void CWindow::Enable()
{
    ::EnableWindow(mNativeWindow, TRUE);
    CView::Enable();
}

void CWindow::Disable()
{
    CView::Disable();
    ::EnableWindow(mNativeWindow, FALSE);
}

void CWindow::DisableOwner()
{
    if (ChangeStatus(kOwnerWasAsked, true) && mOwnerHandle && ::IsWindowEnabled(mOwnerHandle)) {
        mStatus.Set(kOwnerWasDisabled);
        ::EnableWindow(mOwnerHandle, FALSE);
    }
}

void CWindow::EnableOwner()
{
    mStatus.Clear(kOwnerWasAsked);
    if (ChangeStatus(kOwnerWasDisabled, false))
        ::EnableWindow(mOwnerHandle, TRUE);
}

std::vector<ViewRef<CWindow>> CWindow::ListOwnedFloatingWindows() const
{
    std::vector<ViewRef<CWindow>> windows;
    for (HWND handle : ListThreadWindows()) {
        CWindow* window = FromHandle(handle);
        if (window && window->IsFloating() && mNativeWindow && window->mOwnerHandle == mNativeWindow)
            windows.emplace_back(window);
    }
    return windows;
}

void CWindow::EnableOwnedWindows(bool enable)
{
    if (IsFloating())
        return;
    for (CWindow* window : ListOwnedFloatingWindows())
        ::EnableWindow(window ? window->mNativeWindow : nullptr, enable);
}

LRESULT CWindow::OnEnable(const NativeMessage& message)
{
    if (!message.wParam)
        EnableOwnedWindows(false);
    const LRESULT result = CallDefaultWindowProc(message);
    if (message.wParam)
        EnableOwnedWindows(true);
    return result;
}

LRESULT CWindow::OnCancelMode(const NativeMessage& message)
{
    CancelTrackingAndPopups();
    EndLiveChanges();
    return CallDefaultWindowProc(message);
}

// Activation

void CWindow::Activate()
{
    DrawActiveFrame(true);
    CView::Activate();
    UpdateAlias();
}

void CWindow::Deactivate()
{
    CView::Deactivate();
    DrawActiveFrame(false);
    UpdateAlias();
}

void CWindow::DrawActiveFrame(bool active)
{
    if (::IsWindowVisible(mNativeWindow))
        Send(WM_NCACTIVATE, active);
}

void CWindow::ActivateAndTarget()
{
    Activate();
    if (AcceptsKeyboardTarget() && IsVisible() && IsEnabled())
        TargetBullseyeInside(true);
}

// A window and the palettes that float over it look active together. Null stands for a window of the host.
bool CWindow::SharesActivationWith(const CWindow* other) const
{
    const bool otherFloats = other && other->IsFloating();
    if (!IsFloating())
        return otherFloats && other->GetOwnerWindow() == this;
    return GetOwnerWindow() == other || (otherFloats && GetOwnerWindow() == other->GetOwnerWindow());
}

void CWindow::BroadcastActivation(bool activating, HWND other)
{
    const ViewRef<CWindow> activated = activating ? this : FromHandle(other);
    const ViewRef<CWindow> deactivated = activating ? FromHandle(other) : this;
    for (HWND handle : ListThreadWindows()) {
        CWindow* window = FromHandle(handle);
        if (window && activating && activated)
            window->UpdateActivation(*activated, deactivated);
        if (window && !activating && deactivated)
            window->UpdateDeactivation(*deactivated, activated);
    }
}

void CWindow::UpdateActivation(const CWindow& activated, const CWindow* previous)
{
    const bool isEnabled = ::IsWindowEnabled(activated.mNativeWindow);
    if (this == &activated)
        SetActive(isEnabled);
    else if (this != previous && isEnabled && SharesActivationWith(&activated))
        Activate();
}

// A popup never takes the active look away.
void CWindow::UpdateDeactivation(const CWindow& deactivated, const CWindow* next)
{
    const bool keepsLook = deactivated.IsPopup() || (next && next->IsPopup()) ||
                           (::IsWindowEnabled(deactivated.mNativeWindow) && deactivated.SharesActivationWith(next));
    if (this == &deactivated)
        SetActive(keepsLook);
    else if (this != next && !keepsLook && SharesActivationWith(&deactivated))
        Deactivate();
}

LRESULT CWindow::OnActivate(const NativeMessage& message)
{
    const auto other = reinterpret_cast<HWND>(message.lParam);
    if (LOWORD(message.wParam) == WA_INACTIVE) {
        BroadcastActivation(false, other);
        return CallDefaultWindowProc(message);
    }
    const LRESULT result = CallDefaultWindowProc(message);
    BroadcastActivation(true, other);
    if (gIsApplicationInBackground)
        ResumeApplication();
    return result;
}

LRESULT CWindow::OnNcActivate(const NativeMessage& message)
{
    const LRESULT result = CallDefaultWindowProc(message);
    if (message.wParam && gIsApplicationInBackground)
        ResumeApplication();
    return result;
}

LRESULT CWindow::OnMDIActivate(const NativeMessage& message)
{
    const LRESULT result = CallDefaultWindowProc(message);
    if (!IsMDIDocument())
        return result;
    if (reinterpret_cast<HWND>(message.wParam) == mNativeWindow)
        Deactivate();
    if (reinterpret_cast<HWND>(message.lParam) == mNativeWindow)
        Activate();
    SyncFrameToWindow();
    return result;
}

LRESULT CWindow::OnSetFocus(const NativeMessage& message)
{
    const LRESULT result = CallDefaultWindowProc(message);
    if (AcceptsKeyboardTarget() && IsEnabled() && ::GetFocus() == mNativeWindow)
        TargetBullseyeInside(true);
    return result;
}

// The application leaves the front, and comes back

LRESULT CWindow::OnActivateApp(const NativeMessage& message)
{
    if (!message.wParam) {
        SuspendApplication();
        return CallDefaultWindowProc(message);
    }
    gIsApplicationInBackground = false;
    const LRESULT result = CallDefaultWindowProc(message);
    ResumeApplication();
    return result;
}

void CWindow::SuspendApplication()
{
    if (CPopup::IsAnyOpen())
        CancelTrackingAndPopups();
    gIsApplicationInBackground = true;
    if (CProcess* process = CProcess::GetCurrent())
        process->Suspend();
}

void CWindow::ResumeApplication()
{
    gIsApplicationInBackground = false;
    if (CProcess* process = CProcess::GetCurrent())
        process->Resume();
    UpdateAllWindows();
}

void CWindow::OnSuspend()
{
    if (IsTopmostTool())
        return;
    mStatus.Set(kActivateOnResume, IsActive());
    if (IsActive())
        Deactivate();
    mStatus.Set(kShowOnResume, IsFloating() && IsVisible());
    if (mStatus.Has(kShowOnResume))
        Hide();
}

void CWindow::OnResume()
{
    if (ChangeStatus(kShowOnResume, false))
        Show();
    if (ChangeStatus(kActivateOnResume, false))
        Activate();
}

} // namespace Orvalo
