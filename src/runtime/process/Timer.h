// Calls back at an interval until it is stopped. A timer whose owner is in a window runs on that window's system
// timer, and so also fires inside the system's own loops; any other is polled by the event loop.
// A callback may stop or destroy any timer, its own included.
#pragma once

#include "runtime/Win32.h"

#include <functional>

namespace Orvalo {

class CMessenger;

class CTimer {
public:
    using Callback = std::function<void(CTimer& timer, double now, double elapsed)>;

    // The interval is in seconds.
    explicit CTimer(double interval = 1.0, const CMessenger* owner = nullptr, Callback callback = {});
    CTimer(const CTimer&) = delete;
    CTimer& operator=(const CTimer&) = delete;
    // Stops without `OnStop`.
    virtual ~CTimer();

    // Fires every polled timer that is due. A failure passes to the caller.
    static void PollAll(double now);

    bool IsRunning() const { return mSystemTimerId != 0; }
    double GetInterval() const { return mInterval; }
    // Set the interval and the owner before `Start`.
    void SetInterval(double interval) { mInterval = interval; }
    void SetOwner(const CMessenger* owner) { mOwner = owner; }
    void SetCallback(Callback callback) { mCallback = std::move(callback); }

    void Start();
    void Stop();
    // Fires a running timer, due or not. A failure is reported, and the timer goes on.
    void Fire(double now);

protected:
    virtual void OnStart(double /*now*/) {}
    virtual void OnStop() {}
    virtual void OnTimer(double now, double elapsed);

private:
    static void CALLBACK TimerProc(HWND window, UINT message, UINT_PTR id, DWORD milliseconds);

    bool IsDueForPolling(double now) const;
    void Elapse(double now);
    void Halt();

    double mInterval;
    double mLastFireTime = 0;
    Callback mCallback;
    const CMessenger* mOwner;
    HWND mWindow = nullptr;
    UINT_PTR mSystemTimerId = 0;
};

} // namespace Orvalo
