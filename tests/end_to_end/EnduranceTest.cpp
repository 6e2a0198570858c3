// Many runs in one loaded DLL, and a long stretch of aimless input in its dialog. The counts are short by default;
// APLANIS_SILENT_RUNS, APLANIS_DIALOG_RUNS, APLANIS_RANDOM_SECONDS and APLANIS_RANDOM_SEED make a full day of it.
#include "end_to_end/fixture/DialogWindow.h"
#include "end_to_end/fixture/FilterTest.h"
#include "support/driver/NativeWindows.h"

#include <winternl.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <iterator>
#include <random>
#include <set>
#include <span>
#include <sstream>

namespace Testing {
namespace {

int Setting(const char* name, int fallback)
{
    const char* text = std::getenv(name);
    return text ? std::atoi(text) : fallback;
}

// What the process holds of what a leak would take.
struct Holdings {
    size_t heapBytes = 0;    // in use in all the process's heaps
    size_t privateBytes = 0; // committed to the process alone
    DWORD handles = 0;
    std::multiset<std::string> handleKinds; // each handle's type and name, to say what a failure holds
    DWORD gdiObjects = 0;
    DWORD userObjects = 0;
};

std::ostream& operator<<(std::ostream& stream, const Holdings& held)
{
    return stream << held.heapBytes << " heap bytes, " << held.privateBytes << " private bytes, " << held.handles
                  << " handles, " << held.gdiObjects << " GDI objects, " << held.userObjects << " USER objects";
}

size_t BytesInUse(HANDLE heap)
{
    size_t bytes = 0;
    if (!::HeapLock(heap))
        return 0;
    PROCESS_HEAP_ENTRY entry{};
    while (::HeapWalk(heap, &entry)) {
        if (entry.wFlags & PROCESS_HEAP_ENTRY_BUSY)
            bytes += entry.cbData;
    }
    ::HeapUnlock(heap);
    return bytes;
}

// Committed memory that no other process shares.
size_t PrivateBytes()
{
    size_t bytes = 0;
    MEMORY_BASIC_INFORMATION region{};
    for (const char* at = nullptr; ::VirtualQuery(at, &region, sizeof region); at += region.RegionSize) {
        if (region.State == MEM_COMMIT && region.Type == MEM_PRIVATE)
            bytes += region.RegionSize;
    }
    return bytes;
}

// What a handle of this process is: its type and, where it has one, its name, such as "Key \REGISTRY\Machine".
std::string KindOf(HANDLE handle)
{
    using Query = LONG(WINAPI*)(HANDLE, ULONG, PVOID, ULONG, PULONG);
    static const auto query = reinterpret_cast<Query>(
        reinterpret_cast<void*>(::GetProcAddress(::GetModuleHandleW(L"ntdll.dll"), "NtQueryObject")));
    constexpr ULONG kNameInformation = 1, kTypeInformation = 2;
    std::string kind;
    for (const ULONG information : {kTypeInformation, kNameInformation}) {
        alignas(UNICODE_STRING) char answer[2048] = {};
        const auto& text = *reinterpret_cast<const UNICODE_STRING*>(answer);
        if (query(handle, information, answer, sizeof answer, nullptr) == 0 && text.Buffer)
            kind += (kind.empty() ? "" : " ") + Narrow({text.Buffer, text.Length / sizeof(wchar_t)});
    }
    return kind;
}

// The kinds of this process's open handles, from the system's list of every process's.
std::multiset<std::string> KernelHandles()
{
    struct Entry {
        ULONG processId;
        UCHAR objectType, flags;
        USHORT value;
        PVOID object;
        ACCESS_MASK access;
    };
    constexpr ULONG kHandleInformation = 16;
    using Query = LONG(WINAPI*)(ULONG, PVOID, ULONG, PULONG);
    const auto query = reinterpret_cast<Query>(
        reinterpret_cast<void*>(::GetProcAddress(::GetModuleHandleW(L"ntdll.dll"), "NtQuerySystemInformation")));
    std::vector<char> buffer(1 << 20);
    ULONG needed = 0;
    while (query(kHandleInformation, buffer.data(), static_cast<ULONG>(buffer.size()), &needed) != 0)
        buffer.resize(buffer.size() * 2);
    const auto count = *reinterpret_cast<const ULONG*>(buffer.data());
    const auto* entries = reinterpret_cast<const Entry*>(buffer.data() + sizeof(void*));
    std::multiset<std::string> kinds;
    for (const Entry& entry : std::span(entries, count)) {
        if (entry.processId == ::GetCurrentProcessId())
            kinds.insert(KindOf(reinterpret_cast<HANDLE>(uintptr_t{entry.value})));
    }
    return kinds;
}

// The process's table of GDI handles, which the system keeps beside the process environment block.
DWORD GdiObjects()
{
    struct Entry {
        UINT64 object;
        ULONG owner;
        USHORT unique;
        UCHAR type, flags;
        UINT64 user;
    };
    static_assert(sizeof(Entry) == 24);
    constexpr size_t kTableOffset = 0xF8;
    constexpr size_t kEntries = 0x10000;
    const auto* peb = reinterpret_cast<const char*>(NtCurrentTeb()->ProcessEnvironmentBlock);
    const auto* table = *reinterpret_cast<const Entry* const*>(peb + kTableOffset);
    if (!table)
        return 0;
    return static_cast<DWORD>(
        std::count_if(table, table + kEntries, [](const Entry& entry) { return entry.type != 0; }));
}

// Windows and menus. A handle without its generation stands for whichever the slot holds.
DWORD UserObjects()
{
    constexpr uintptr_t kFirst = 0x20, kLast = 0xFFFE;
    DWORD count = 0;
    for (uintptr_t value = kFirst; value <= kLast; value += 2) {
        if (::IsWindow(reinterpret_cast<HWND>(value)) || ::IsMenu(reinterpret_cast<HMENU>(value)))
            ++count;
    }
    return count;
}

Holdings HoldingsNow()
{
    Holdings held;
    std::vector<HANDLE> heaps(::GetProcessHeaps(0, nullptr));
    heaps.resize(::GetProcessHeaps(static_cast<DWORD>(heaps.size()), heaps.data()));
    for (const HANDLE heap : heaps)
        held.heapBytes += BytesInUse(heap);
    held.privateBytes = PrivateBytes();
    held.handleKinds = KernelHandles();
    held.handles = static_cast<DWORD>(held.handleKinds.size());
    held.gdiObjects = GdiObjects();
    held.userObjects = UserObjects();
    return held;
}

// The handles that the later look holds and the earlier one doesn't.
std::string NewHandles(const Holdings& before, const Holdings& after)
{
    std::vector<std::string> added;
    std::ranges::set_difference(after.handleKinds, before.handleKinds, std::back_inserter(added));
    std::string list;
    for (const std::string& kind : added)
        list += "\n  " + kind;
    return list;
}

// The system's own counts are missing under Wine, so these are taken by hand, and have to be seen to work.
TEST(Holdings, SeeWhatALeakWouldHold)
{
    const Holdings before = HoldingsNow();
    const std::vector<char> block(1 << 20, 'x');
    const Orvalo::UniqueHandle<void*, [](void* region) { ::VirtualFree(region, 0, MEM_RELEASE); }> region(
        ::VirtualAlloc(nullptr, 1 << 20, MEM_COMMIT | MEM_RESERVE, PAGE_READWRITE));
    const Orvalo::UniqueHandle<HANDLE, ::CloseHandle> event(::CreateEventW(nullptr, TRUE, FALSE, nullptr));
    const Orvalo::UniqueHandle<HBRUSH, ::DeleteObject> brush(::CreateSolidBrush(RGB(1, 2, 3)));
    const Orvalo::UniqueHandle<HMENU, ::DestroyMenu> menu(::CreatePopupMenu());
    const Holdings after = HoldingsNow();
    // Less some bytes that other blocks give back meanwhile.
    EXPECT_GT(after.heapBytes, before.heapBytes + block.size() * 9 / 10);
    EXPECT_GT(after.privateBytes, before.privateBytes + (1 << 20) * 9 / 10);
    EXPECT_EQ(after.handles, before.handles + 1);
    EXPECT_EQ(NewHandles(before, after), "\n  Event");
    EXPECT_EQ(after.gdiObjects, before.gdiObjects + 1);
    EXPECT_EQ(after.userObjects, before.userObjects + 1);
}

class Endurance : public FilterTest {
protected:
    Endurance()
    {
        mOptions.xmpPacket = MetadataText(24);
        // Nothing that the dialog is asked for may leave the machine.
        mOptions.texts = {{"$$$/private/Aplanis/TVDotComServer", "127.0.0.1:9"}};
        mOptions.onWebPage = [](const std::string&) {};
        Install({{.geometry = {.k1 = -0.2, .focalX = 1, .focalY = 1}, .millimetres = 24}});
    }

