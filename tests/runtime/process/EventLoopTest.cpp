#include "runtime/errors/Exception.h"
#include "runtime/input/KeyboardMessage.h"
#include "runtime/messages/FrameworkIds.h"
#include "runtime/process/Idler.h"
#include "runtime/process/TrackingClient.h"
#include "runtime/process/UserInterface.h"
#include "support/AlertRecorder.h"
#include "support/FrameworkScope.h"
#include "support/MessageWindow.h"

#include <gmock/gmock.h>

using namespace Orvalo;
using testing::ElementsAre;

namespace {

class Task final : public CProcessEvent {
public:
    Task(int8_t priority, std::function<void()> work) : CProcessEvent(priority), mWork(std::move(work)) {}
    void Deliver() override { mWork(); }

private:
    std::function<void()> mWork;
};

class Idler final : public CIdler {
public:
    explicit Idler(std::function<bool()> slice, int16_t priority = 0) : CIdler(priority), mSlice(std::move(slice)) {}
    int stops = 0;

private:
    bool Idle() override { return mSlice(); }
    void OnStop() override { ++stops; }

    std::function<bool()> mSlice;
};

class SaveKeyBar final : public CProcessMenuBar {
    void UpdateFromTarget(bool keysOnly, bool) override { mIsReady = keysOnly; }
    bool HandleKey(const CKeyboardMessage& message) override { return mIsReady && message.IsKeyDown(kKey_F2); }

    bool mIsReady = false;
};

class ProcessWithMenuBar final : public CProcess {
    std::unique_ptr<CProcessMenuBar> CreateMenuBar() override { return std::make_unique<SaveKeyBar>(); }
};

struct FakeUserInterface final : CUserInterface {
    FakeUserInterface() { Install(this); }
    ~FakeUserInterface() override { Install(nullptr); }

    void TrackMouse(const InputEvent&) override { isHovering = true; }
    void EndHoverTracking() override { isHovering = false; }
    bool IsAnyPopupOpen() const override { return isPopupOpen; }
    bool DismissPopupsForClick(HWND, CPoint) override { return isPopupOpen = false; }

    bool isHovering = false;
    bool isPopupOpen = false;
};

struct Tracker final : CTrackingClient {
    CObjID GetTrackedButton() const override { return button; }
    bool WantsStillDown() const override { return true; }
    void StopTracking() override { isStopped = true; }
    bool HandleMouseMove(const InputEvent&) override
    {
        ++mouseMoves;
        return moves;
    }
    void HandleStillDown(double) override { ++stillDowns; }

    CObjID button = Ids::kPrimaryButton;
    bool moves = false;
    bool isStopped = false;
    int mouseMoves = 0;
    int stillDowns = 0;
};

void SendMouseInput(DWORD action)
{
    INPUT input{.type = INPUT_MOUSE};
    input.mi.dwFlags = action;
    ::SendInput(1, &input, sizeof input);
}

void WaitForNextTick()
{
    for (const double start = GetTickSeconds(); GetTickSeconds() == start;)
        ::SwitchToThread();
}

class EventLoop : public testing::Test {
protected:
    EventLoop()
    {
        framework.DrainEvents();
        window.onMessage = [this](UINT message) {
            received.push_back(message);
            log += 'm';
        };
    }

    void PostTask(char name, int8_t priority)
    {
        process.PostTask(std::make_unique<Task>(priority, [this, name] { log += name; }));
    }

    std::function<bool()> Logging(char name, bool goesOn = true)
    {
        return [=, this] {
            log += name;
            return goesOn;
        };
    }

    Testing::BasicFrameworkScope<ProcessWithMenuBar> framework;
    CProcess& process = framework.Process();
    Testing::AlertRecorder user;
    std::string log;
    std::vector<UINT> received;
    Testing::MessageWindow window;
};

} // namespace

TEST_F(EventLoop, PriorityPlacesTasksAroundAWaitingMessage)
{
    PostTask('z', kPriority_AfterMessages);
    PostTask('d', kPriority_InOrder);
    WaitForNextTick();
    window.Post(WM_APP);
    WaitForNextTick();
    PostTask('y', kPriority_InOrder);
    PostTask('b', kPriority_BeforeMessages);
    PostTask('c', kPriority_BeforeMessages);
    PostTask('a', 100);

    framework.DrainEvents();
    EXPECT_EQ(log, "abcdmyz");
}

TEST_F(EventLoop, AFailingTaskIsReportedOnceAndTheLoopGoesOn)
{
    process.PostTask(std::make_unique<Task>(kPriority_BeforeMessages, [] { throw std::runtime_error("private"); }));
    PostTask('a', kPriority_BeforeMessages);
    EXPECT_TRUE(process.ProcessEvent());
    framework.DrainEvents();
    EXPECT_EQ(user.alerts.size(), 1u);
    EXPECT_EQ(log, "a");
}

