// What the process needs of the windows, tips and popups that are built above the runtime. The views install their
// implementation; until then this class stands in, and behaves like an application without any window.
#pragma once

#include "runtime/input/InputEvent.h"

namespace Orvalo {

class CKeyboardMessage;
class CMessenger;
class CString;
class CView;

class CUserInterface {
public:
    virtual ~CUserInterface() = default;

    static CUserInterface& Get();
    // Holds from run to run, until null or another one is installed. Answers the one before, which may be null.
    static CUserInterface* Install(CUserInterface* userInterface);

    // Hover and cursor upkeep for the window under the event's screen point, while the application is active.
    virtual void TrackMouse(const InputEvent&) {}
    virtual void EndHoverTracking() {}
    // The window that holds the view shows the text.
    virtual void ShowHelpText(const CString&, CView&) {}

    // Sees every message before it is dispatched.
    virtual void RelayMessageToTip(const MSG&) {}
    virtual bool IsAnyPopupOpen() const { return false; }
    // A button went down over `window` while a popup is open. Answers whether the click goes on to the window.
    virtual bool DismissPopupsForClick(HWND /*window*/, CPoint /*screenPoint*/) { return true; }

    // If the target is a view in a floating window, passes it out of there, brings the owner forward and answers true.
    virtual bool LeaveFloatingWindow(CMessenger& /*target*/) { return false; }
    virtual bool HandleKeyCommandInFloatingWindows(const CKeyboardMessage&) { return false; }

    // True while a system alert is up.
    virtual bool IsDesktopHeld() const { return false; }
    // Window placements are batched only while the application is active.
    virtual void SetBatchingEnabled(bool) {}
};

} // namespace Orvalo
