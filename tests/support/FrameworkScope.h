// One run of the framework, as the plug-in has it: started, with an open process, and shut down at the end of the
// scope. Declare it before anything that uses the framework. A test that needs a process of its own names its class.
#pragma once

#include "runtime/process/Framework.h"
#include "runtime/process/Process.h"

#include <memory>

namespace Testing {

template <typename ProcessClass = Orvalo::CProcess>
class BasicFrameworkScope {
public:
    BasicFrameworkScope()
    {
        Orvalo::StartFramework();
        mProcess = std::make_unique<ProcessClass>();
        mProcess->Open();
    }

    ~BasicFrameworkScope()
    {
        mProcess->Close();
        mProcess.reset();
        Orvalo::ShutdownFramework();
    }

    ProcessClass& Process() const { return *mProcess; }

    // Turns the event loop until no task or message is left; it does not wait for idlers or timers.
    void DrainEvents() const
    {
        while (mProcess->ProcessEvent(Orvalo::EventOption::kNoWaiting) || mProcess->GetNextTask()) {
        }
    }

    // Turns the event loop until the condition holds. False when it still does not after `timeout` seconds.
    template <typename Condition>
    [[nodiscard]] bool RunUntil(Condition condition, double timeout = 10) const
    {
        const double start = Orvalo::GetTickSeconds();
        while (!condition()) {
            if (Orvalo::SecondsBetween(start, Orvalo::GetTickSeconds()) > timeout)
                return false;
            mProcess->ProcessEvent();
        }
        return true;
    }

private:
    std::unique_ptr<ProcessClass> mProcess;
};

using FrameworkScope = BasicFrameworkScope<>;

} // namespace Testing
