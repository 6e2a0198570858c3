/*
 * Drives the about box as a user would and checks its look and the input that closes it. Play
 * takes two functions: one runs the box, the other is the script that finds the window, acts on it
 * and waits until it is gone. The script reaches the box and its window state through OnUi. Each
 * script has to end with the box closed, because Run is to return before the test can go on.
 */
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
        // Set by the script and read once Play has returned.
        bool closed = false;
        Play([&] { box.Run(); },
             [&](Driver& user) {
                 HWND window = user.WaitForWindowOfClass(kWindowClass);
                 act(user, window);
                 user.WaitForPaint();
                 closed = !user.OnUi([&] { return box.IsOpen(); });
                 // Keys that do not close the box leave it open, so the script closes it itself;
                 // otherwise the wait below would not end. The answer was taken before this and
                 // stays false.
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
                 // WS_THICKFRAME is the border by which a window is resized.
                 EXPECT_FALSE(::GetWindowLongW(window, GWL_STYLE) & WS_THICKFRAME);
                 const Screenshot look = Screenshot::OfClient(window);
                 const auto isInkAt = [&](int32_t x, int32_t y) {
                     const uint32_t pixel = look.At({x, y});
                     // Ink is a pixel whose three channels add up to less than 432, an average
                     // below 144. The blue band, 38 + 115 + 200 = 353, would count too, so the
                     // text areas have to lie below it.
                     return (pixel >> 16) + (pixel >> 8 & 0xFF) + (pixel & 0xFF) < 3 * 0x90;
                 };
                 const auto hasInkInRow = [&](int32_t y, int32_t left, int32_t right) {
                     for (int32_t x = left; x < right; ++x)
                         if (isInkAt(x, y))
                             return true;
                     return false;
                 };
                 // The lines of text in the area, from top to bottom.
                 const auto countLines = [&](const CRect& area) {
                     int lines = 0;
                     // A line begins at a row with ink under a row without. Ink in rows 170 to 180
                     // counts once, at 170, and a gap inside a letter does not matter while
                     // another letter has ink in that row.
                     for (int32_t y = area.top; y < area.bottom; ++y)
                         lines += hasInkInRow(y, area.left, area.right) && !hasInkInRow(y - 1, area.left, area.right);
                     return lines;
                 };

                 // The picture's blue band above, and its pale part below, where the texts are.
                 EXPECT_EQ(look.At({5, 5}), 0x2673C8u);
                 // Shows that the pale background is not taken for ink, without which the counts
                 // below would mean nothing.
                 EXPECT_FALSE(isInkAt(5, 200));
                 EXPECT_EQ(countLines({13, 166, 387, 190}), 1) << "title";
                 EXPECT_EQ(countLines({100, 190, 387, 210}), 1) << "version";
                 EXPECT_EQ(countLines({13, 250, 387, 342}), 2) << "notice";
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
             // This point lies in the area of the version text, so the texts must not swallow the
             // click.
             user.Click(ClientBoundsOf(window).TopLeft() + CPoint{380, 200}, {}, Button::kMiddle);
         },
         true},
        {"Enter", [](Driver& user, HWND) { user.Press(VK_RETURN); }, true},
        {"Escape", [](Driver& user, HWND) { user.Press(VK_ESCAPE); }, true},
        {"a letter", [](Driver& user, HWND) { user.Press('A'); }, false},
        {"Space", [](Driver& user, HWND) { user.Press(VK_SPACE); }, false},
    };
    // ClosesAfter makes a new box for each case, so one that was closed does not affect the next.
    for (const auto& c : cases)
        EXPECT_EQ(ClosesAfter(c.act), c.closes) << c.what;
}

} // namespace
