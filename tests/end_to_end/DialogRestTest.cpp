// The correction dialog left alone, with the pointer on one part of it or another, through the built DLL.
#include "end_to_end/fixture/DialogWindow.h"
#include "end_to_end/fixture/FilterTest.h"
#include "runtime/UniqueHandle.h"
#include "support/driver/NativeWindows.h"

#include <atomic>
#include <chrono>
#include <optional>
#include <stdexcept>
#include <thread>

namespace Testing {
namespace {

using namespace std::chrono_literals;

// The heartbeat's ticks, which come ten times a second. The first few at a place let what the move started settle.
constexpr int kArrivingBeats = 3;
constexpr int kSettlingBeats = 12;
constexpr int kMeasuredBeats = 10;
constexpr auto kBeatPatience = 30s;
// Of the dialog's own timers, a few may fall into one count and not into another.
constexpr int kTimerJitter = 5;

// Counts the messages that the dialog's thread takes from its queue. At rest the event loop waits for each one, so
// that each is a turn of the loop, and the heartbeat's are the clock.
class TakenMessages {
public:
    // On the thread whose messages it counts.
    TakenMessages() : mHook(::SetWindowsHookExW(WH_GETMESSAGE, &Count, nullptr, ::GetCurrentThreadId()))
    {
        if (!mHook)
            throw std::runtime_error("no hook to count the messages with");
        sTaken = 0;
        sBeats = 0;
    }

    // The messages taken while the heartbeat beats that often.
    static int Over(int beats)
    {
        const int start = sBeats;
        const int taken = sTaken;
        const auto deadline = std::chrono::steady_clock::now() + kBeatPatience;
        while (sBeats - start < beats) {
            if (std::chrono::steady_clock::now() > deadline)
                throw std::runtime_error("the heartbeat stopped");
            std::this_thread::sleep_for(1ms);
        }
        return sTaken - taken;
    }

private:
    static LRESULT CALLBACK Count(int code, WPARAM removal, LPARAM parameter)
    {
        if (code == HC_ACTION && removal == PM_REMOVE) {
            const auto& message = *reinterpret_cast<const MSG*>(parameter);
            ++sTaken;
            if (message.message == WM_TIMER && !message.hwnd)
                ++sBeats;
        }
        return ::CallNextHookEx(nullptr, code, removal, parameter);
    }

    static inline std::atomic<int> sTaken = 0;
    static inline std::atomic<int> sBeats = 0;
    Orvalo::UniqueHandle<HHOOK, ::UnhookWindowsHookEx> mHook;
};

using DialogAtRest = FilterTest;

// Some native controls, and the tips of some, have the system look again and again whether the pointer has left them,
// for as long as it rests on them; every look would turn the dialog's event loop.
TEST_F(DialogAtRest, TurnsNoMoreOftenOnANativeControlThanOverThePreview)
{
    FilterInDialog(Waves(240, 160), [&](Driver& user) {
        const HWND window = WaitForDialog(user);
        std::optional<TakenMessages> counter;
        user.OnUi([&] { counter.emplace(); });
        const auto takenAt = [&](CPoint place) {
            // A hand that comes to rest on a control moves on it more than once, also after whatever it left has
            // heard that it did.
            user.MoveTo(place - CPoint{2, 0});
            TakenMessages::Over(kArrivingBeats);
            user.MoveTo(place);
            TakenMessages::Over(kSettlingBeats);
            return TakenMessages::Over(kMeasuredBeats);
        };

        const CRect client = ClientBoundsOf(window);
        const int32_t controlsLeft = BoundsOf(ButtonOf(window, "OK")).left;
        const int overThePreview = takenAt({(client.left + controlsLeft) / 2, client.top + client.Height() / 2});
        const auto expectAsQuiet = [&](const char* what, HWND control) {
            const int taken = takenAt(CenterOf(control));
            EXPECT_LE(taken, overThePreview + kTimerJitter) << what << ", where over the preview " << overThePreview;
        };
        expectAsQuiet("Cancel", ButtonOf(window, "Cancel"));
        expectAsQuiet("OK", ButtonOf(window, "OK"));
        // Both have tips, which show while the pointer rests on them.
        expectAsQuiet("the vignette's check box", ButtonOf(window, "Vignette"));
        expectAsQuiet("the edge's popup", VisibleChildrenOf(window, "ComboBox").at(0));
        user.Click(CustomTabOf(window));
        expectAsQuiet("the distortion's field", CustomFieldsOf(window).at(kDistortion));

        user.OnUi([&] { counter.reset(); });
        user.Press(VK_ESCAPE);
        user.WaitUntilGone(window);
    });
}

} // namespace
} // namespace Testing
