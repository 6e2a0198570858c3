#include "runtime/process/Timer.h"

#include "runtime/Clock.h"
#include "runtime/errors/Reporter.h"
#include "runtime/errors/SystemError.h"
#include "runtime/messages/Messenger.h"

#include <algorithm>
#include <vector>

namespace Orvalo {
namespace {

std::vector<CTimer*>& RunningTimers()
{
    static std::vector<CTimer*> timers;
    return timers;
}

// Safe to ask about a timer that has been destroyed.
bool IsListed(const CTimer* timer)
{
    return std::ranges::find(RunningTimers(), timer) != RunningTimers().end();
}

} // namespace

CTimer::CTimer(double interval, const CMessenger* owner, Callback callback)
    : mInterval(interval), mCallback(std::move(callback)), mOwner(owner)
{
    // Made first, the list outlives even a static timer.
    RunningTimers();
}

CTimer::~CTimer()
{
    if (IsRunning())
        Halt();
}

void CTimer::Start()
{
    if (IsRunning())
        return;

    // Without a window, the system timer's messages serve only to wake the event loop, which then polls.
    mWindow = mOwner ? mOwner->GetWindowHandle() : nullptr;
    const UINT_PTR windowTimerId = mWindow ? reinterpret_cast<UINT_PTR>(this) : 0;
    const auto milliseconds = static_cast<UINT>(SecondsToMilliseconds(mInterval));
    const UINT_PTR answer = ::SetTimer(mWindow, windowTimerId, milliseconds, mWindow ? TimerProc : nullptr);
    CSystemError::ThrowIfFailed(answer != 0);

    mSystemTimerId = mWindow ? windowTimerId : answer;
    mLastFireTime = GetTickSeconds();
    RunningTimers().push_back(this);
    OnStart(mLastFireTime);
}

void CTimer::Stop()
{
    if (!IsRunning())
        return;
    Halt();
    OnStop();
}

void CTimer::Halt()
{
    std::erase(RunningTimers(), this);
    ::KillTimer(std::exchange(mWindow, nullptr), std::exchange(mSystemTimerId, 0));
}

void CTimer::Fire(double now)
{
    if (IsRunning())
        RunAndReport([&] { Elapse(now); });
}

void CTimer::PollAll(double now)
{
    // A copy, since callbacks start, stop and destroy timers.
    const std::vector<CTimer*> timers = RunningTimers();
    for (CTimer* timer : timers) {
        if (IsListed(timer) && timer->IsDueForPolling(now))
            timer->Elapse(now);
    }
}

bool CTimer::IsDueForPolling(double now) const
{
    return !mWindow && SecondsBetween(mLastFireTime, now) >= mInterval;
}

void CTimer::Elapse(double now)
{
    OnTimer(now, SecondsBetween(std::exchange(mLastFireTime, now), now));
}

void CTimer::OnTimer(double now, double elapsed)
{
    // The copy keeps alive a callback that destroys its timer or replaces itself.
    if (const Callback callback = mCallback)
        callback(*this, now, elapsed);
}

void CALLBACK CTimer::TimerProc(HWND, UINT, UINT_PTR id, DWORD milliseconds)
{
    // Killing a system timer does not take back a message that is already queued.
    if (auto* timer = reinterpret_cast<CTimer*>(id); IsListed(timer))
        timer->Fire(MillisecondsToSeconds(milliseconds));
}

} // namespace Orvalo
