/*
 * Checks how exceptions turn into what the user sees, and how Windows errors become exceptions.
 * RunAndReport calls a function, catches what it throws and returns whether it succeeded, while an
 * AlertRecorder collects the alerts and beeps. The later tests call the CSystemError helpers
 * directly, with a last error set beforehand.
 */
#include "runtime/errors/Reporter.h"

#include <gtest/gtest.h>

#include "runtime/Win32.h"
#include "runtime/errors/TavenirError.h"
#include "support/AlertRecorder.h"
#include "support/ErrorMatchers.h"

using namespace Orvalo;
using Testing::AlertRecorder;
using Testing::RaisesSystemError;

namespace {

constexpr char kNotCompleted[] = "The operation could not be completed.";
constexpr char kUnknownSystemError[] = "An unknown operating system error has occurred.";

// Takes the exception by its exact type, so that the throw does not slice a derived error down to
// its base.
template <typename Exception>
std::function<void()> Throwing(Exception exception)
{
    return [exception] { throw exception; };
}

CError ErrorWithTask()
{
    CError error("Disk on fire.");
    error.SetTaskText("Could not save.");
    return error;
}

} // namespace

TEST(Reporter, ShowsTheTaskAboveTheReason)
{
    const struct {
        std::function<void()> work;
        const char *message, *explanation;
    } cases[] = {
        {Throwing(ErrorWithTask()), "Could not save.", "Disk on fire."},
        {Throwing(CError("$$$/Test/Bad=Bad file.")), "Bad file.", ""},
        {Throwing(CError()), kNotCompleted, ""},
        {Throwing(CAbort(Notice::kAlert)), "The operation was not completed.", "The operation has been canceled."},
        {Throwing(CSystemError(0)), kNotCompleted, kUnknownSystemError},
        {Throwing(CSystemError(0x2ABCDEF0)), kNotCompleted, kUnknownSystemError},
        {Throwing(CTavenirError(-108)), kNotCompleted, "There is not enough memory."},
        {Throwing(CTavenirError(-1)), kNotCompleted, "An unknown host error has occurred."},
        {Throwing(std::runtime_error("for developers")), kNotCompleted, ""},
        {Throwing(42), kNotCompleted, ""},
    };
    // Without a task, a plain error puts its own text in the message and leaves the explanation
    // empty, while system and host errors explain themselves below a general message. The text of
    // a foreign exception is not shown.
    for (const auto& c : cases) {
        // A fresh recorder for each case, so the single alert counted below belongs to that case.
        AlertRecorder user;
        EXPECT_FALSE(RunAndReport(c.work));
        ASSERT_EQ(user.alerts.size(), 1u) << c.message;
        EXPECT_EQ(user.alerts[0].title, "Error");
        EXPECT_EQ(user.alerts[0].message, c.message);
        EXPECT_EQ(user.alerts[0].explanation, c.explanation);
        EXPECT_EQ(user.beeps, 0);
    }
}

TEST(Reporter, KeepsQuietOrOnlyBeepsWhenTheExceptionSaysSo)
{
    AlertRecorder user;
    EXPECT_TRUE(RunAndReport([] {}));
    EXPECT_FALSE(RunAndReport(Throwing(CAbort())));
    EXPECT_EQ(user.beeps, 0);

    // The same error with kAlert would show its text; kBeep replaces the alert.
    EXPECT_FALSE(RunAndReport(Throwing(CError("Not shown", Notice::kBeep))));
    EXPECT_EQ(user.beeps, 1);
    EXPECT_TRUE(user.alerts.empty());
}

TEST(SystemError, IsExplainedInTheWordsOfWindows)
{
    // Copied into a string because the temporary error is gone after this statement.
    const std::string text(CSystemError(ERROR_ACCESS_DENIED).GetErrorText().GetUtf8Bytes());
    EXPECT_THAT(text, testing::EndsWith("\r\n"));
    EXPECT_NE(text, CSystemError(ERROR_DISK_FULL).GetErrorText().GetUtf8Bytes());
}

TEST(SystemError, RaisesTheLastErrorOrElseOutOfMemory)
{
    // Sets the last error inside the returned function, right before the check, so nothing in
    // between can change it.
    const auto afterError = [](DWORD lastError, auto check, auto... arguments) {
        return [=] {
            ::SetLastError(lastError);
            check(arguments...);
        };
    };
    EXPECT_THAT(afterError(5, CSystemError::ThrowIfNullHandle, nullptr), RaisesSystemError(5));
    // A null handle with no last error falls back to 14, out of memory.
    EXPECT_THAT(afterError(0, CSystemError::ThrowIfNullHandle, nullptr), RaisesSystemError(14));
    // A null pointer gives 14 even though the last error says 5.
    EXPECT_THAT(afterError(5, CSystemError::ThrowIfNullPointer, nullptr), RaisesSystemError(14));
    EXPECT_THAT(afterError(0, CSystemError::ThrowIfFailed, false), RaisesSystemError(0));
    EXPECT_NO_THROW(afterError(5, CSystemError::ThrowIfFailed, true)());
    // Unlike ThrowIfFailed, which raises even error 0, ThrowLastError does nothing when no error
    // is set.
    EXPECT_NO_THROW(afterError(0, CSystemError::ThrowLastError)());
}
