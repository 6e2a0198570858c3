/*
 * Checks how pixmaps, images and icons are drawn, and how pixels are copied and scrolled, by
 * drawing a few known pixels onto a small canvas and reading the result back as rows of letters.
 * Most sources are a single row made by a helper, often red, green and blue, so that a pixel's
 * colour tells where it came from. The expected pictures fix the scaling, clipping, rounding and
 * blending to the pixel.
 */
#include "graphics/skin/ImageRef.h"
#include "pixels/MemoryPixmap.h"
#include "pixels/VirtualPixmap.h"
#include "pixels/kernels/PlaneKernels.h"
#include "support/Canvas.h"

#include <gtest/gtest.h>

using namespace Orvalo;
using namespace Testing;

namespace {

using Samples = std::vector<uint8_t>;

// One row of pixels, each given as its samples.
std::unique_ptr<CMemoryPixmap> Row(const std::vector<Samples>& pixels)
{
    // The first pixel decides the number of planes, so the list must not be empty and the other
    // pixels need at least as many samples.
    const auto planes = static_cast<int32_t>(pixels.front().size());
    auto pixmap = std::make_unique<CMemoryPixmap>(8, CPoint{static_cast<int32_t>(pixels.size()), 1}, planes);
    for (size_t x = 0; x < pixels.size(); ++x) {
        for (int32_t plane = 0; plane < planes; ++plane)
            pixmap->GetAccess().GetRow(plane, 0)[x] = pixels[x][static_cast<size_t>(plane)];
    }
    return pixmap;
}

std::unique_ptr<CMemoryPixmap> RedGreenBlue()
{
    return Row({{255, 0, 0}, {0, 255, 0}, {0, 0, 255}});
}

} // namespace

TEST(Pixmaps, AreBlendedByTheirPlanes)
{
    // An alpha of 51 is a fifth.
    const CColor background = CColor::FromRgb(100, 50, 200);
    // The number of planes decides their meaning: grey, grey with alpha, RGB, RGB with alpha; five
    // planes draw nothing. For {250, 51} over (100, 50, 200), a fifth of the way to 250 gives 100
    // + 30, 50 + 40 and 200 + 10.
    const std::pair<Samples, CColor> cases[] = {
        {{77}, CColor::FromRgb(77, 77, 77)},        {{250, 0}, background},
        {{250, 51}, CColor::FromRgb(130, 90, 210)}, {{1, 2, 3}, CColor::FromRgb(1, 2, 3)},
        {{1, 2, 3, 255}, CColor::FromRgb(1, 2, 3)}, {{250, 100, 0, 51}, CColor::FromRgb(130, 60, 160)},
        {{1, 2, 3, 255, 255}, background},
    };
    for (const auto& [samples, expected] : cases) {
        Canvas canvas(1, 1, background);
        canvas.DrawPixmap(*Row({samples}), {0, 0, 1, 1}, {0, 0, 1, 1});
        EXPECT_EQ(canvas.At({0, 0}), expected) << testing::PrintToString(samples);
    }
}

TEST(Pixmaps, AreStretchedFromTheirOwnCoordinatesIntoThePorts)
{
    const auto pixmap = RedGreenBlue();
    pixmap->SetOrigin({40, 9});
    Canvas canvas(6, 3);
    canvas.SetOrigin({-1, -1});
    // With its origin at 40, the pixmap has green at 41 and blue at 42, and both are doubled in
    // width. The canvas's origin of -1 puts the port's (0, 0) at the second pixel of the second
    // row.
    canvas.DrawPixmap(*pixmap, {41, 9, 43, 10}, {0, 0, 4, 2});
    EXPECT_EQ(canvas.Rows(), (Picture{"......", ".GGBB.", ".GGBB."}));
}

TEST(Pixmaps, ASourceBeyondThePixmapDrawsOnlyWhatIsThere)
{
    const auto pixmap = RedGreenBlue();
    Canvas canvas(12, 3);
    // Six source columns fill twelve, so a pixel is two wide. The pixmap begins one column and one
    // row into the source, hence at x 2 in the middle row; what lies around it stays untouched.
    canvas.DrawPixmap(*pixmap, {-1, -1, 5, 2}, {0, 0, 12, 3});
    canvas.DrawPixmap(*pixmap, {50, 50, 5000, 5000}, {0, 0, 12, 3});
    // A destination whose right and bottom lie before its left and top draws nothing.
    canvas.DrawPixmap(*pixmap, pixmap->GetBounds(), {12, 3, 0, 0});
    EXPECT_EQ(canvas.Rows(), (Picture{"............", "..RRGGBB....", "............"}));
}

TEST(Pixmaps, ATiledOneIsDrawnAcrossItsTiles)
{
    CVirtualPixmap pixmap(8, {600, 300}, 3);
    FillPixmapAll(pixmap, uint8_t{0});
    FillPixmapPlane8(pixmap, {100, 100, 590, 290}, 255, {.first = 0, .count = 1});

    Canvas canvas(600, 300, kBlack);
    canvas.DrawPixmap(pixmap, pixmap.GetBounds(), canvas.GetLocalBounds());
    EXPECT_EQ(canvas.Count(kRed), 490 * 190);
}