TEST_F(EventLoop, IdlersRunAfterATimerMessageButNotAfterOthers)
{
    Idler idler(Logging('i'));
    idler.SetActive(true);
    window.Post(WM_APP);
    EXPECT_TRUE(process.ProcessEvent());
    ::PostMessageW(window.GetWindowHandle(), WM_TIMER, 1, 0);
    EXPECT_FALSE(process.ProcessEvent());
    EXPECT_FALSE(process.ProcessEvent(EventOption::kNoIdlers | EventOption::kNoWaiting));
    EXPECT_EQ(log, "mmi");
}

TEST_F(EventLoop, WaitsForTheHeartbeatOnlyWhenNoIdlerIsActive)
{
    const auto turnsInAQuarterSecond = [&] {
        int turns = 0;
        for (const double start = GetTickSeconds(); SecondsBetween(start, GetTickSeconds()) < 0.25; ++turns)
            process.ProcessEvent();
        return turns;
    };
    EXPECT_LE(turnsInAQuarterSecond(), 6);

    // Were the loop to wait, each slice would take a heartbeat, and these would take 50 seconds.
    int slices = 0;
    Idler idler([&] { return ++slices < 500; });
    idler.SetActive(true);
    EXPECT_TRUE(framework.RunUntil([&] { return !idler.IsActive(); }, 20));
}

TEST_F(EventLoop, PopupsAndTheMenuBarComeBeforeTheWindow)
{
    FakeUserInterface ui;
    ui.isPopupOpen = true;
    for (UINT message : {WM_LBUTTONUP, WM_MBUTTONDOWN, WM_MBUTTONDBLCLK})
        window.Post(message);
    window.Post(WM_KEYDOWN, VK_F2);
    window.Post(WM_KEYUP, VK_F2);
    window.Post(WM_KEYDOWN, VK_F3);
    framework.DrainEvents();
    EXPECT_THAT(received, ElementsAre(WM_LBUTTONUP, WM_MBUTTONDBLCLK, WM_KEYUP, WM_KEYDOWN));
}

TEST_F(EventLoop, HoversOnlyWhileActiveAndAllowedTo)
{
    FakeUserInterface ui;
    process.ProcessEvent(EventOption::kNoWaiting);
    EXPECT_TRUE(ui.isHovering);
    process.ProcessEvent(EventOption::kNoWaiting | EventOption::kNoHover);
    EXPECT_FALSE(ui.isHovering);
    process.Suspend();
    process.ProcessEvent(EventOption::kNoWaiting);
    EXPECT_FALSE(ui.isHovering);
}

TEST_F(EventLoop, TheTrackingPumpTakesOnlyInputAndLeavesTheReleaseQueued)
{
    SendMouseInput(MOUSEEVENTF_LEFTDOWN);
    framework.DrainEvents();
    Tracker tracker;
    window.Post(WM_APP);
    window.Post(WM_KEYUP, VK_F3);
    WaitForNextTick();
    window.Post(WM_MOUSEMOVE);
    while (process.ProcessPendingEvents(tracker) && !tracker.isStopped) {
    }
    EXPECT_THAT(received, ElementsAre(WM_KEYUP, WM_MOUSEMOVE));
    EXPECT_EQ(tracker.stillDowns, 1);

    tracker.moves = true;
    EXPECT_FALSE(process.ProcessPendingEvents(tracker));
    EXPECT_EQ(tracker.stillDowns, 1);
    EXPECT_FALSE(tracker.isStopped);

    window.Post(WM_LBUTTONUP);
    EXPECT_TRUE(process.ProcessPendingEvents(tracker));
    EXPECT_TRUE(tracker.isStopped);
    SendMouseInput(MOUSEEVENTF_LEFTUP);
    received.clear();
    framework.DrainEvents();
    EXPECT_THAT(received, ElementsAre(WM_APP, WM_LBUTTONUP));
}

// Each look at the mouse can scroll the tracked view, so a turn that looks twice scrolls twice as fast.
TEST_F(EventLoop, TheTrackingPumpLooksAtTheMouseOnceATurnWhateverItTakes)
{
    SendMouseInput(MOUSEEVENTF_LEFTDOWN);
    framework.DrainEvents();
    Tracker tracker;
    for (const UINT message : {WM_PAINT, WM_TIMER, WM_MOUSEMOVE, WM_KEYUP, WM_NULL}) {
        if (message != WM_NULL)
            window.Post(message);
        tracker.mouseMoves = 0;
        process.ProcessPendingEvents(tracker);
        EXPECT_EQ(tracker.mouseMoves, 1) << "message " << message;
    }
    EXPECT_FALSE(tracker.isStopped);
    SendMouseInput(MOUSEEVENTF_LEFTUP);
    framework.DrainEvents();
}

TEST_F(EventLoop, TheTrackingPumpStopsForAButtonThatIsUpOrCannotBeTracked)
{
    for (CObjID button : {Ids::kContextButton, Ids::kForwardButton}) {
        Tracker tracker;
        tracker.button = button;
        process.ProcessPendingEvents(tracker);
        EXPECT_TRUE(tracker.isStopped);
    }
}

