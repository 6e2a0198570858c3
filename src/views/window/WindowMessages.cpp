// The routing of native messages, and the handlers for those from menus, from controls and about size and position.
#include "views/window/Window.h"

#include "runtime/Clock.h"
#include "runtime/messages/FrameworkIds.h"
#include "views/popups/Tip.h"
#include "views/window/MenuKey.h"

#include <algorithm>
#include <utility>

namespace Orvalo {
namespace {

constexpr int32_t kLargestWindow = 32767;
// Lets the frame of a full-screen window lie outside the screen.
constexpr int32_t kFrameAllowance = 64;
constexpr int32_t kLargestScreenWithAllowance = 16320;
// Posted to itself by a window that refused a size from outside, to say its own size once that change is over.
constexpr UINT kRestateSize = WM_APP;
constexpr int kAnswersToOneSize = 2;

// An empty id for any other button makes the button handlers fall back to the default procedure.
CObjID ExtraButtonOf(const NativeMessage& message)
{
    const WORD number = GET_XBUTTON_WPARAM(message.wParam);
    return number == XBUTTON1 ? Ids::kBackwardButton : number == XBUTTON2 ? Ids::kForwardButton : CObjID();
}

// In WM_COMMAND and the scroll messages lParam holds the handle of the sending control, or zero
// when there is none.
CNativeControl* SenderOf(const NativeMessage& message)
{
    return CNativeControl::FromHandle(reinterpret_cast<HWND>(message.lParam));
}

// Works on x or y through the member pointer. The minimum and maximum are content sizes, whereas
// the system's limits include the frame. With a frame of 16, a minimum of 200, a maximum of 800
// and system limits of 136 and 1940, the window can be dragged from 216 to 816: 1940 first grows
// to 2004 and is then cut to 816.
void LimitSizes(MINMAXINFO& limits, LONG POINT::*axis, int32_t minimum, int32_t maximum, int32_t frame)
{
    // The cap comes before the addition, so a huge maximum cannot overflow.
    const LONG largest = std::min(maximum, kLargestWindow - frame) + frame;
    LONG& minimumTrack = limits.ptMinTrackSize.*axis;
    LONG& maximumTrack = limits.ptMaxTrackSize.*axis;
    LONG& maximized = limits.ptMaxSize.*axis;

    minimumTrack = std::max<LONG>({minimumTrack, minimum + frame, 1});
    // Only the dragged size gets the allowance: a maximized window given it would overhang the work area.
    if (maximumTrack < kLargestScreenWithAllowance)
        maximumTrack += kFrameAllowance;
    maximumTrack = std::min(maximumTrack, largest);
    maximized = std::min(maximized, largest);
}

} // namespace

LRESULT CWindow::WindowProc(const NativeMessage& message)
{
    // clang-format off
    switch (message.id) {
    case WM_SHOWWINDOW:        return OnShowWindow(message);
    case WM_ENABLE:            return OnEnable(message);
    case WM_ACTIVATE:          return OnActivate(message);
    case WM_NCACTIVATE:        return OnNcActivate(message);
    case WM_MDIACTIVATE:       return OnMDIActivate(message);
    case WM_ACTIVATEAPP:       return OnActivateApp(message);
    case WM_SETFOCUS:          return OnSetFocus(message);
    case WM_CANCELMODE:        return OnCancelMode(message);
    case WM_CLOSE:             return OnCloseRequest();
    case WM_SYSCOMMAND:        return IsUnwantedMenuRequest(message) ? 0 : CallDefaultWindowProc(message);

    case WM_PAINT:             return OnPaint();
    case WM_UPDATEUISTATE:     return OnUpdateUIState(message);
    case WM_DISPLAYCHANGE:     return OnDisplayChange(message);
    case WM_THEMECHANGED:      return OnThemeChanged(message);

    case WM_GETMINMAXINFO:     return OnGetMinMaxInfo(message);
    case WM_ENTERSIZEMOVE:     return OnEnterSizeMove(message);
    case WM_EXITSIZEMOVE:      return OnExitSizeMove(message);
    case WM_WINDOWPOSCHANGING: return OnWindowPosChanging(message);
    case WM_WINDOWPOSCHANGED:  return OnWindowPosChanged(message);
    case kRestateSize:         return OnRestateSize();
    case WM_SIZE:              return OnSize(message);
    case WM_MOVE:              return OnMove(message);

    case WM_SETCURSOR:         return OnSetCursor(message);
    case WM_MOUSEMOVE:         return OnMouseMove(message);
    case WM_MOUSEWHEEL:        return OnMouseWheel(message);
    case WM_LBUTTONDOWN:       return OnButtonDown(message, Ids::kPrimaryButton);
    case WM_LBUTTONUP:         return OnButtonUp(message, Ids::kPrimaryButton);
    case WM_RBUTTONDOWN:       return OnButtonDown(message, Ids::kContextButton);
    case WM_RBUTTONUP:         return OnButtonUp(message, Ids::kContextButton);
    case WM_MBUTTONDOWN:       return OnButtonDown(message, Ids::kTertiaryButton);
    case WM_MBUTTONUP:         return OnButtonUp(message, Ids::kTertiaryButton);
    case WM_XBUTTONDOWN:       return OnButtonDown(message, ExtraButtonOf(message));
    case WM_XBUTTONUP:         return OnButtonUp(message, ExtraButtonOf(message));

    case WM_KEYDOWN:
    case WM_KEYUP:
    case WM_CHAR:
    case WM_DEADCHAR:          return OnKey(message);
    case WM_SYSKEYDOWN:
    case WM_SYSKEYUP:
    case WM_SYSCHAR:
    case WM_SYSDEADCHAR:       return OnSystemKey(message);

    case WM_INITMENU:          return OnInitMenu();
    case WM_COMMAND:           return OnCommand(message);
    case WM_HSCROLL:
    case WM_VSCROLL:           return OnScroll(message);
    case WM_DRAWITEM:          return OnDrawItem(message);
    case WM_NOTIFY:            return OnNotify(message);
    // Asking for Unicode makes common controls send the wide notifications, among them the
    // TTN_GETDISPINFOW that OnNotify answers.
    case WM_NOTIFYFORMAT:      return message.lParam == NF_QUERY ? NFR_UNICODE : CallDefaultWindowProc(message);

    default:                  return CallDefaultWindowProc(message);
    }
    // clang-format on
}

LRESULT CWindow::CallDefaultWindowProc(const NativeMessage& message)
{
    const auto [id, wParam, lParam] = message;
    // A handler may have closed the window.
    if (!mNativeWindow)
        return 0;
    // An MDI frame needs its own default procedure, which works with the client window. Until the
    // client exists the ordinary one serves.
    if (HWND client = IsMDIFrame() ? GetMDIClientHandle() : nullptr)
        return ::DefFrameProcW(mNativeWindow, client, id, wParam, lParam);
    return (IsMDIDocument() ? ::DefMDIChildProcW : ::DefWindowProcW)(mNativeWindow, id, wParam, lParam);
}

// The default procedure would destroy the window at once. Sending a command instead leaves the
// decision to whoever handles it.
LRESULT CWindow::OnCloseRequest()
{
    SendCloseCommand();
    return 0;
}

// Menus and controls

void CWindow::SetMenuBar(CWindowMenuBar* bar)
{
    // Setting the bar that is already there changes no links and just updates the insets.
    if (bar && bar != mMenuBar) {
        // A bar belongs to one window at most, so it leaves its former one first.
        if (bar->mWindow)
            bar->mWindow->DetachMenuBar();
        if (mMenuBar)
            mMenuBar->mWindow = nullptr;
        mMenuBar = bar;
        bar->mWindow = this;
        ::SetMenu(mNativeWindow, bar->GetNativeMenu());
        RedrawMenuBar();
    } else if (!bar) {
        DetachMenuBar();
    }
    // The menu takes up room in the window's frame, so the insets depend on it.
    UpdateFrameInsets();
}

// Cuts the links on both sides and hands the bar back, or null if there was none. SetMenu removes
// the native menu without destroying it.
CWindowMenuBar* CWindow::DetachMenuBar()
{
    CWindowMenuBar* bar = std::exchange(mMenuBar, nullptr);
    if (bar) {
        bar->mWindow = nullptr;
        ::SetMenu(mNativeWindow, nullptr);
        RedrawMenuBar();
    }
    return bar;
}

void CWindow::RefreshMenuBar(bool keysOnly, bool titlesOnly)
{
    if (mMenuBar)
        mMenuBar->UpdateFromTarget(keysOnly, titlesOnly);
}

void CWindow::RedrawMenuBar()
{
    if (mNativeWindow && IsVisible())
        ::DrawMenuBar(mNativeWindow);
}

LRESULT CWindow::OnInitMenu()
{
    // The system sends WM_INITMENU just before a menu shows, so this is the time for a full
    // refresh.
    RefreshMenuBar(false, false);
    return 0;
}

LRESULT CWindow::OnCommand(const NativeMessage& message)
{
    // A command may close the window, after which neither its members nor its handle may be used.
    const ViewRef self(this);
    bool handled = false;
    // A message with a control's handle goes to that control; one without comes from the menu or
    // an accelerator. A handle that belongs to no CNativeControl goes to the default procedure.
    if (CNativeControl* control = SenderOf(message))
        handled = control->HandleCommandNotification(HIWORD(message.wParam));
    else if (!message.lParam && mMenuBar)
        handled = mMenuBar->ChooseItem(CObjID(LOWORD(message.wParam)), GetKeyModifiers(), GetTickSeconds());
    return handled || !self ? 0 : CallDefaultWindowProc(message);
}

LRESULT CWindow::OnScroll(const NativeMessage& message)
{
    CNativeControl* control = SenderOf(message);
    if (control && control->HandleScrollNotification(LOWORD(message.wParam), HIWORD(message.wParam)))
        return 0;
    return CallDefaultWindowProc(message);
}

LRESULT CWindow::OnDrawItem(const NativeMessage& message)
{
    const auto& item = *reinterpret_cast<const DRAWITEMSTRUCT*>(message.lParam);
    CNativeControl* control = item.CtlType == ODT_COMBOBOX ? CNativeControl::FromHandle(item.hwndItem) : nullptr;
    const std::optional<LRESULT> result = control ? control->DrawItem(item) : std::nullopt;
    return result ? *result : CallDefaultWindowProc(message);
}

LRESULT CWindow::OnNotify(const NativeMessage& message)
{
    if (reinterpret_cast<const NMHDR*>(message.lParam)->code != TTN_GETDISPINFOW)
        return CallDefaultWindowProc(message);
    CTip::ProvideText(*reinterpret_cast<NMTTDISPINFOW*>(message.lParam));
    return 0;
}

// Size and position

const CWindow::Change CWindow::kResize{Ids::kWindowResize, kLiveResizing};
const CWindow::Change CWindow::kMove{Ids::kWindowMove, kLiveMoving};

void CWindow::Notify(const Change& change, std::initializer_list<EValuePhase> phases)
{
    for (EValuePhase phase : phases)
        HandleValue(CValueMessage(this, change.code, phase));
}

// ChangeStatus reports whether the flag really changed, so starts and ends come in pairs even if a
// caller repeats itself.
void CWindow::SetLive(const Change& change, bool live)
{
    if (!ChangeStatus(change.live, live))
        return;
    if (live)
        Notify(change, {kPhase_TrackStart});
    else
        Notify(change, {kPhase_TrackEnd, kPhase_Changed});
}

void CWindow::SetLiveResizing(bool live)
{
    SetLive(kResize, live);
}

void CWindow::SetLiveMoving(bool live)
{
    SetLive(kMove, live);
}

// The loop flag goes first: a handler that resizes the window on TrackEnd would otherwise start a
// new live change through AnnounceStep, with no end of the loop left to finish it.
void CWindow::EndLiveChanges()
{
    mStatus.Clear(kInSizeMoveLoop);
    SetLiveResizing(false);
    SetLiveMoving(false);
}

// In a drag the first step sends TrackStart and Tracking, later steps send Tracking, and
// EndLiveChanges sends TrackEnd and Changed. A step outside a drag, such as one made by code,
// sends all four at once. An invisible window reports nothing.
void CWindow::AnnounceStep(const Change& change)
{
    if (!IsVisible())
        return;
    if (mStatus.Has(kInSizeMoveLoop))
        SetLive(change, true);
    if (mStatus.Has(change.live))
        Notify(change, {kPhase_Tracking});
    else
        Notify(change, {kPhase_TrackStart, kPhase_Tracking, kPhase_TrackEnd, kPhase_Changed});
}

LRESULT CWindow::OnEnterSizeMove(const NativeMessage& message)
{
    const LRESULT result = CallDefaultWindowProc(message);
    // Starts neither a resize nor a move, because the system uses one loop for both; the first
    // WM_SIZE or WM_MOVE tells which it is.
    mStatus.Set(kInSizeMoveLoop);
    return result;
}

LRESULT CWindow::OnExitSizeMove(const NativeMessage& message)
{
    const LRESULT result = CallDefaultWindowProc(message);
    EndLiveChanges();
    return result;
}

LRESULT CWindow::OnSize(const NativeMessage& message)
{
    // The system would stretch the MDI client over the whole frame, whereas its pane knows where it belongs.
    const LRESULT result = IsMDIFrame() ? 0 : CallDefaultWindowProc(message);
    // Comes before the announcement, so that its receivers find the new frame.
    SyncFrameToWindow();
    if (message.wParam == SIZE_RESTORED)
        SetRestored();
    else if (message.wParam == SIZE_MINIMIZED)
        SetMinimized();
    else if (message.wParam == SIZE_MAXIMIZED)
        SetMaximized();
    AnnounceStep(kResize);
    return result;
}

LRESULT CWindow::OnMove(const NativeMessage& message)
{
    const LRESULT result = CallDefaultWindowProc(message);
    SyncFrameToWindow();
    AnnounceStep(kMove);
    return result;
}

// The system keeps a window within its least and largest sizes. Under Wine a window manager's resizing comes as such a
// change, and a size that the window refuses there is never told back: the frame would stay as the window manager
// left it, smaller than the window. So a refused size is answered, once the change is over. The end of a drag may ask
// for its last size again; a window manager that asks for it more often than that is left to it.
LRESULT CWindow::OnWindowPosChanging(const NativeMessage& message)
{
    auto& position = *reinterpret_cast<WINDOWPOS*>(message.lParam);
    // Copied now because the default procedure asks for the size limits and corrects the structure
    // in place.
    const CPoint asked{position.cx, position.cy};
    const LRESULT result = CallDefaultWindowProc(message);
    // Without a size change cx and cy mean nothing, and the count stays as it was.
    if (position.flags & SWP_NOSIZE)
        return result;
    if (CPoint{position.cx, position.cy} == asked) {
        mRefusals = 0;
        return result;
    }
    // Counts refusals of one size in a row. If 100 by 50 is asked for three times, the count goes
    // 1, 2, 3 and the first two get an answer; another refused size starts again at 1, and an
    // accepted one resets the count to 0.
    mRefusals = asked == mRefusedSize ? mRefusals + 1 : 1;
    mRefusedSize = asked;
    if (mRefusals <= kAnswersToOneSize)
        ::PostMessageW(mNativeWindow, kRestateSize, 0, 0);
    return result;
}

// The window system passes a window's size on only where the change did not come from outside.
LRESULT CWindow::OnRestateSize()
{
    ::SetWindowPos(mNativeWindow, nullptr, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    return 0;
}

LRESULT CWindow::OnWindowPosChanged(const NativeMessage& message)
{
    const auto& position = *reinterpret_cast<const WINDOWPOS*>(message.lParam);
    // The default procedure sends WM_SIZE and WM_MOVE from here, so the frame is fitted before it
    // runs. The size given includes the native frame: 816 less insets of 16 leaves 800. A
    // minimized window's size says nothing about its content and is skipped.
    if (!(position.flags & SWP_NOSIZE) && !::IsIconic(mNativeWindow))
        FitFrameTo(CPoint{position.cx, position.cy} - mFrameInsets.Total());
    const LRESULT result = CallDefaultWindowProc(message);
    SyncFrameToWindow();
    return result;
}

LRESULT CWindow::OnGetMinMaxInfo(const NativeMessage& message)
{
    // The system's own limits are settled first, then LimitSizes adjusts them.
    const LRESULT result = CallDefaultWindowProc(message);
    auto& limits = *reinterpret_cast<MINMAXINFO*>(message.lParam);
    const CPoint minimum = GetMinimumSize();
    const CPoint maximum = GetMaximumSize();
    const CPoint frame = mFrameInsets.Total();
    LimitSizes(limits, &POINT::x, minimum.x, maximum.x, frame.x);
    LimitSizes(limits, &POINT::y, minimum.y, maximum.y, frame.y);
    return result;
}

} // namespace Orvalo
