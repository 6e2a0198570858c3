// A recursive lock, to be held with std::lock_guard. Entering one that has been deleted does nothing, so code that runs
// while the module unloads goes on unlocked instead of failing.
#pragma once

#include "runtime/Win32.h"

namespace Orvalo {

class CCriticalSection {
public:
    CCriticalSection() { Initialize(); }
    ~CCriticalSection() { Delete(); }
    CCriticalSection(const CCriticalSection&) = delete;
    CCriticalSection& operator=(const CCriticalSection&) = delete;

    void Initialize();
    void Delete();
    void Enter();
    void Leave();

    void lock() { Enter(); }
    void unlock() { Leave(); }

private:
    CRITICAL_SECTION mSection{};
    bool mInitialized = false;
};

} // namespace Orvalo