    void RunSilently(int runs)
    {
        for (int run = 0; run < runs; ++run) {
            mOptions.descriptor.emplace();
            Set({run % 2 ? "LnRa=3" : "LnHp=-5", "LnSb=30"});
            ASSERT_TRUE(Filter(Waves(300, 200)).IsAccepted()) << "silent run " << run;
        }
        mOptions.descriptor.emplace();
    }

    // Opens the dialog, changes the correction with a tool and a key, and either accepts or cancels.
    void RunInDialog(int runs)
    {
        for (int run = 0; run < runs; ++run) {
            const bool accept = run % 2 == 0;
            const Outcome outcome = FilterInDialog(Waves(240, 160), [&](Driver& user) {
                const HWND window = WaitForDialog(user);
                user.Press('A');
                user.Drag(CenterOf(window) - CPoint{150, 0}, CenterOf(window) - CPoint{50, 10});
                user.Press(VK_OEM_MINUS, kCtrl);
                user.WaitForPaint();
                user.Press(accept ? VK_RETURN : VK_ESCAPE);
                user.WaitUntilGone(window);
            });
            ASSERT_EQ(outcome.result, accept ? Tavenir::kNoError : 1) << "dialog run " << run;
        }
    }

    // Once each kind of run has filled what it caches.
    void WarmUp()
    {
        RunSilently(3);
        RunInDialog(2);
    }
};

// What the process's own housekeeping moves about between two looks, leaks or none.
constexpr size_t kHeapNoise = 64 * 1024;
constexpr size_t kPrivateNoise = 4 * 1024 * 1024;
// Every function-local static goes through the statically linked threads runtime's once-only call, which keeps a
// handle of the loading thread, and an event, that no unloading closes.
constexpr DWORD kHandlesKeptPerLoad = 2;
// A handle that the system keeps once it is first asked for can come with a later load on a machine that is slower
// or set up otherwise; it comes once, where a leak comes with every load, so more than one load tells the two apart.
constexpr DWORD kLateHandles = 1;

void ExpectNoGrowth(const Holdings& before, const Holdings& after, int loads = 0)
{
    EXPECT_LE(after.heapBytes, before.heapBytes + kHeapNoise) << "before: " << before << "\nafter: " << after;
    EXPECT_LE(after.privateBytes, before.privateBytes + kPrivateNoise) << "before: " << before << "\nafter: " << after;
    EXPECT_LE(after.handles, before.handles + loads * kHandlesKeptPerLoad + (loads > 1 ? kLateHandles : 0))
        << "before: " << before << "\nafter: " << after << "\nnew handles:" << NewHandles(before, after);
    EXPECT_LE(after.gdiObjects, before.gdiObjects) << "before: " << before << "\nafter: " << after;
    EXPECT_LE(after.userObjects, before.userObjects) << "before: " << before << "\nafter: " << after;
}

TEST_F(Endurance, ManyRunsInOneLoadedModuleHoldNoMoreThanTheFirstFew)
{
    const int silentRuns = Setting("APLANIS_SILENT_RUNS", 20);
    const int dialogRuns = Setting("APLANIS_DIALOG_RUNS", 4);

    // The first loads and their runs fill what the system caches for good, such as fonts and window classes; some of
    // it comes late on a busy machine.
    WarmUp();
    mPlugin.emplace(BuiltFile("Aplanis.tvf"));
    WarmUp();
    mPlugin.reset();
    const Holdings unloaded = HoldingsNow();

    mPlugin.emplace(BuiltFile("Aplanis.tvf"));
    WarmUp();
    const Holdings warm = HoldingsNow();
    RunSilently(silentRuns);
    RunInDialog(dialogRuns);
    const Holdings done = HoldingsNow();
    std::cout << "warm: " << warm << "\ndone: " << done << "\n";
    ExpectNoGrowth(warm, done);

    mPlugin.reset();
    mPlugin.emplace(BuiltFile("Aplanis.tvf"));
    WarmUp();
    mPlugin.reset();
    const Holdings unloadedAgain = HoldingsNow();
    std::cout << "unloaded: " << unloaded << "\nunloaded twice more: " << unloadedAgain << "\n";
    ExpectNoGrowth(unloaded, unloadedAgain, 2);
}

} // namespace
} // namespace Testing

