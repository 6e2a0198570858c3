#include "standin/program/Terminal.h"
#include "support/TemporaryFolder.h"

#include <gmock/gmock.h>
#include <latch>
#include <thread>
#include <vector>
#include <windows.h>

namespace {

using namespace Testing;

// Ctrl+C's own thread ends a dialog's run as the main thread finds that run cancelled, and both may say so at once.
TEST(Terminal, SaysCancelledOnceWhereThreadsSaySoTogether)
{
    const TemporaryFolder folder;
    const std::wstring errors = folder.PathOf("errors").ToStdWString();
    const HANDLE file =
        ::CreateFileW(errors.c_str(), GENERIC_WRITE, FILE_SHARE_READ, nullptr, CREATE_ALWAYS, 0, nullptr);
    ASSERT_NE(file, INVALID_HANDLE_VALUE);
    const HANDLE standardError = ::GetStdHandle(STD_ERROR_HANDLE);
    ::SetStdHandle(STD_ERROR_HANDLE, file);

    constexpr int kThreads = 8;
    std::latch start(kThreads);
    std::vector<std::jthread> threads;
    for (int i = 0; i < kThreads; ++i)
        threads.emplace_back([&] {
            start.arrive_and_wait();
            StandIn::PrintCancelled();
        });
    threads.clear();
    StandIn::PrintCancelled();

    ::SetStdHandle(STD_ERROR_HANDLE, standardError);
    ::CloseHandle(file);
    EXPECT_EQ(folder.Read("errors"), "cancelled\n");
}

} // namespace
