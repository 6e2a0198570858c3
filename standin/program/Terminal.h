// The program's standard output and error, whether they are a terminal or not. Texts are UTF-8.
#pragma once

#include <cstdint>
#include <string_view>

namespace StandIn {

void PrintOutput(std::string_view text);
// A line on standard error, in place of the progress if that is showing.
void PrintStatus(std::string_view line);
// The program's name and the message, made into one line of reasonable length.
void PrintComplaint(std::string_view message);

// These show only on a terminal.
void ShowProgress(int32_t done, int32_t total);
void ClearProgress();

// From now on Ctrl+C only asks the program to stop.
void CatchInterrupts();
bool WasInterrupted();

} // namespace StandIn
