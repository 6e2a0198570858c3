// The dialog on a desk whose window manager manages the windows, as on a user's desktop, beside another program's
// window that had the keyboard first. The keys go through the X server, to wherever its keyboard focus is.
#include "end_to_end/fixture/DialogWindow.h"
#include "end_to_end/fixture/FilterTest.h"
#include "support/driver/NativeWindows.h"

#include <cstdlib>
#include <fstream>

namespace Testing {
namespace {

// The parameter is the window manager; each runs on a desk of its own.
class UnderAWindowManager : public FilterTest, public testing::WithParamInterface<std::string> {
protected:
    // With a profile for the picture, whose corrections can then be chosen.
    UnderAWindowManager()
    {
        mOptions.xmpPacket = MetadataText(24);
        Install({{.geometry = {.k1 = -0.1}}});
    }

    void SetUp() override
    {
        const char* desk = std::getenv("APLANIS_WINDOW_MANAGER");
        ASSERT_EQ(desk ? desk : "", GetParam()) << "runs only on a desk of its window manager";
        ASSERT_THAT(Driver::RunThroughX("xprop -root _NET_SUPPORTING_WM_CHECK"), testing::HasSubstr("window id"));
    }

    // A point on the preview, halfway to the controls.
    static CPoint PreviewOf(HWND window)
    {
        const CRect client = ClientBoundsOf(window);
        return {(client.left + BoundsOf(ButtonOf(window, "OK")).left) / 2, client.top + client.Height() / 2};
    }

    // The dialog hears the keyboard: Escape ends it.
    static void ExpectEscapeEnds(Driver& user, HWND window)
    {
        user.PressThroughX("Escape");
        user.WaitUntilGone(window);
    }

    // A window of the system's that the dialog opened has the keyboard, closes by the key, and gives the keyboard back.
    static void ExpectTheKeyboardBackAfter(Driver& user, HWND window, const std::string& opened, std::string_view key)
    {
        const HWND system = user.WaitForWindow(opened);
        user.WaitUntilX([&] { return Driver::HasXFocus(system); }, "the keyboard in " + opened);
        user.PressThroughX(key);
        user.WaitUntilGone(system);
        user.WaitUntilX([&] { return Driver::HasXFocus(window); }, "the keyboard back in the dialog");
        ExpectEscapeEnds(user, window);
    }
};

TEST_P(UnderAWindowManager, ShowsATipAndStillHearsTheKeys)
{
    const Outcome outcome = FilterInDialog(Waves(240, 160), [&](Driver& user) {
        const HWND window = WaitForDialog(user);
        user.Click(PreviewOf(window));
        const CPoint checkBox = CenterOf(ButtonOf(window, "Geometric Distortion"));
        user.MoveTo(checkBox - CPoint{2, 0});
        user.MoveTo(checkBox);
        user.WaitForWindowOfClass("tooltips_class32");
        ExpectEscapeEnds(user, window);
    });
    EXPECT_EQ(outcome.result, 1);
}

TEST_P(UnderAWindowManager, HearsTheKeysAgainOnceTheColourDialogIsCancelled)
{
    FilterInDialog(Waves(240, 160), [&](Driver& user) {
        const HWND window = WaitForDialog(user);
        user.Click(CenterOf(ButtonOf(window, "Show Grid")));
        user.Click(GridColorOf(user, window));
        ExpectTheKeyboardBackAfter(user, window, "Color", "Escape");
    });
}

TEST_P(UnderAWindowManager, HearsTheKeysInTheAlertOfABadSettingsFileAndAfterIt)
{
    const std::filesystem::path damaged = PathOf("Cut.qvs");
    // The version of a whole body, and then nothing.
    std::ofstream(damaged, std::ios::binary).write("\x16\0\0\0", 4);
    FilterInDialog(Waves(240, 160), [&](Driver& user) {
        const HWND window = WaitForDialog(user);
        user.Click(CustomTabOf(window));
        ChooseFromSettingsFlyout(user, window, "Load Settings...");
        user.AnswerFileDialog(damaged.string());
        ExpectTheKeyboardBackAfter(user, window, "Error", "Return");
    });
}

TEST_P(UnderAWindowManager, KeepsItsLeastSizeWhenTheFrameIsDraggedSmaller)
{
    FilterInDialog(Waves(240, 160), [&](Driver& user) {
        const HWND window = WaitForDialog(user);
        const CPoint opened = ClientBoundsOf(window).Size();
        const CRect frame = Driver::XBoundsOf(window);
        user.DragThroughX(frame.BottomRight() - CPoint{10, 10}, frame.TopLeft() + CPoint{100, 60}, kAlt,
                          Button::kRight);
        user.WaitUntilX([&] { return Driver::XBoundsOf(window).Size() == ClientBoundsOf(window).Size(); },
                        "the frame as large as the dialog");
        const CPoint dragged = ClientBoundsOf(window).Size();
        EXPECT_LT(dragged.x, opened.x);
        EXPECT_LT(dragged.y, opened.y);

        // A window that is asked for less keeps its least size.
        user.OnUi([&] { ::SetWindowPos(window, nullptr, 0, 0, 10, 10, SWP_NOMOVE | SWP_NOZORDER); });
        EXPECT_EQ(dragged, ClientBoundsOf(window).Size());
        ExpectEscapeEnds(user, window);
    });
}

INSTANTIATE_TEST_SUITE_P(Desks, UnderAWindowManager, testing::Values("openbox", "fluxbox"),
                         [](const auto& desk) { return desk.param; });

} // namespace
} // namespace Testing
