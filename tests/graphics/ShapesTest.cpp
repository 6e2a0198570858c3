/*
 * Draws lines, rectangles, rounded shapes and frames on small canvases and compares the pixels.
 * Where the geometry is simple, whole pictures are compared, with one character per pixel;
 * elsewhere ink bounds and pixel counts do the job. Several tests also look at what a call leaves
 * behind, such as the pen position or the current fill.
 */
#include "graphics/skin/DrawTools.h"
#include "support/Canvas.h"

#include <gtest/gtest.h>

using namespace Orvalo;
using namespace Testing;

TEST(Lines, IncludeBothEndsInEveryDirection)
{
    const CPoint from{12, 12};
    for (const CPoint delta :
         {CPoint{10, 0}, {-10, 0}, {0, 10}, {0, -10}, {7, 7}, {-7, 7}, {10, 3}, {-10, -3}, {3, 10}, {3, -10}}) {
        Canvas canvas(25, 25);
        canvas.MoveTo(from);
        canvas.LineBy(delta);

        SCOPED_TRACE(testing::Message() << delta.x << "," << delta.y);
        // Rectangles exclude their right and bottom edges, so one pixel is added to hold both end
        // points: delta (10, 3) spans 11 by 4.
        const CRect span = CRect::Spanning(from, from + delta).Outset({.right = 1, .bottom = 1});
        EXPECT_EQ(canvas.InkBounds(), span);
        // One pixel for each step along the longer axis, so 11 for delta (10, 3).
        EXPECT_EQ(canvas.Count(kBlack), std::max(span.Width(), span.Height()));
        // GDI's own LineTo omits the end point, so this pixel is the one most easily lost.
        EXPECT_EQ(canvas.At(from + delta), kBlack);
        EXPECT_EQ(canvas.GetPenPosition(), from + delta);
    }
}

TEST(Lines, APointIsAsLargeAsThePen)
{
    Canvas canvas(10, 10);
    canvas.DrawLineWithPen({5, 5}, {5, 5}, CPen(kRed, 3));
    // A pen of 3 is centred on the point, reaching one pixel to each side of 5.
    EXPECT_EQ(canvas.InkBounds(), (CRect{4, 4, 7, 7}));
    EXPECT_EQ(canvas.Count(kRed), 9);
}

TEST(Lines, AWidePenHasSquareEnds)
{
    Canvas canvas(20, 10);
    canvas.DrawLineWithPen({5, 5}, {15, 5}, CPen(kRed, 4));
    // The pen reaches 2 pixels before the start and, counting the end pixel, 2 past x = 15:
    // columns 3 to 16, hence 14 by 4.
    EXPECT_EQ(canvas.InkBounds(), (CRect{3, 3, 17, 7}));
    EXPECT_EQ(canvas.Count(kRed), 14 * 4);
}

TEST(Lines, APatternedInvertingPenDrawsDotsAndTakesThemAwayAgain)
{
    Canvas canvas(12, 3);
    const CPen& pen = GetDrawTools().GetGrayInvertPen();
    canvas.DrawLineWithPen({1, 1}, {10, 1}, pen);
    EXPECT_EQ(canvas.Rows(), (Picture{"............", ".#.#.#.#.#..", "............"}));
    // Inverts the same five dots again, which works only if the pattern falls on the same pixels
    // both times.
    canvas.DrawLineWithPen({1, 1}, {10, 1}, pen);
    EXPECT_TRUE(canvas.InkBounds().IsEmpty());
}

TEST(Rectangles, AFrameIsOnePixelLargerThanAFill)
{
    Canvas canvas(6, 5);
    canvas.FillRectWith({1, 1, 4, 3}, CFill(kRed));
    EXPECT_EQ(canvas.Rows(), (Picture{"......", ".RRR..", ".RRR..", "......", "......"}));
    // The frame also covers column 4 and row 3, which the fill of the same rectangle leaves out.
    canvas.FrameRect({1, 1, 4, 3});
    EXPECT_EQ(canvas.Rows(), (Picture{"......", ".####.", ".#RR#.", ".####.", "......"}));
}

TEST(Rectangles, PaintingFillsAndFramesAndErasingUsesTheBackFill)
{
    Canvas canvas(6, 4);
    canvas.PaintRectWith({0, 0, 5, 4}, CFill(kRed), CPen(kBlue));
    canvas.SetBackFill(CFill(kGreen));
    canvas.EraseRect({3, 2, 6, 3});
    // Uses the current fill: red, left by PaintRectWith and untouched by the erasing. The inverted
    // rectangle after it draws nothing.
    canvas.FillRect({0, 0, 1, 1});
    canvas.FillRect({4, 3, 1, 0});
    // Unlike FrameRect, PaintRectWith keeps its outline inside the rectangle, in columns 0 to 4
    // and rows 0 to 3.
    EXPECT_EQ(canvas.Rows(), (Picture{"RBBBB.", "BRRRB.", "BRRGGG", "BBBBB."}));
}