TEST_F(EventLoop, IdlersOfOnePriorityTakeTurnsBehindHigherOnes)
{
    Idler a(Logging('a')), b(Logging('b')), front(Logging('f', false)), urgent(Logging('u'), 1);
    a.SetActive(true);
    b.SetActive(true);
    front.SetActive(true, true);
    urgent.SetActive(true);
    for (int turn = 0; turn < 7; ++turn) {
        if (turn == 2)
            urgent.Stop();
        EXPECT_TRUE(CIdler::RunNext());
    }
    EXPECT_EQ(log, "uufabab");
    EXPECT_EQ(front.stops, 1);
}

TEST_F(EventLoop, AStoppedIdlerIsNotRunNorStartedByItsOwnTurn)
{
    Idler idler(Logging('i', false));
    CIdler::RunOnce(&idler);
    EXPECT_FALSE(idler.IsActive());
    idler.SetActive(true);
    CIdler::RunOnce(&idler);
    EXPECT_EQ(log, "i");
    EXPECT_EQ(idler.stops, 1);
}

TEST_F(EventLoop, AFailingIdlerIsReportedAndStaysActive)
{
    Idler idler([]() -> bool { throw CException(); });
    idler.SetActive(true);
    EXPECT_TRUE(CIdler::RunNext());
    EXPECT_EQ(user.alerts.size(), 1u);
}

TEST_F(EventLoop, APolledTimerCountsFromItsLastFiring)
{
    std::vector<double> elapsedTimes;
    CTimer timer(0.5, nullptr, [&](CTimer&, double, double elapsed) { elapsedTimes.push_back(elapsed); });
    timer.Start();
    timer.Fire(1000);
    elapsedTimes.clear();
    for (double now : {1000.25, 1000.75, 1001.0, 1001.25})
        CTimer::PollAll(now);
    EXPECT_THAT(elapsedTimes, ElementsAre(0.75, 0.5));
}

TEST_F(EventLoop, ATimersCallbackMayDestroyAnyTimer)
{
    std::unique_ptr<CTimer> first, second;
    first = std::make_unique<CTimer>(0.5, nullptr, [&](CTimer&, double, double) {
        first.reset();
        second.reset();
        log += '1';
    });
    second = std::make_unique<CTimer>(0.5, nullptr, [&](CTimer&, double, double) { log += '2'; });
    CTimer third(0.5, nullptr, [&](CTimer&, double, double) { log += '3'; });
    for (CTimer* timer : {first.get(), second.get(), &third})
        timer->Start();
    CTimer::PollAll(GetTickSeconds() + 1);
    EXPECT_EQ(log, "13");
}

TEST_F(EventLoop, AWindowsTimerIsNotPolledAndSurvivesAFailure)
{
    CTimer timer(0.01, &window, [](CTimer&, double, double) { throw CException(); });
    timer.Start();
    CTimer::PollAll(GetTickSeconds() + 1);
    EXPECT_TRUE(user.alerts.empty());
    EXPECT_TRUE(framework.RunUntil([&] { return user.alerts.size() >= 2; }));
}

TEST_F(EventLoop, TheModalLoopRunsIdlersAndTimersAndATimerMayStopItself)
{
    CExecutable dialog(&process);
    CTimer closer(0.1, nullptr, [&](CTimer&, double, double) { dialog.SetCloseRequested(true); });
    CTimer once(0.01, nullptr, [&](CTimer& self, double, double) {
        log += 't';
        self.Stop();
        closer.Start();
    });
    Idler idler(Logging('i', false));
    idler.SetActive(true);
    once.Start();

    dialog.Run();
    EXPECT_EQ(log, "it");
    EXPECT_FALSE(once.IsRunning());
}

TEST_F(EventLoop, AQuitEndsEveryModalLoopAsACancelAndIsLeftForTheHost)
{
    // Whether the loop waits for the quit or takes it in passing, between idle slices.
    for (const bool idling : {false, true}) {
        SCOPED_TRACE(idling ? "taken in passing" : "waited for");
        Idler idler([] { return true; });
        idler.SetActive(idling);
        CExecutable dialog(&process);
        CExecutable alert(&dialog);
        bool gaveUp = false;
        CTimer fallback(5, nullptr, [&](CTimer& self, double, double) {
            gaveUp = true;
            self.Stop();
            alert.SetCloseRequestedUpward(true);
        });
        fallback.Start();
        process.PostTask(std::make_unique<Task>(kPriority_InOrder, [&] {
            process.PostTask(std::make_unique<Task>(kPriority_InOrder, [] { ::PostQuitMessage(7); }));
            alert.Run();
        }));

        dialog.Run();
        EXPECT_FALSE(gaveUp);
        MSG quit;
        ASSERT_TRUE(::PeekMessageW(&quit, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE));
        EXPECT_EQ(quit.wParam, 7u);
    }
}
