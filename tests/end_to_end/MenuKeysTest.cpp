// The dialog's keys that the plug-in's menu bar turns into commands, pressed in the dialog of the built DLL.
#include "end_to_end/fixture/FilterTest.h"
#include "support/driver/NativeWindows.h"

namespace Testing {
namespace {

class MenuKeys : public FilterTest {
protected:
    MenuKeys() { mOptions.xmpPacket = MetadataText(24); }
};

TEST_F(MenuKeys, ZoomTheDialogAndFitItOnTheScreen)
{
    const Outcome outcome = FilterInDialog(Waves(240, 160), [](Driver& user) {
        const HWND window = user.WaitForWindow("Aplanis (100%)");
        user.OnUi([&] { ::SetWindowPos(window, nullptr, 0, 0, 10, 10, SWP_NOMOVE | SWP_NOZORDER); });
        const CPoint smallest = BoundsOf(window).Size();

        user.Press(VK_OEM_MINUS, kCtrl);
        user.WaitForWindow("Aplanis (66.7%)");
        user.Press('0', kCtrl | kShift);
        user.WaitForWindow("Aplanis (100%)");

        // Fitting on the screen also enlarges the preview.
        user.Press('0', kCtrl);
        user.WaitUntil([&] { return !TextOf(window).ends_with("(100%)"); }, "an enlarged preview");
        const CPoint screen = {::GetSystemMetrics(SM_CXSCREEN), ::GetSystemMetrics(SM_CYSCREEN)};
        EXPECT_LT(smallest.x, screen.x * 9 / 10);
        EXPECT_GT(BoundsOf(window).Width(), screen.x * 9 / 10);
        EXPECT_GT(BoundsOf(window).Height(), screen.y * 8 / 10);

        user.Press('1', kCtrl);
        user.WaitForWindow("Aplanis (100%)");
        user.Press(VK_ESCAPE);
        user.WaitUntilGone(window);
    });
    EXPECT_EQ(outcome.result, 1);
}

} // namespace
} // namespace Testing