TEST(Images, AMaskShapesTheFillWithItsLastPlane)
{
    const CImageRef mask(Row({{9, 255}, {9, 0}, {9, 51}}));
    Canvas canvas(4, 2);
    // The 9s in the first plane have no effect. The 51 lets a fifth of the red through onto white,
    // which leaves 204, or CC, in green and blue. Inverted, it lets four fifths of the blue
    // through, which leaves 51, or 33.
    canvas.DrawImageMaskedAligned(mask, {1, 0}, CFill(kRed));
    canvas.DrawImageMasked(mask, {1, 1, 4, 2}, CFill(kBlue), MaskSense::kInverted);
    EXPECT_EQ(canvas.Rows({{'r', CColor(0xFFFFCCCC)}, {'b', CColor(0xFF3333FF)}}), (Picture{".R.r", "..Bb"}));
}

TEST(Images, AreAlignedWithTheRoundingTheyAreGiven)
{
    const CImageRef image(RedGreenBlue());
    Canvas canvas(5, 3);
    // Half of the width 3 is 1.5. kCentered takes 1 of it and starts at 2 - 1 = 1; RoundUp takes 2
    // and starts at 0.
    canvas.DrawImageAligned(image, {2, 0}, kCentered);
    canvas.DrawImageAligned(image, {2, 1}, {0.5, 0, RoundUp});
    canvas.DrawImageAligned(image, {5, 3}, {1, 1});
    canvas.DrawImage(CImageRef(), canvas.GetLocalBounds());
    EXPECT_EQ(canvas.Rows(), (Picture{".RGB.", "RGB..", "..RGB"}));
}

TEST(Images, OpacityChangesOnlyTheAlphaOfOnlyThatImage)
{
    const CImageRef original(Row({{10, 20, 30, 200}}));
    // The copy must not share its changed pixels with the original: 200 * 0.4 gives 80 in the
    // copy, while the original keeps 200.
    CImageRef faded = original;
    faded.SetOpacity(0.4);
    CImageRef opaque(Row({{10, 20, 30}}));
    // Three planes hold no alpha, so even an opacity of 0 leaves the samples alone.
    opaque.SetOpacity(0);

    const auto sample = [](const CImageRef& image, int32_t plane) {
        return *image.GetPixmap()->GetAccess().GetPlane(plane);
    };
    EXPECT_EQ(sample(faded, 3), 80);
    EXPECT_EQ(sample(faded, 2), 30);
    EXPECT_EQ(sample(original, 3), 200);
    EXPECT_EQ(sample(opaque, 2), 30);
}

TEST(Icons, FillTheirRectangle)
{
    // One bit per pixel, so a row of 16 takes two bytes. Zeros in the mask make the icon opaque
    // and zeros in the colours make it black, so the ink shows its whole extent.
    const uint8_t solid[16 * 2] = {};
    const UniqueHandle<HICON, ::DestroyIcon> icon(::CreateIcon(nullptr, 16, 16, 1, 1, solid, solid));
    Canvas canvas(40, 40);
    // The icon is drawn at 10 by 6 instead of its own 16 by 16. Centred on (20, 20) it starts at
    // 20 - 5 and 20 - 3.
    canvas.DrawIconAligned({icon.get(), {10, 6}}, {20, 20}, kCentered);
    EXPECT_EQ(canvas.InkBounds(), (CRect{15, 17, 25, 23}));
}

TEST(MovingPixels, ScrollingAnswersWhatItUncovers)
{
    Canvas canvas(5, 1);
    canvas.SetOrigin({10, 20});
    canvas.DrawImage(CImageRef(RedGreenBlue()), {10, 20, 13, 21});

    // Moving by 2 uncovers the first two columns, whose old pixels stay until someone repaints
    // them. Blue would land at 14, outside the scrolled rectangle, and is lost.
    EXPECT_EQ(canvas.ScrollRect({10, 20, 14, 21}, {2, 0}).GetBounds(), (CRect{10, 20, 12, 21}));
    EXPECT_EQ(canvas.Rows(), Picture{"RGRG."});
}

TEST(MovingPixels, ABufferedCopyMayOverlapItsSource)
{
    Canvas canvas(8, 1);
    canvas.DrawImage(CImageRef(RedGreenBlue()), {0, 0, 3, 1});
    // The destination, 1 to 7, covers part of the source, 0 to 3. Written straight into place, the
    // first doubled pixels would overwrite green before it was read.
    canvas.CopyBitsBuffered(canvas, {0, 0, 3, 1}, {1, 0, 7, 1});
    EXPECT_EQ(canvas.Rows(), Picture{"RRRGGBB."});
}

TEST(MovingPixels, OnlyShrinkingSmooths)
{
    const Canvas source(8, 8);
    Canvas canvas(8, 8);
    // The copy leaves its stretch mode set in the device context, which is what the test reads.
    // Halving the height averages pixels; doubling it back repeats them and so keeps their edges
    // hard.
    canvas.CopyBits(source, {0, 0, 8, 8}, {0, 0, 8, 4});
    EXPECT_EQ(::GetStretchBltMode(canvas.GetDC()), HALFTONE);
    canvas.CopyBits(source, {0, 0, 8, 4}, {0, 0, 8, 8});
    EXPECT_EQ(::GetStretchBltMode(canvas.GetDC()), BLACKONWHITE);
}