TEST(Shapes, InvertingTwiceRestoresThePixels)
{
    const CRect rect{2, 2, 18, 14};
    const std::function<void(Canvas&)> inversions[] = {
        [&](Canvas& c) { c.InvertRect(rect); },
        [&](Canvas& c) { c.InvertOval(rect); },
        [&](Canvas& c) {
            c.InvertRoundRect(rect, {6, 6});
        },
        [&](Canvas& c) { c.InvertRegion(rect); },
    };
    for (const auto& invert : inversions) {
        Canvas canvas(20, 16, CColor(0xFF204060));
        invert(canvas);
        // Each channel becomes 255 minus itself, so 0x20 turns into 0xDF, while alpha stays 0xFF.
        EXPECT_EQ(canvas.At(rect.Center()), CColor(0xFFDFBF9F));
        EXPECT_EQ(canvas.GetFill().GetInk().mode, TransferMode::kInvert);
        invert(canvas);
        EXPECT_TRUE(canvas.InkBounds().IsEmpty());
    }
}

TEST(Shapes, AFrameOfAnyPenPaintsOnlyAnUnbrokenOutline)
{
    const CRect rect{4, 4, 36, 26};
    const std::function<void(Canvas&)> frames[] = {
        [&](Canvas& c) { c.FrameRect(rect); },
        [&](Canvas& c) { c.FrameOval(rect); },
        [&](Canvas& c) {
            c.FrameRoundRect(rect, {9, -1});
        },
        [&](Canvas& c) { c.FrameRegion(rect); },
    };
    for (const auto& frame : frames) {
        for (const int32_t width : {1, 4}) {
            Canvas canvas(40, 30);
            // The green fill is there to betray a frame that also fills: the centre must stay
            // white.
            canvas.SetFillAndPen(CFill(kGreen), CPen(kRed, width));
            frame(canvas);
            EXPECT_EQ(canvas.At(rect.Center()), kWhite);

            // Paint poured in the middle must stay inside.
            canvas.SetFill(CFill(kBlue));
            ::ExtFloodFill(canvas.GetDC(), rect.Center().x, rect.Center().y, kRed.ToColorRef(), FLOODFILLBORDER);
            EXPECT_GT(canvas.Count(kBlue), 200);
            // The flood stops only at red, so a single gap in the outline would let blue run out
            // to this corner.
            EXPECT_EQ(canvas.At({0, 0}), kWhite);
        }
    }
}

TEST(Shapes, AWideFrameHasWholeCorners)
{
    Canvas dotted(14, 14);
    dotted.FrameRectWith({3, 3, 11, 11}, CPen(kCheckerPattern, 4, 4, TransferMode::kInvert));
    // The 4 pixel pen covers a 12 by 12 square around a 4 by 4 hole, and the checker inverts half
    // of those 128 pixels. Sides that overlapped at the corners would invert twice there and lower
    // the count.
    EXPECT_EQ(dotted.Count(kBlack), (12 * 12 - 4 * 4) / 2);

    Canvas canvas(14, 14);
    canvas.FrameRectWith({3, 3, 11, 11}, CPen(kRed, 4));
    EXPECT_EQ(canvas.InkBounds(), (CRect{1, 1, 13, 13}));
    EXPECT_EQ(canvas.Count(kRed), 12 * 12 - 4 * 4);
}

TEST(Shapes, ARoundRectangleTakesItsCornerWidthForAMissingHeight)
{
    const auto framed = [](CPoint corner) {
        Canvas canvas(16, 16);
        canvas.FrameRoundRect({0, 0, 16, 16}, corner);
        return canvas.Rows();
    };
    // A height of -1 stands for the width, even when that is 0, which gives square corners.
    EXPECT_EQ(framed({9, -1}), framed({9, 9}));
    EXPECT_EQ(framed({9, -1})[0][0], '.');
    EXPECT_EQ(framed({0, -1})[0][0], '#');
}

TEST(FrameFills, SidesAndPiecesGoWhereTheyBelong)
{
    const CFill r(kRed), g(kGreen), b(kBlue), k(kBlack);
    const CRect all{0, 0, 4, 3};
    const auto drawn = [](auto draw) {
        Canvas canvas(4, 3);
        draw(canvas);
        return canvas.Rows();
    };

    // Insets run left, top, right, bottom: two columns, one row, one column, and nothing below.
    EXPECT_EQ(drawn([&](Canvas& c) { c.FillFrame(all, {2, 1, 1, 0}, r); }), (Picture{"RRRR", "RR.R", "RR.R"}));
    // Insets of 3 overlap in a 4 by 3 rectangle and simply fill it.
    EXPECT_EQ(drawn([&](Canvas& c) { c.FillFrame(all, CInsets::All(3), r); }), (Picture{"RRRR", "RRRR", "RRRR"}));
    // By default the left side takes the top left corner, the bottom takes the lower left one, and
    // the right side takes both of its own.
    EXPECT_EQ(drawn([&](Canvas& c) {
                  c.FillFrameSides(all, CInsets::All(1), {&r, &g, &b, &k});
              }),
              (Picture{"RGGB", "R..B", "###B"}));
    // With kTopLeft the top keeps both of its corners and the left side runs down to the lower
    // one; the right side is left with the lower right corner.
    EXPECT_EQ(drawn([&](Canvas& c) {
                  c.FillFrameSides(all, CInsets::All(1), {&r, &g, &b, &k}, FrameCorners::kTopLeft);
              }),
              (Picture{"RGGG", "R..B", "R##B"}));
    // Pieces run clockwise from the left side: left, top left, top, top right, right, and so on.
    // The null fifth piece leaves the right side unpainted.
    EXPECT_EQ(drawn([&](Canvas& c) {
                  c.FillFramePieces(all, CInsets::All(1), {&r, &g, &b, &k, nullptr, &r, &g, &b});
              }),
              (Picture{"GBB#", "R...", "BGGR"}));
}
