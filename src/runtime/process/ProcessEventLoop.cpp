// The process's two pumps: the event step of the modal loop, and the one that feeds a mouse tracker.
#include "runtime/process/Process.h"

#include "runtime/errors/Reporter.h"
#include "runtime/input/KeyboardMessage.h"
#include "runtime/messages/FrameworkIds.h"
#include "runtime/process/Idler.h"
#include "runtime/process/TrackingClient.h"
#include "runtime/process/UserInterface.h"

#include <algorithm>
#include <utility>

namespace Orvalo {
namespace {

constexpr UINT kButtonPresses[] = {
    WM_LBUTTONDOWN,   WM_LBUTTONDBLCLK,   WM_RBUTTONDOWN,   WM_RBUTTONDBLCLK,   WM_MBUTTONDOWN,   WM_MBUTTONDBLCLK,
    WM_XBUTTONDOWN,   WM_XBUTTONDBLCLK,   WM_NCLBUTTONDOWN, WM_NCLBUTTONDBLCLK, WM_NCRBUTTONDOWN, WM_NCRBUTTONDBLCLK,
    WM_NCMBUTTONDOWN, WM_NCMBUTTONDBLCLK, WM_NCXBUTTONDOWN, WM_NCXBUTTONDBLCLK,
};

struct TrackableButton {
    CObjID id;
    bool (*isDown)(KeyState);
    UINT release;
};

constexpr TrackableButton kTrackableButtons[] = {
    {Ids::kPrimaryButton, IsPrimaryButtonDown, WM_LBUTTONUP},
    {Ids::kContextButton, IsSecondaryButtonDown, WM_RBUTTONUP},
    {Ids::kTertiaryButton, IsMiddleButtonDown, WM_MBUTTONUP},
};

// A range of 0 to 0 stands for all messages.
std::optional<MSG> Peek(UINT removal, UINT first = 0, UINT last = 0)
{
    MSG message;
    if (!::PeekMessageW(&message, nullptr, first, last, removal))
        return {};
    return message;
}

std::optional<MSG> PeekMouseMessage()
{
    return Peek(PM_NOREMOVE, WM_MOUSEMOVE, WM_XBUTTONDBLCLK);
}

std::optional<MSG> WaitForMessage()
{
    MSG message;
    if (::GetMessageW(&message, nullptr, 0, 0) < 0)
        return {};
    return message;
}

// Timer and paint messages can come without end, so they must not keep the idle work from its turn.
bool IsHousekeeping(const MSG& message)
{
    return message.message == WM_TIMER || message.message == WM_PAINT;
}

bool IsOlder(const MSG& a, const MSG& b)
{
    return SecondsBetween(GetMessageTimeSeconds(a), GetMessageTimeSeconds(b)) > 0;
}

void TranslateAndDispatch(const MSG& message)
{
    ::TranslateMessage(&message);
    ::DispatchMessageW(&message);
}

// The release is left in the queue, for the window.
bool IsStillHeld(CObjID buttonId, const std::optional<MSG>& mouse)
{
    const auto* button = std::ranges::find(kTrackableButtons, buttonId, &TrackableButton::id);
    if (button == std::end(kTrackableButtons) || !button->isDown(KeyState::kPhysical))
        return false;
    return !mouse || mouse->message != button->release;
}

// Input in the order it happened, then paint, then timers. Everything else waits for the end of the track.
std::optional<MSG> TakeMessageWhileTracking(const std::optional<MSG>& mouse)
{
    std::optional<MSG> next = mouse;
    if (const auto key = Peek(PM_NOREMOVE, WM_KEYDOWN, WM_UNICHAR); key && (!next || IsOlder(*key, *next)))
        next = key;
    if (next)
        return Peek(PM_REMOVE, next->message, next->message);
    if (const auto paint = Peek(PM_REMOVE, WM_PAINT, WM_PAINT))
        return paint;
    return Peek(PM_REMOVE, WM_TIMER, WM_TIMER);
}

} // namespace

bool CProcess::ProcessEvent(EventOptions options)
{
    bool worked = true;
    RunAndReport([&] { worked = RunEventStep(options); });
    return worked;
}

bool CProcess::RunEventStep(EventOptions options)
{
    const bool hovers = !options.Has(EventOption::kNoHover);
    const std::optional<MSG> waiting = Peek(PM_NOREMOVE);
    mCurrentMessage = waiting.value_or(mCurrentMessage);
    if (hovers)
        TrackMouse(waiting ? InputEvent::FromNativeMessage(*waiting) : InputEvent::Now(KeyState::kQueue));
    else
        CUserInterface::Get().EndHoverTracking();

    if (IsTaskDueBefore(waiting)) {
        RunNextTask();
        return true;
    }

    if (std::optional<MSG> message = TakeMessage(options)) {
        mCurrentMessage = *message;
        if (hovers)
            TrackMouse(InputEvent::FromNativeMessage(*message));
        if (InterceptMessage(*message))
            return true;
        TranslateAndDispatch(*message);
        if (!IsHousekeeping(*message))
            return true;
    }

    if (!options.Has(EventOption::kNoIdlers))
        CIdler::RunNext();
    CTimer::PollAll(GetTickSeconds());
    return false;
}

bool CProcess::IsTaskDueBefore(const std::optional<MSG>& waiting) const
{
    const CProcessEvent* task = GetNextTask();
    if (!task)
        return false;
    if (!waiting || task->GetPriority() > kPriority_InOrder)
        return true;
    return task->GetPriority() == kPriority_InOrder &&
           SecondsBetween(task->GetTime(), GetMessageTimeSeconds(*waiting)) >= 0;
}

std::optional<MSG> CProcess::TakeMessage(EventOptions options)
{
    const bool hasIdleWork = !options.Has(EventOption::kNoIdlers) && CIdler::AnyActive();
    std::optional<MSG> message =
        options.Has(EventOption::kNoWaiting) || hasIdleWork ? Peek(PM_REMOVE) : WaitForMessage();
    if (!message || message->message != WM_QUIT)
        return message;
    HoldQuit(static_cast<int>(message->wParam));
    return {};
}

// The quit is for the loop outside ours. It ends the modal loop as a cancel would, and goes back into the queue once
// that loop is over, so that every loop in between ends in turn.
void CProcess::HoldQuit(int exitCode)
{
    mHeldQuit = exitCode;
    if (CExecutable* modal = GetCurrentModal())
        modal->SetCloseRequestedUpward(true);
    else
        RepostQuit();
}

void CProcess::RepostQuit()
{
    if (const std::optional<int> exitCode = std::exchange(mHeldQuit, std::nullopt))
        ::PostQuitMessage(*exitCode);
}

// True when something other than the message's window has taken it.
bool CProcess::InterceptMessage(MSG& message)
{
    if (!FilterMessage(message))
        return true;
    if (const HWND client = GetMDIClientHandle(); client && ::TranslateMDISysAccel(client, &message))
        return true;
    HWND window = message.hwnd;
    if (const HACCEL table = GetAccelerators(window); table && ::TranslateAcceleratorW(window, table, &message))
        return true;
    return HandleMenuKey(message);
}

bool CProcess::FilterMessage(const MSG& message)
{
    CUserInterface& ui = CUserInterface::Get();
    ui.RelayMessageToTip(message);
    if (!ui.IsAnyPopupOpen() || std::ranges::count(kButtonPresses, message.message) == 0)
        return true;
    return ui.DismissPopupsForClick(message.hwnd, {message.pt.x, message.pt.y});
}

bool CProcess::HandleMenuKey(const MSG& message)
{
    if (message.message != WM_KEYDOWN && message.message != WM_SYSKEYDOWN)
        return false;
    CProcessMenuBar* menuBar = GetMenuBar();
    if (!menuBar)
        return false;
    menuBar->UpdateFromTarget(true, false);
    return menuBar->HandleKey(CKeyboardMessage(message));
}

void CProcess::TrackMouse(const InputEvent& event)
{
    if (IsActive())
        CUserInterface::Get().TrackMouse(event);
    else
        CUserInterface::Get().EndHoverTracking();
}

bool CProcess::ProcessPendingEvents(CTrackingClient& tracker)
{
    // One look serves both steps: a second could find a release that has arrived meanwhile, and take it.
    const std::optional<MSG> mouse = PeekMouseMessage();
    if (!IsStillHeld(tracker.GetTrackedButton(), mouse)) {
        tracker.StopTracking();
        return true;
    }

    const std::optional<MSG> message = TakeMessageWhileTracking(mouse);
    const InputEvent event = InputEvent::Now(KeyState::kPhysical);
    // Once a turn, whatever was taken: each call may scroll the tracked view a step.
    const bool moved = tracker.HandleMouseMove(event);
    if (message) {
        TranslateAndDispatch(*message);
        if (!IsHousekeeping(*message))
            return true;
    }

    if (!moved && tracker.WantsStillDown())
        tracker.HandleStillDown(event.time);
    CIdler::RunNext();
    CTimer::PollAll(GetTickSeconds());
    return false;
}

bool CProcess::IsEventPending() const
{
    return GetNextTask() || Peek(PM_NOREMOVE);
}

double CProcess::GetIdleInterval(bool urgent) const
{
    if (IsActive())
        return urgent ? 0.0 : 1.0;
    return urgent ? 0.5 : 2.0;
}

} // namespace Orvalo