namespace Testing {
namespace {

using Clock = std::chrono::steady_clock;

std::ostream& operator<<(std::ostream& stream, CPoint point)
{
    return stream << point.x << "," << point.y;
}

// The input that a restless user gives, drawn from one seed, so that a failure plays again the same way. Each step is
// printed before it is taken: after a crash, the last line names the step that caused it.
class RestlessUser {
public:
    explicit RestlessUser(unsigned seed) : mRandom(seed) {}

    void Act(Driver& user, HWND window)
    {
        const auto [bounds, name] =
            user.OnUi([&] { return std::pair(BoundsOf(window), ClassOf(window) + " " + TextOf(window)); });
        const int kind = Draw(100);
        std::ostringstream step;
        step << "step " << mStep++ << " in " << name << ": ";
        if (kind < 30) {
            const CPoint at = PointIn(bounds);
            step << "click " << at;
            Say(step);
            user.Click(at, Modifiers());
        } else if (kind < 45) {
            const CPoint from = PointIn(bounds), to = PointIn(bounds);
            step << "drag " << from << " to " << to;
            Say(step);
            user.Drag(from, to, Modifiers());
        } else if (kind < 50) {
            const CPoint at = PointIn(bounds);
            step << "right click " << at;
            Say(step);
            user.RightClick(at);
        } else if (kind < 55) {
            const CPoint at = PointIn(bounds);
            step << "double click " << at;
            Say(step);
            user.DoubleClick(at);
        } else if (kind < 60) {
            const CPoint at = PointIn(bounds);
            const int notches = Draw(7) - 3;
            step << "wheel " << notches << " at " << at;
            Say(step);
            user.Wheel(at, notches, Modifiers());
        } else if (kind < 65) {
            const std::string number = std::to_string(Draw(2001) - 1000) + "." + std::to_string(Draw(10));
            step << "type " << number;
            Say(step);
            user.Type(number);
        } else {
            const int key = Key();
            const HeldKeys keys = Modifiers();
            step << "key " << key << " with " << keys.Bits();
            Say(step);
            user.Press(key, keys);
        }
    }

