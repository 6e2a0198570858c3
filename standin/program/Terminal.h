// The program's standard output and error, whether they are a terminal or not. Texts are UTF-8.
#pragma once

#include <cstdint>
#include <string_view>

namespace StandIn {

class UnfinishedMark;

void PrintOutput(std::string_view text);
// A line on standard error, in place of the progress if that is showing.
void PrintStatus(std::string_view line);
// That the run was cancelled, once however many threads or Ctrl+Cs say so.
void PrintCancelled();
// The program's name and the message, made into one line of reasonable length.
void PrintComplaint(std::string_view message);

// These show only on a terminal.
void ShowProgress(int32_t done, int32_t total);
void ClearProgress();

// From now on Ctrl+C only asks the program to stop, which it does where it next asks WasInterrupted. The program calls
// this as soon as it is loaded, so that no Ctrl+C meets the system's own handling, which would end it as though it had
// succeeded.
void CatchInterrupts();
bool WasInterrupted();

// While one lives, Ctrl+C ends the program at once with the status given, once it has said so and marked its end:
// for a wait during which nothing can ask WasInterrupted, such as the dialog's for its user.
class InterruptsEndTheProgram {
public:
    InterruptsEndTheProgram(unsigned status, const UnfinishedMark& mark);
    ~InterruptsEndTheProgram();
    InterruptsEndTheProgram(const InterruptsEndTheProgram&) = delete;
    InterruptsEndTheProgram& operator=(const InterruptsEndTheProgram&) = delete;
};

} // namespace StandIn
