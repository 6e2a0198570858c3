// Tells the user of a failure: with an alert, with a beep, or not at all, as the exception asks.
// Code that must not let a failure escape (window procedures, idlers, timers, handlers) runs under RunAndReport.
#pragma once

#include <utility>

#include "runtime/errors/Exception.h"

namespace Orvalo {

class CReporter {
public:
    static CReporter* GetInstance(bool create = true);

    void Report(const CException& exception) const;
    // For a failure of which nothing is known.
    void ReportFailure() const;
};

// Reports the exception being handled, whatever its type; for use inside a catch block. The text of an exception that
// is not the framework's is not meant for users, and is not shown.
void ReportCurrentException();

// Runs `work` and reports whatever it throws. True when it ran to its end.
template <typename Work>
bool RunAndReport(Work&& work)
{
    try {
        std::forward<Work>(work)();
        return true;
    } catch (...) {
        ReportCurrentException();
        return false;
    }
}

} // namespace Orvalo
