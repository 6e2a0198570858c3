#include "dialog/about/AboutBox.h"

#include "support/driver/NativeWindows.h"
#include "support/ui/UiTest.h"

namespace {

using namespace Orvalo;
using namespace Project;
using namespace Testing;

constexpr char kWindowClass[] = "Orvalo_WindowClass";

class AboutBox : public UiTest {
protected:
    // Runs the box until the script is done with it, and answers whether it closed.
    bool ClosesAfter(const std::function<void(Driver&, HWND)>& act)
    {
        PAboutBox box(&Log());
        bool closed = false;
        Play([&] { box.Run(); },
             [&](Driver& user) {
                 HWND window = user.WaitForWindowOfClass(kWindowClass);
                 act(user, window);
                 user.WaitForPaint();
                 closed = !user.OnUi([&] { return box.IsOpen(); });
                 if (!closed)
                     user.OnUi([&] { box.SetCloseRequested(true); });
                 user.WaitUntilGone(window);
             });
        return closed;
    }
};

TEST_F(AboutBox, ShowsItsPictureWithTheTextsOnItAndCannotBeResized)
{
    PAboutBox box(&Log());
    Play([&] { box.Run(); },
         [&](Driver& user) {
             HWND window = user.WaitForWindowOfClass(kWindowClass);
             user.WaitForPaint();
             user.OnUi([&] {
                 EXPECT_EQ(ClientBoundsOf(window).Size(), (CPoint{400, 350}));
                 EXPECT_FALSE(::GetWindowLongW(window, GWL_STYLE) & WS_THICKFRAME);
                 const Screenshot look = Screenshot::OfClient(window);
                 // The picture's blue band above, and its pale part below, where the texts are darker.
                 EXPECT_EQ(look.At({5, 5}), 0x2673C8u);
                 EXPECT_GT(look.At({5, 200}) & 0xF0F0F0, 0xE0E0E0u);
                 const auto hasInk = [&](const CRect& area) {
                     for (int32_t y = area.top; y < area.bottom; ++y)
                         for (int32_t x = area.left; x < area.right; ++x)
                             if (const uint32_t pixel = look.At({x, y});
                                 (pixel >> 16) + (pixel >> 8 & 0xFF) + (pixel & 0xFF) < 3 * 0x90)
                                 return true;
                     return false;
                 };
                 EXPECT_TRUE(hasInk({13, 168, 387, 190})) << "title";
                 EXPECT_TRUE(hasInk({100, 190, 387, 210})) << "version";
                 EXPECT_TRUE(hasInk({13, 250, 387, 342})) << "notice";
             });
             user.Press(VK_ESCAPE);
             user.WaitUntilGone(window);
         });
}

TEST_F(AboutBox, ClosesOnAnyClickAndOnEnterOrEscapeButNotOnOtherKeys)
{
    const struct {
        const char* what;
        std::function<void(Driver&, HWND)> act;
        bool closes;
    } cases[] = {
        {"click", [](Driver& user, HWND window) { user.Click(CenterOf(window)); }, true},
        {"right click in a corner",
         [](Driver& user, HWND window) {
             user.RightClick(ClientBoundsOf(window).TopLeft() + CPoint{2, 2});
         },
         true},
        {"middle click on a text",
         [](Driver& user, HWND window) {
             user.Click(ClientBoundsOf(window).TopLeft() + CPoint{380, 200}, {}, Button::kMiddle);
         },
         true},
        {"Enter", [](Driver& user, HWND) { user.Press(VK_RETURN); }, true},
        {"Escape", [](Driver& user, HWND) { user.Press(VK_ESCAPE); }, true},
        {"a letter", [](Driver& user, HWND) { user.Press('A'); }, false},
        {"Space", [](Driver& user, HWND) { user.Press(VK_SPACE); }, false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ClosesAfter(c.act), c.closes) << c.what;
}

} // namespace