    int Steps() const { return mStep; }

    // The foremost window that takes input: the dialog, or whatever it has opened.
    static HWND TargetOf(HWND dialog)
    {
        for (const HWND window : VisibleWindowsOf(::GetCurrentThreadId())) {
            if (::IsWindowEnabled(window) && ClassOf(window) != "tooltips_class32")
                return window;
        }
        return dialog;
    }

private:
    int Draw(int count) { return std::uniform_int_distribution<int>(0, count - 1)(mRandom); }

    // Drawn as a fraction, since the window's size must not change what the seed gives next.
    CPoint PointIn(const CRect& bounds)
    {
        constexpr int kSteps = 10000;
        const auto along = [&](int32_t start, int32_t length) { return start + length * Draw(kSteps) / kSteps; };
        return {along(bounds.left, bounds.Width()), along(bounds.top, bounds.Height())};
    }

    HeldKeys Modifiers()
    {
        const int kind = Draw(10);
        return kind == 0 ? kShift : kind == 1 ? kAlt : kind == 2 ? kCtrl : HeldKeys();
    }

    int Key()
    {
        // Enter and Escape end the dialog now and then; the rest work it.
        static constexpr int kKeys[] = {
            'H',     'Z',       'A',     'D',     'M',     'P',          'L',         'G',           'C',
            'S',     '0',       '1',     '5',     '9',     VK_OEM_MINUS, VK_OEM_PLUS, VK_OEM_PERIOD, VK_TAB,
            VK_LEFT, VK_RIGHT,  VK_UP,   VK_DOWN, VK_HOME, VK_END,       VK_PRIOR,    VK_NEXT,       VK_SPACE,
            VK_BACK, VK_DELETE, VK_MENU, VK_F1,   VK_F10,  VK_RETURN,    VK_ESCAPE,
        };
        return kKeys[Draw(std::size(kKeys))];
    }

