#include "standin/program/Terminal.h"

#include "standin/Text.h"
#include "standin/program/UnfinishedMark.h"

#include <algorithm>
#include <atomic>
#include <optional>
#include <utility>
#include <windows.h>

namespace StandIn {
namespace {

size_t gProgressLength = 0;
std::atomic<bool> gInterrupted = false;
std::atomic<bool> gCancelledSaid = false;
std::atomic<std::optional<unsigned>> gEndStatus;
std::atomic<const UnfinishedMark*> gMark = nullptr;

bool IsTerminal(DWORD stream)
{
    DWORD mode;
    return ::GetConsoleMode(::GetStdHandle(stream), &mode);
}

void Write(DWORD stream, std::string_view text)
{
    DWORD written;
    if (IsTerminal(stream)) {
        const std::wstring wide = ToUtf16(text);
        ::WriteConsoleW(::GetStdHandle(stream), wide.data(), wide.size(), &written, nullptr);
    } else {
        ::WriteFile(::GetStdHandle(stream), text.data(), text.size(), &written, nullptr);
    }
}

// Ending the process as ExitProcess does would first stop the other threads wherever they are, and then run the
// libraries' detach code. Under Wine that code now and then waits for ever on a lock that the dialog's thread held as
// it made or hid a window; so the process is ended as it stands. Only the waits for the dialog and the about box come
// here, and the files that a run writes are made after them.
void EndIfAsked()
{
    if (const auto status = gEndStatus.load(); status && gInterrupted) {
        PrintCancelled();
        gMark.load()->Finish(*status);
        ::TerminateProcess(::GetCurrentProcess(), *status);
    }
}

BOOL WINAPI OnControlEvent(DWORD event)
{
    if (event != CTRL_C_EVENT)
        return FALSE;
    gInterrupted = true;
    EndIfAsked();
    return TRUE;
}

} // namespace

void PrintOutput(std::string_view text)
{
    Write(STD_OUTPUT_HANDLE, text);
}

void PrintStatus(std::string_view line)
{
    ClearProgress();
    Write(STD_ERROR_HANDLE, std::string(line) + '\n');
}

void PrintCancelled()
{
    if (!gCancelledSaid.exchange(true))
        PrintStatus("cancelled");
}

void PrintComplaint(std::string_view message)
{
    constexpr size_t kLongest = 500;
    std::string line(message.substr(0, kLongest));
    std::ranges::replace_if(
        line, [](unsigned char character) { return character < ' '; }, ' ');
    PrintStatus("aplanis: " + line);
}

void ShowProgress(int32_t done, int32_t total)
{
    if (total <= 0 || !IsTerminal(STD_ERROR_HANDLE))
        return;
    const std::string line = "\rCorrecting: " + std::to_string(int64_t{100} * done / total) + '%';
    Write(STD_ERROR_HANDLE, line);
    gProgressLength = line.size();
}

void ClearProgress()
{
    if (gProgressLength > 0)
        Write(STD_ERROR_HANDLE, '\r' + std::string(std::exchange(gProgressLength, 0), ' ') + '\r');
}

void CatchInterrupts()
{
    ::SetConsoleCtrlHandler(OnControlEvent, TRUE);
}

bool WasInterrupted()
{
    return gInterrupted;
}

// A Ctrl+C that came just before is answered here; one that comes at the same time, by whichever sees the other.
InterruptsEndTheProgram::InterruptsEndTheProgram(unsigned status, const UnfinishedMark& mark)
{
    gMark = &mark;
    gEndStatus = status;
    EndIfAsked();
}

InterruptsEndTheProgram::~InterruptsEndTheProgram()
{
    gEndStatus = std::nullopt;
}

} // namespace StandIn
