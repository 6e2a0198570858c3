// While it lives, the filter's message boxes answer at once as a box closed unread does, and their texts go to a
// function. None is made: where no window manager answers, Wine takes seconds over each, and a box that comes and goes
// takes the keyboard from the windows of every other program that shares its Wine server.
#pragma once

#include "standin/ImportOverride.h"
#include "standin/services/Service.h"

#include <map>
#include <string>
#include <windows.h>

namespace StandIn {

class AlertDismisser : public Service<AlertDismisser> {
public:
    explicit AlertDismisser(std::function<void(const std::string&)> report);

    // The module that holds the code is served here from now on; a module that has been is left as it is.
    void Cover(const void* code);

private:
    int AnswerMessageBox(HWND owner, const wchar_t* text, const wchar_t* title, UINT flags);

    std::function<void(const std::string&)> mReport;
    std::map<HMODULE, ImportOverride> mCovered;
};

} // namespace StandIn
