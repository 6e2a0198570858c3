/*
 * Implements the runtime's user interface and alert presenter on top of the windows. One static
 * object plays both parts: the event loop's questions about hover, popups and floating windows go
 * on to the window classes and the desktop, and error alerts go to the system message box. It
 * keeps no state of its own.
 */
#include "views/desktop/WindowSystem.h"

#include "graphics/skin/Cursor.h"
#include "runtime/errors/AlertPresenter.h"
#include "runtime/process/UserInterface.h"
#include "views/desktop/Desktop.h"
#include "views/desktop/MessageBoxAlert.h"
#include "views/popups/Popup.h"
#include "views/popups/Tip.h"

namespace Orvalo {
namespace {

class CWindowSystem final : public CUserInterface, public AlertPresenter {
public:
    void ShowErrorAlert(const ErrorAlert& alert) override
    {
        RunMessageBoxAlert({.title = alert.title,
                            .message = alert.message,
                            .explanation = alert.explanation,
                            .icon = AlertIcon::kError,
                            .modality = AlertModality::kSystem});
    }

    void TrackMouse(const InputEvent& event) override
    {
        CWindow* window = CWindow::FromPoint(event.point);
        // Hover ends over anything but the inside of an active window. The null test has to come
        // first, as the others use the window.
        if (!window || !window->IsActive() || window->IsOutsideFrame(window->ScreenToLocalPoint(event.point))) {
            EndHoverTracking();
        } else if (!window->AcceptsMouseEvents()) {
            GetArrowCursor().Set();
            EndHoverTracking();
        } else if (window != CDesktop::Get()->GetDragWindow()) {
            // Views expect window coordinates: with a screen origin of (100, 50), the point (130,
            // 90) becomes (30, 40). The window under a drag gets no move, and its hover state is
            // left alone.
            window->DispatchMouseMoved(MovedBy(event, -window->GetScreenOrigin()));
        }
    }

    // The qualifier picks the free function; without it the method would call itself.
    void EndHoverTracking() override { Orvalo::EndHoverTracking(); }

    void ShowHelpText(const CString& text, CView& view) override
    {
        if (CWindow* window = GetViewWindow(view))
            window->ShowHelpText(text);
    }

    void RelayMessageToTip(const MSG& message) override { CTip::RelayMessageHook(message); }
    bool IsAnyPopupOpen() const override { return CPopup::IsAnyOpen(); }

    bool DismissPopupsForClick(HWND window, CPoint screenPoint) override
    {
        return CPopup::DismissForClick(CWindow::FromHandleOrAncestor(window), screenPoint);
    }

    bool LeaveFloatingWindow(CMessenger& target) override
    {
        // A target that is not a view, or whose window does not float, is left as it is, and the
        // caller gets false.
        const auto* view = dynamic_cast<CView*>(&target);
        CWindow* window = view ? GetViewWindow(*view) : nullptr;
        if (!window || !window->IsFloating())
            return false;
        window->PassTargetUp();
        if (CWindow* owner = window->GetOwnerWindow())
            owner->BringToFront();
        return true;
    }

    bool HandleKeyCommandInFloatingWindows(const CKeyboardMessage& message) override
    {
        return CWindow::HandleKeyCommandInFloatingWindows(message);
    }

    bool IsDesktopHeld() const override { return CDesktop::Get()->IsHeld(); }
    void SetBatchingEnabled(bool enabled) override { CDesktop::Get()->SetBatchingEnabled(enabled); }
};

} // namespace

void InstallWindowSystem()
{
    // Static, because the runtime keeps using the object after this function returns.
    static CWindowSystem system;
    CUserInterface::Install(&system);
    SetAlertPresenter(&system);
}

} // namespace Orvalo
