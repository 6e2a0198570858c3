// The host's request for the about box, alone as the program's --about sends it, and in the middle of a run.
#include "end_to_end/fixture/ProgramTest.h"
#include "end_to_end/fixture/Reference.h"
#include "support/driver/NativeWindows.h"

#include <atomic>
#include <thread>

namespace Testing {
namespace {

constexpr wchar_t kBoxClass[] = L"TVFilter_WindowClass";

// A visible window of another process, such as the program that a test has started; null when there is none.
HWND FindForeignWindow(const wchar_t* className)
{
    for (HWND window = nullptr; (window = ::FindWindowExW(nullptr, window, className, nullptr));) {
        DWORD process = 0;
        ::GetWindowThreadProcessId(window, &process);
        if (process != ::GetCurrentProcessId() && ::IsWindowVisible(window))
            return window;
    }
    return nullptr;
}

class About : public ProgramTest {
protected:
    // Sends the about selector, and closes the box the way the script says.
    Tavenir::Error ShowAbout(StandIn::Host& host, const std::function<void(Driver&, HWND)>& close)
    {
        Tavenir::Error result = Tavenir::kFailed;
        Driver().Play([&] { result = host.Send(mPlugin->GetEntryPoint(), Tavenir::Selector::kAbout); },
                      [&](Driver& user) {
                          HWND box = user.WaitForWindowOfClass(Narrow(kBoxClass));
                          close(user, box);
                          user.WaitUntilGone(box);
                      });
        return result;
    }
};

TEST_F(About, ShowsTheBoxUntilTheUserDismissesIt)
{
    StandIn::Host host({}, mOptions);
    EXPECT_EQ(ShowAbout(host, [](Driver& user, HWND box) { user.Click(CenterOf(box)); }), Tavenir::kNoError);
    EXPECT_EQ(ShowAbout(host, [](Driver& user, HWND) { user.Press(VK_ESCAPE); }), Tavenir::kNoError);
    const Outcome outcome = host.Close();
    EXPECT_THAT(outcome.leaks, testing::IsEmpty());
    EXPECT_THAT(outcome.misuses, testing::IsEmpty());
}

TEST_F(About, IsWhatTheProgramShowsForItsOption)
{
    std::atomic<bool> ended = false, shown = false;
    // Until the box has taken it, a key may come too early.
    std::thread user([&] {
        const ULONGLONG deadline = ::GetTickCount64() + 60'000;
        while (!ended && ::GetTickCount64() < deadline) {
            if (HWND box = FindForeignWindow(kBoxClass)) {
                shown = true;
                ::PostMessageW(box, WM_KEYDOWN, VK_ESCAPE, 1);
            }
            ::Sleep(50);
        }
    });
    const Exit exit = Execute("--about");
    ended = true;
    user.join();
    EXPECT_TRUE(shown);
    EXPECT_EQ(exit.status, 0u);
    EXPECT_EQ(exit.output, "");
}

TEST_F(About, BetweenTheSelectorsOfARunLeavesThatRunToFinish)
{
    const Picture picture = Waves(150, 100);
    Set({"LnAs=0", "LnRa=4"});
    StandIn::Host host(picture, mOptions);
    const Tavenir::EntryPoint entry = mPlugin->GetEntryPoint();
    ASSERT_EQ(host.Send(entry, Tavenir::Selector::kPrepare), Tavenir::kNoError);
    EXPECT_EQ(ShowAbout(host, [](Driver& user, HWND) { user.Press(VK_RETURN); }), Tavenir::kNoError);
    EXPECT_EQ(host.Send(entry, Tavenir::Selector::kStart), Tavenir::kNoError);
    EXPECT_EQ(host.Send(entry, Tavenir::Selector::kFinish), Tavenir::kNoError);

    const Outcome outcome = host.Close();
    EXPECT_THAT(outcome.leaks, testing::IsEmpty());
    EXPECT_THAT(outcome.misuses, testing::IsEmpty());
    EXPECT_TRUE(IsCorrectionOf(outcome.picture, picture, {.degrees = 4}));
}

} // namespace
} // namespace Testing
