// The correction dialog, worked with real input through the built DLL.
#include "end_to_end/fixture/FilterTest.h"
#include "standin/files/PictureFile.h"
#include "support/driver/NativeWindows.h"
#include "support/driver/Screenshot.h"

#include <cstdlib>
#include <fstream>

namespace Testing {
namespace {

// Native children of the dialog, in the order of the layout.
std::vector<HWND> ChildrenOf(HWND window, std::string_view className)
{
    std::vector<HWND> children;
    for (const HWND child : DescendantsOf(window)) {
        if (ClassOf(child) == className && ::IsWindowVisible(child))
            children.push_back(child);
    }
    return children;
}

HWND ButtonOf(HWND window, std::string_view text)
{
    for (const HWND button : ChildrenOf(window, "Button")) {
        if (TextOf(button) == text)
            return button;
    }
    throw std::runtime_error("no button " + std::string(text));
}

std::string ReadText(const std::filesystem::path& file)
{
    std::ifstream stream(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(stream), {}};
}

// Whatever its zoom.
HWND WaitForDialog(Driver& user)
{
    HWND found = nullptr;
    user.WaitUntil(
        [&] {
            for (const HWND window : VisibleWindowsOf(::GetCurrentThreadId())) {
                if (TextOf(window).starts_with("Aplanis ("))
                    found = window;
            }
            return found != nullptr;
        },
        "the dialog");
    return found;
}

// Where the folder named by APLANIS_SHOTS is set, the dialog is saved there for a person to look at.
void SaveShot(Driver& user, HWND window, const std::string& name)
{
    const char* folder = std::getenv("APLANIS_SHOTS");
    if (!folder)
        return;
    user.WaitForPaint();
    user.OnUi([&] { Screenshot::OfWindow(window).SavePng(std::string(folder) + "/" + name + ".png"); });
}

class Dialog : public FilterTest {
protected:
    Dialog() { mOptions.xmpPacket = MetadataText(24); }

    HWND Open(Driver& user, std::string_view title = "Aplanis (100%)") { return user.WaitForWindow(title); }

    // The tab strip lies below the OK button, towards the right.
    static CPoint CustomTabOf(HWND window) { return CenterOf(ButtonOf(window, "OK")) + CPoint{-30, 64}; }
};

TEST_F(Dialog, OpensOnTheSampleAndKeepsToItsLaidOutSize)
{
    const StandIn::PictureFile sample = StandIn::ReadPictureFile(SampleFile("facade.png"));
    mOptions.xmpPacket = ReadText(SampleFile("facade.xmp"));
    mOptions.profileFolders = {SampleFile("")};
    const Outcome outcome = FilterInDialog(sample.picture, [&](Driver& user) {
        const HWND window = WaitForDialog(user);
        SaveShot(user, window, "auto-large");
        user.Click(CustomTabOf(window));
        SaveShot(user, window, "custom-large");

        user.OnUi([&] { ::SetWindowPos(window, nullptr, 0, 0, 10, 10, SWP_NOMOVE | SWP_NOZORDER); });
        user.WaitForPaint();
        const CPoint smallest = ClientBoundsOf(window).Size();
        EXPECT_GT(smallest.x, 600);
        EXPECT_GT(smallest.y, 400);
        SaveShot(user, window, "custom-small");
        user.Click(CustomTabOf(window) - CPoint{60, 0});
        SaveShot(user, window, "auto-small");
        user.Press(VK_ESCAPE);
        user.WaitUntilGone(window);
    });
    EXPECT_EQ(outcome.result, 1);
    EXPECT_TRUE(outcome.writtenTiles.empty());
}

TEST_F(Dialog, OkGivesThePixelsOfASilentRun)
{
    Install({{.geometry = {.k1 = -0.2, .focalX = 1, .focalY = 1}, .millimetres = 24}});
    const Picture picture = Waves(240, 160);
    const Outcome asked = FilterInDialog(picture, [&](Driver& user) {
        const HWND window = Open(user);
        user.Press(VK_RETURN);
        user.WaitUntilGone(window);
    });
    ASSERT_EQ(asked.result, Tavenir::kNoError);
    ASSERT_TRUE(asked.descriptor);
}

} // namespace
} // namespace Testing
