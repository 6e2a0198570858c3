// While it lives, the system's message boxes on this thread close before they show, and their texts go to a function.
#pragma once

#include "standin/services/Service.h"

#include <string>
#include <windows.h>

namespace StandIn {

class AlertDismisser : public Service<AlertDismisser> {
public:
    explicit AlertDismisser(std::function<void(const std::string&)> report);
    ~AlertDismisser();

private:
    LRESULT AfterMessage(int code, WPARAM sender, LPARAM details);

    std::function<void(const std::string&)> mReport;
    HHOOK mHook;
};

} // namespace StandIn
