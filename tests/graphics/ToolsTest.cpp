/*
 * Paints small canvases with fills, pens, bitmaps and text, and compares the result pixel by
 * pixel, by counting a colour, or as rows of characters with one character for each pixel. Some
 * tests read the state of the device context or GDI's own description of a font instead. The tests
 * about copies change or destroy one of two objects and then look at the other, so state shared by
 * mistake would show.
 */
#include "support/Canvas.h"

#include <gtest/gtest.h>

using namespace Orvalo;
using namespace Testing;

namespace {

CBitmapPattern RedAndBlueColumns()
{
    // CreateBitmap copies the pixels, so the local array may go when the function returns.
    const uint32_t pixels[] = {kRed.argb, kBlue.argb};
    return {BitmapHandle(::CreateBitmap(2, 1, 1, 32, pixels)), {2, 1}};
}

LOGFONTW DescriptionOf(const CFont& font)
{
    LOGFONTW description{};
    ::GetObjectW(font.GetHandle(), sizeof description, &description);
    return description;
}

} // namespace

TEST(Fill, CombinesWithTheDestinationByItsTransferMode)
{
    // Each byte of 0xCC meets each byte of 0xAA in all four ways that two bits can.
    const uint8_t expected[] = {0xAA, 0xEE, 0x99, 0xDD, 0x55, 0xDD, 0x66, 0xEE, 0xAA, 0xAA};
    // The index is the mode's number. In binary the nibbles are 1100 on the canvas and 1010 in the
    // fill: mode 1 gives 1110 (0xEE), mode 6 gives 0110 (0x66), and mode 2 its inverse 1001
    // (0x99).
    for (uint32_t mode = 0; mode < std::size(expected); ++mode) {
        Canvas canvas(1, 1, CColor(0xCCCCCC));
        canvas.FillRectWith({0, 0, 1, 1}, CFill(CColor(0xAAAAAA), TransferMode{mode}));
        EXPECT_EQ(canvas.At({0, 0}).Green(), expected[mode]) << "mode " << mode;
    }
}

TEST(Fill, ABitPatternReadsFromTheTopLeftAndStaysOnItsAnchor)
{
    // The highest byte is the top row and its highest bit the leftmost pixel: 0xC0 gives
    // "##......", and column 8 starts the pattern again.
    const CFill stairs(BitPattern{0xC0400000, 0x00000001});
    Canvas canvas(9, 2);
    canvas.FillRectWith(canvas.GetLocalBounds(), stairs);
    EXPECT_EQ(canvas.Rows(), (Picture{"##......#", ".#......."}));

    // The top left pixel is now (-3, 7), and the pattern stays anchored at (0, 0). Its first
    // column therefore falls on pixel column 3, and row 7 of the pattern, the lone last bit, on
    // the upper row.
    canvas.SetOrigin({-3, 7});
    canvas.FillRect(canvas.GetLocalBounds());
    EXPECT_EQ(canvas.Rows(), (Picture{"..#......", "...##...."}));

    // Pixel column -1 - (-3) = 2 and pixel row 7 - 7 = 0 now hold the pattern's corner.
    canvas.SetPatternOrigin({-1, 7});
    canvas.FillRect(canvas.GetLocalBounds());
    EXPECT_EQ(canvas.Rows(), (Picture{"..##.....", "...#....."}));
}

TEST(Fill, ABitmapPatternOutlivesTheOneItWasCopiedFrom)
{
    CBitmapPattern copy;
    {
        const CBitmapPattern original = RedAndBlueColumns();
        copy = original;
    }
    Canvas canvas(5, 3);
    canvas.FillRectWith({0, 0, 5, 1}, CFill(copy));
    canvas.DrawBitmap(copy, {0, 1, 4, 2});
    // The alignment {1, 1} puts the bitmap's lower right corner on the point.
    canvas.DrawBitmapAligned(copy, {5, 3}, {1, 1});
    EXPECT_EQ(canvas.Rows(), (Picture{"RBRBR", "RRBB.", "...RB"}));
}

TEST(Fill, ChangingTheColourLeavesItsCopiesAlone)
{
    const CFill original(kRed);
    CFill copy = original;
    // Both hold one brush until a colour changes. SetColor must then give the copy another brush,
    // or the first pixel below would turn blue too.
    EXPECT_EQ(copy.GetBrush(), original.GetBrush());
    copy.SetColor(kBlue);

    Canvas canvas(2, 1);
    canvas.FillRectWith({0, 0, 1, 1}, original);
    canvas.FillRectWith({1, 0, 2, 1}, copy);
    EXPECT_EQ(canvas.Rows(), Picture{"RB"});
}

TEST(Fill, WithAPatternedPenTakesThePensColoursButKeepsItsOwnMode)
{
    Canvas canvas(1, 1);
    canvas.SetFillAndPen(CFill(kRed, TransferMode::kXor), CPen(kCheckerPattern));
    // A device context has one text colour, which fill and pen must share: the patterned pen
    // claims it, a plain pen leaves it to the fill.
    EXPECT_EQ(::GetTextColor(canvas.GetDC()), kBlack.ToPaletteColorRef());
    EXPECT_EQ(::GetROP2(canvas.GetDC()), R2_XORPEN);

    canvas.SetFillAndPen(CFill(kRed), CPen(kBlue));
    EXPECT_EQ(::GetTextColor(canvas.GetDC()), kRed.ToPaletteColorRef());
}

TEST(Font, ChangesLeaveItsCopiesAlone)
{
    const CFont original("$$$/Test/Face=A face with a name of well over thirty-one characters", 17,
                         FontStyle::kBold | FontStyle::kUnderline);
    CFont copy = original;
    copy.SetPixelHeight(9);
    copy.SetStyle(FontStyle::kItalic);
    copy.SetColor(kRed);

    const LOGFONTW before = DescriptionOf(original);
    // LOGFONTW has room for 31 characters and the terminating null.
    EXPECT_STREQ(before.lfFaceName, L"A face with a name of well over");
    // A negative height is GDI's way of asking for a character height rather than a cell height.
    EXPECT_EQ(std::tuple(before.lfHeight, before.lfWeight, before.lfItalic, before.lfUnderline),
              std::tuple(-17, 700, 0, 1));
    EXPECT_EQ(original.GetColor(), kBlackInk);

    const LOGFONTW after = DescriptionOf(copy);
    EXPECT_STREQ(after.lfFaceName, before.lfFaceName);
    EXPECT_EQ(std::tuple(after.lfHeight, after.lfWeight, after.lfItalic, after.lfUnderline), std::tuple(-9, 400, 1, 0));
    EXPECT_EQ(copy.QueryLogFont(), 9);
}

TEST(Font, OnlyAnOpaqueOnePaintsBehindItsText)
{
    Canvas canvas(30, 30, kRed);
    // Blanks leave no ink, so white can come only from the background.
    canvas.DrawTextAtWithFont("  ", {5, 20}, CFont("Tahoma", 11));
    EXPECT_EQ(canvas.Count(kWhite), 0);
    canvas.DrawTextAtWithFont("  ", {5, 20}, CFont("Tahoma", 11, {}, TextBackground::kOpaque));
    EXPECT_EQ(canvas.Count(kWhite), canvas.MeasureTextWidth("  ") * canvas.GetFontMetrics().CellHeight());
}