    static void Say(const std::ostringstream& step)
    {
        std::printf("%s\n", step.str().c_str());
        std::fflush(stdout);
    }

    std::mt19937 mRandom;
    int mStep = 0;
};

bool IsSystemDialog(HWND window)
{
    return ClassOf(window) == "#32770" && ::IsWindowEnabled(window);
}

bool IsFileDialog(HWND window)
{
    constexpr int kFileTypesBox = 0x470;
    return IsSystemDialog(window) && ::GetDlgItem(window, kFileTypesBox);
}

// The system's file dialogs would let chance write anywhere on the machine, and its other dialogs are not ours to try.
void CloseSystemDialogs(Driver& user)
{
    for (const HWND window : user.OnUi([] { return VisibleWindowsOf(::GetCurrentThreadId()); })) {
        if (IsFileDialog(window)) {
            std::printf("cancelled a file dialog\n");
            user.CancelFileDialog();
        } else if (IsSystemDialog(window)) {
            std::printf("closed %s\n", user.OnUi([&] { return TextOf(window); }).c_str());
            const HWND cancel = ::GetDlgItem(window, IDCANCEL);
            user.AnswerAlert(cancel && ::IsWindowVisible(cancel) ? IDCANCEL : IDOK);
        }
    }
}

// Ends whatever is open on top of the dialog, and then the dialog.
void CloseEverything(Driver& user, HWND dialog)
{
    for (int attempt = 0; attempt < 20 && user.OnUi([&] { return ::IsWindowVisible(dialog) != FALSE; }); ++attempt) {
        user.OnUi([] { ::EndMenu(); });
        CloseSystemDialogs(user);
        user.Press(VK_ESCAPE);
        user.Settle();
    }
    user.WaitUntilGone(dialog);
}

TEST_F(Endurance, AimlessInputInTheDialogEndsInNoCrash)
{
    const auto deadline = Clock::now() + std::chrono::seconds(Setting("APLANIS_RANDOM_SECONDS", 20));
    const auto seed = static_cast<unsigned>(Setting("APLANIS_RANDOM_SEED", 15));
    std::printf("seed %u\n", seed);
    RestlessUser restless(seed);
    mOptions.onAlert = [](const std::string&) {};
    int runs = 0, accepted = 0;
    for (; Clock::now() < deadline; ++runs) {
        SCOPED_TRACE("dialog run " + std::to_string(runs));
        const Outcome outcome = FilterInDialog(Waves(240, 160), [&](Driver& user) {
            const HWND dialog = WaitForDialog(user);
            while (Clock::now() < deadline && user.OnUi([&] { return ::IsWindowVisible(dialog) != FALSE; })) {
                restless.Act(user, user.OnUi([&] { return RestlessUser::TargetOf(dialog); }));
                CloseSystemDialogs(user);
            }
            CloseEverything(user, dialog);
        });
        EXPECT_TRUE(outcome.result == Tavenir::kNoError || outcome.result == 1) << outcome.result;
        accepted += outcome.IsAccepted();
    }
    std::printf("%d steps in %d dialog runs, %d of them accepted\n", restless.Steps(), runs, accepted);
    mOptions.onAlert = nullptr;
    mOptions.descriptor.emplace();
    Set({"LnRa=3"});
    EXPECT_TRUE(Filter(Waves(300, 200)).IsAccepted());
}

} // namespace
} // namespace Testing
