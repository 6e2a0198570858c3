// Fonts differ from system to system, so these compare texts with each other and with the font's metrics.
#include "graphics/skin/DrawTools.h"
#include "support/Canvas.h"

#include <gtest/gtest.h>

using namespace Orvalo;
using namespace Testing;

namespace {

constexpr CPoint kSize{160, 100};

// Same face and size as the opaque font in CellsDrawnBy, so widths measured with this one apply to
// the cells drawn there.
CFont Plain()
{
    return CFont("Tahoma", 16);
}

// On a coloured canvas an opaque font shows exactly where the character cells lie.
template <typename Draw>
CRect CellsDrawnBy(Draw draw)
{
    Canvas canvas(kSize.x, kSize.y, kGreen);
    canvas.SetFont(CFont("Tahoma", 16, {}, TextBackground::kOpaque));
    draw(canvas);
    return canvas.InkBounds();
}

class Text : public testing::Test {
protected:
    int32_t Width(const CString& text, TextOptions options = {})
    {
        return mCanvas.MeasureTextWidthWithFont(text, Plain(), options);
    }

    Canvas mCanvas{kSize.x, kSize.y};
    // Must stay below mCanvas: members are initialized in the order of declaration, and the
    // metrics are read from the canvas.
    const FontMetrics mMetrics = mCanvas.GetFontMetricsWithFont(Plain());
};

} // namespace

TEST_F(Text, AMnemonicMarkTakesNoRoom)
{
    EXPECT_GT(Width("&Edge"), Width("Edge"));
    // With the option on, a single ampersand marks the next letter and has no width, while a
    // doubled one stands for one literal ampersand. Without it, as above, the sign is ordinary
    // text.
    EXPECT_EQ(Width("&Edge", TextOption::kMnemonics), Width("Edge"));
    EXPECT_EQ(Width("R&&D", TextOption::kMnemonics), Width("R&D"));
}

TEST_F(Text, AMnemonicIsUnderlinedUnlessHidden)
{
    const auto drawn = [](const char* text, TextOptions options) {
        Canvas canvas(60, 30);
        canvas.DrawTextAtWithFont(text, {5, 20}, Plain(), kAlign_Left, TextAnchor::kBaseline, options);
        return canvas.Rows();
    };
    EXPECT_NE(drawn("&Size", TextOption::kMnemonics), drawn("Size", {}));
    // Hiding removes the underline but the text is still parsed: the mark disappears and the
    // doubled ampersand becomes one.
    EXPECT_EQ(drawn("&S&&z", TextOption::kMnemonics | TextOption::kHideMnemonics), drawn("S&z", {}));
}

TEST_F(Text, WrapsAtWordBreaks)
{
    const CString text = "lens lens lens";
    const int32_t twoWords = Width("lens lens");
    // Without kWrap the width limit has no effect and the text stays on one line.
    EXPECT_EQ(mCanvas.MeasureTextSizeWithFont(text, Plain(), twoWords), (CPoint{Width(text), mMetrics.CellHeight()}));

    // One pixel wider than two words, so the third word moves to a second line.
    const CPoint wrapped = mCanvas.MeasureTextSizeWithFont(text, Plain(), twoWords + 1, TextOption::kWrap);
    EXPECT_EQ(wrapped, (CPoint{twoWords, 2 * mMetrics.CellHeight()}));
    EXPECT_EQ(CellsDrawnBy([&](Canvas& c) {
                  // The block is twoWords + 1 wide, starting at 9. Aligned to the right, the cells
                  // therefore begin at 10.
                  c.DrawTextBlock(text, {9, 5, 10 + twoWords, 90}, kAlign_Right);
              }),
              CRect::At({10, 5}, wrapped));
}

TEST_F(Text, IsShortenedToTheMostThatFits)
{
    const struct {
        const wchar_t* text;
        TextTrim trim;
        const wchar_t* expected;
    } cases[] = {
        {L"ABCDEFGH", kTrim_End, L"ABC..."},    {L"ABCDEFGH", kTrim_Start, L"...FGH"},
        {L"ABCDEFGH", kTrim_Middle, L"AB...H"}, {L"ABCDEFGH", TextTrim{9}, L"AB...GH"},
        {L"ABCDEFGHW", kTrim_Start, L"...W"},   {L"\u00C4\u00D6\u00DCWWW", kTrim_End, L"\u00C4\u00D6..."},
        {L"ABCDEFGH", kTrim_End, L"ABCDEFGH"},
    };
    for (const auto& c : cases) {
        // The shortened text needs two pixels beyond its own width; with one pixel less, a
        // different result must come back. The pair of checks pins the limit exactly. In the last
        // case the whole text fits and is returned unshortened.
        const int32_t justEnough = Width(c.expected) + 2;
        EXPECT_EQ(mCanvas.TruncateText(c.text, justEnough, c.trim), CString(c.expected));
        EXPECT_NE(mCanvas.TruncateText(c.text, justEnough - 1, c.trim), CString(c.expected));
    }
    // When not even the dots fit, the result is empty.
    EXPECT_EQ(mCanvas.TruncateText("W", 3, kTrim_End), CString());
    EXPECT_EQ(mCanvas.TruncateText("ABCDEFGH", 3, kTrim_None), CString("ABCDEFGH"));
}

