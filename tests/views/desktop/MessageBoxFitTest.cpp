/*
 * Checks that a message box is wide enough for its text by comparing pixels. The box is captured
 * while it is open and the rightmost ink of its text is located; the same lines are then drawn
 * separately in the box's font on a roomy bitmap. If both end in the same column, nothing was cut
 * off. Text measurements alone would not show this, because some letters are drawn wider than they
 * measure.
 */
#include "views/desktop/MessageBoxFit.h"

#include "graphics/GdiHandles.h"
#include "support/driver/NativeWindows.h"
#include "support/ui/UiTest.h"
#include "views/desktop/MessageBoxAlert.h"

using namespace Orvalo;
using namespace Testing;

namespace {

// Leaves out the top byte of a pixel, which is not part of the colour and may differ between the
// screenshot and the bitmap.
constexpr uint32_t kColorMask = 0xFFFFFF;

// The rightmost column that is not paper, counted from the area's left; -1 when there is none.
int32_t RightmostInk(const Screenshot& shot, const CRect& area, uint32_t paper)
{
    // Searching from the right lets the first hit end the search. In an area from 20 to 120, ink
    // in column 80 gives 60.
    for (int32_t x = area.right - 1; x >= area.left; --x) {
        for (int32_t y = area.top; y < area.bottom; ++y) {
            if ((shot.At({x, y}) & kColorMask) != (paper & kColorMask))
                return x - area.left;
        }
    }
    return -1;
}

// The same, for a line that is drawn on its own where nothing can cut it off.
int32_t RightmostInk(const std::wstring& line, HFONT font, uint32_t paper)
{
    SIZE extent{};
    const DCHandle measuring(::CreateCompatibleDC(nullptr));
    ::SelectObject(measuring.get(), font);
    ::GetTextExtentPoint32W(measuring.get(), line.c_str(), static_cast<int>(line.size()), &extent);
    // Twice the measured width plus 20 leaves room for strokes that reach past the measured end.
    const CRect area{0, 0, 2 * extent.cx + 20, extent.cy};
    BITMAPINFO format{};
    // The negative height puts the top row first in memory, so the pixel at x, y has the index y *
    // width + x. At 32 bits per pixel the rows need no padding.
    format.bmiHeader = {sizeof(BITMAPINFOHEADER), area.right, -area.bottom, 1, 32, BI_RGB, 0, 0, 0, 0, 0};
    void* bits = nullptr;
    // Declared before its DC and so destroyed after it, since a bitmap cannot be deleted while a
    // DC has it selected.
    const BitmapHandle bitmap(::CreateDIBSection(nullptr, &format, DIB_RGB_COLORS, &bits, nullptr, 0));
    const DCHandle dc(::CreateCompatibleDC(nullptr));
    ::SelectObject(dc.get(), bitmap.get());
    ::SelectObject(dc.get(), font);

    // A DIB holds 0xRRGGBB, and a colour reference 0xBBGGRR.
    const COLORREF paperColor = RGB(paper >> 16 & 0xFF, paper >> 8 & 0xFF, paper & 0xFF);
    ::SetBkColor(dc.get(), paperColor);
    const RECT all = ToNative(area);
    ::ExtTextOutW(dc.get(), 0, 0, ETO_OPAQUE, &all, nullptr, 0, nullptr);
    ::SetTextColor(dc.get(), ::GetSysColor(COLOR_WINDOWTEXT));
    ::TextOutW(dc.get(), 0, 0, line.c_str(), static_cast<int>(line.size()));
    ::GdiFlush();

    // GDI may queue drawing calls, so the pixels can be read directly only after the flush above.
    const auto* pixels = static_cast<const uint32_t*>(bits);
    for (int32_t x = area.right - 1; x >= 0; --x) {
        for (int32_t y = 0; y < area.bottom; ++y) {
            if ((pixels[y * area.right + x] & kColorMask) != (paper & kColorMask))
                return x;
        }
    }
    return -1;
}

// Either character ends a line, so "a\r\nb" gives "a", "" and "b". The empty line does no harm, as
// the caller looks for the widest one. An empty text gives one empty line.
std::vector<std::wstring> LinesOf(const std::wstring& text)
{
    std::vector<std::wstring> lines(1);
    for (wchar_t c : text) {
        if (c == L'\r' || c == L'\n')
            lines.emplace_back();
        else
            lines.back() += c;
    }
    return lines;
}

// A box without a text control leaves the defaults in place. Both -1 values would then compare
// equal, which is why the test also demands a widest line above 0.
struct Shown {
    int32_t inkRight = -1;   // in the box's text
    int32_t widestLine = -1; // as the lines are drawn by themselves
    int32_t marginRight = 0; // between the text and the box's edge
};

Shown MeasureBox(HWND box)
{
    Shown shown;
    HWND text = nullptr;
    for (HWND child : DescendantsOf(box)) {
        // The icon is a Static control too and has to be told apart by its style.
        if (ClassOf(child) == "Static" && (::GetWindowLongW(child, GWL_STYLE) & SS_TYPEMASK) != SS_ICON)
            text = child;
    }
    if (!text)
        return shown;

    const Screenshot shot = Screenshot::OfClient(box);
    // A pixel near the corner, away from text and icon, supplies the background colour for both
    // searches.
    const uint32_t paper = shot.At({1, 1});
    const CRect client = ClientBoundsOf(box);
    // Moves the control's bounds into the coordinates of the screenshot, whose origin is the
    // corner of the client area.
    const CRect area = ClientBoundsOf(text).Offset(-client.TopLeft());
    shown.inkRight = RightmostInk(shot, area, paper);

    // The font belongs to the control and is borrowed here, so it must not be deleted.
    const auto font = reinterpret_cast<HFONT>(::SendMessageW(text, WM_GETFONT, 0, 0));
    for (const std::wstring& line : LinesOf(Widen(TextOf(text))))
        shown.widestLine = std::max(shown.widestLine, RightmostInk(line, font, paper));

    shown.marginRight = client.right - ClientBoundsOf(text).right;
    return shown;
}

using MessageBoxFitTest = UiTest;

TEST_F(MessageBoxFitTest, AnAlertShowsTheWholeOfItsText)
{
    // The first is the alert of a number field; both hold letters that the system draws wider than it measures them.
    const char* const messages[] = {
        "A value between -100.00 and +100.00 is\rrequired. Closest value inserted.",
        "Which window will we view now?\nWe wait.",
    };
    for (const char* message : messages) {
        SCOPED_TRACE(message);
        Shown shown;
        Play([&] { RunMessageBoxAlert({.title = "Fit", .message = message, .icon = AlertIcon::kError}); },
             [&](Driver& user) {
                 const HWND box = user.WaitForWindow("Fit");
                 user.WaitForPaint();
                 // Measures on the UI side once the box has painted, and before the answer below
                 // closes it.
                 shown = user.OnUi([&] { return MeasureBox(box); });
                 user.AnswerAlert();
             });
        EXPECT_GT(shown.widestLine, 0);
        // If a line's last ink is in column 300 but the control is 298 wide, the box shows ink up
        // to column 297 at most and the two differ.
        EXPECT_EQ(shown.inkRight, shown.widestLine);
        EXPECT_GT(shown.marginRight, 0);
    }
}

} // namespace
