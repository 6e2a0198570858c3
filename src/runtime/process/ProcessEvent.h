// A task that waits in the process's queue until the event loop runs it.
#pragma once

#include "runtime/Clock.h"

namespace Orvalo {

class CMessenger;

// Higher priorities run first, equal ones in the order posted. The sign places a task among the native messages.
inline constexpr int8_t kPriority_AfterMessages = -1;
inline constexpr int8_t kPriority_InOrder = 0;
inline constexpr int8_t kPriority_BeforeMessages = 1;

class CProcessEvent {
public:
    explicit CProcessEvent(int8_t priority) : mPriority(priority) {}
    CProcessEvent(const CProcessEvent&) = delete;
    CProcessEvent& operator=(const CProcessEvent&) = delete;
    virtual ~CProcessEvent() = default;

    double GetTime() const { return mTime; }
    int8_t GetPriority() const { return mPriority; }

    // A messenger is being destroyed. A task that is no longer pending without it is dropped.
    virtual void ReleaseObject(const CMessenger&) {}
    virtual bool IsPending() const { return true; }
    virtual void Deliver() = 0;

private:
    double mTime = GetTickSeconds();
    int8_t mPriority;
};

} // namespace Orvalo