TEST_F(Text, HangsFromItsAnchor)
{
    const CPoint point{80, 50};
    const CPoint size{Width("ion"), mMetrics.CellHeight()};
    // The corner is where the top left of the character cell lies relative to the point. On the
    // baseline it is the ascent above; kLineTop leaves the leading between point and cell, and
    // kLineBottom lifts the cell by the full line height. kAlign_Default and kAlign_Full behave
    // like left here.
    const struct {
        TextAlign align;
        TextAnchor anchor;
        CPoint corner;
    } cases[] = {
        {kAlign_Default, TextAnchor::kLineTop, {0, mMetrics.leading}},
        {kAlign_Left, TextAnchor::kCellTop, {0, 0}},
        {kAlign_Center, TextAnchor::kCellMiddle, {-size.x / 2, -size.y / 2}},
        {kAlign_Right, TextAnchor::kBaseline, {-size.x, -mMetrics.ascent}},
        {kAlign_Full, TextAnchor::kCellBottom, {0, -size.y}},
        {kAlign_Left, TextAnchor::kLineBottom, {0, -mMetrics.LineHeight()}},
    };
    for (const auto& c : cases) {
        // A text without any mark must land on the same cells whether or not mnemonics are looked
        // for.
        for (const TextOptions options : {TextOptions{}, TextOptions{TextOption::kMnemonics}}) {
            EXPECT_EQ(
                CellsDrawnBy([&](Canvas& canvas) { canvas.DrawTextAt("ion", point, c.align, c.anchor, options); }),
                CRect::At(point + c.corner, size))
                << "anchor " << static_cast<int>(c.anchor) << ", options " << options.Bits();
        }
    }
}

TEST_F(Text, InARectangleIsAlignedAndClipped)
{
    const CPoint size{Width("ion"), mMetrics.CellHeight()};
    // The cells end at the right edge of 150, but at the bottom the leading is kept free below
    // them.
    EXPECT_EQ(CellsDrawnBy([](Canvas& c) {
                  c.DrawTextInRect("ion", {10, 10, 150, 90}, kAlign_Right, kAlign_Bottom);
              }),
              CRect::At(CPoint{150, 90 - mMetrics.leading} - size, size));

    // Only 10 by 6, smaller than the text in both directions, so the cells fill it completely and
    // the cut shows on all sides.
    const CRect small{50, 50, 60, 56};
    EXPECT_EQ(CellsDrawnBy([&](Canvas& c) {
                  c.DrawTextInRect("A long text", small, kAlign_Center, kAlign_Center);
                  // The clipping is temporary: after the call the canvas has its full clip again.
                  EXPECT_EQ(c.GetClip().GetBounds(), c.GetLocalBounds());
              }),
              small);
}

TEST_F(Text, TakesTheFirstColourThatIsAskedFor)
{
    using enum TextOption;
    // Large and bold, so the strokes hold well over 200 pixels of the pure colour despite any
    // smoothed edges.
    CFont font("Tahoma", 60, FontStyle::kBold);
    font.SetColor(kGreen);
    // The order of precedence is disabled, fill colour, pen colour, then the font's own. Each
    // later row adds an option that must win over the ones before it, or, in the last row, over
    // kFillColor.
    const std::pair<TextOptions, CColor> cases[] = {
        {{}, kGreen},
        {kPenColor, kBlue},
        {kFillColor | kPenColor, kRed},
        {kDisabled | kFillColor, GetDrawTools().GetGrayTextColor()},
    };
    for (const auto& [options, color] : cases) {
        Canvas canvas(60, 80);
        canvas.SetFillAndPen(CFill(kRed), CPen(kBlue));
        canvas.DrawTextInRectWithFont("H", canvas.GetLocalBounds(), font, kAlign_Left, kAlign_Top, options);
        EXPECT_GT(canvas.Count(color), 200) << "options " << options.Bits();
    }
}
