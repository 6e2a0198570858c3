#include "PixelTesting.h"
#include "pixels/VirtualPixmap.h"
#include "pixels/kernels/BlendTable.h"
#include "pixels/kernels/BorderFill.h"
#include "pixels/kernels/Hsv.h"
#include "pixels/kernels/OffscreenConverters.h"
#include "pixels/kernels/PlaneKernels.h"

#include <cmath>

using namespace Orvalo;
using namespace Testing;

using PlaneKernels = HeapTest;

TEST_F(PlaneKernels, CopyExactlyBetweenOffsetGrids)
{
    const CRect from{-20, 11, 150, 120};
    const CRect to = from.Offset({47, -6});
    for (const int32_t bits : kDepths) {
        CVirtualPixmap source(bits, {200, 130}, 3, TileSize::kSquare64);
        CVirtualPixmap destination(bits, {210, 120}, 4, TileSizeOfClass(3), TileLayout::kPlanar);
        source.SetOrigin({-30, 0});
        PaintSamples(source, NoiseAt);
        destination.Erase();
        Heap().FreeMemory(UINT64_MAX);

        CopyPixels(destination, source, to, from, {2, 2}, {1, 2});
        Heap().FreeMemory(UINT64_MAX);

        CMemoryPixmap expected(destination.GetBounds(), bits, 4);
        PaintSamples(expected, [&](CPoint pixel, int32_t plane) {
            return to.Contains(pixel) && plane >= 2 ? NoiseAt(pixel - CPoint{47, -6}, plane - 1) : 0;
        });
        EXPECT_TRUE(ReadSamples(destination) == ReadSamples(expected)) << bits << " bits";
    }
}

TEST_F(PlaneKernels, RefuseACopyThatWouldReadPastItsSource)
{
    CMemoryPixmap destination(16, {4, 4}, 2);
    const CRect all = destination.GetBounds();
    EXPECT_THROW(CopyPixels(destination, CMemoryPixmap(8, {4, 4}, 2), all, all), std::invalid_argument);
    EXPECT_THROW(CopyPixels(destination, CMemoryPixmap(16, {4, 4}, 1), all, all), std::invalid_argument);
    EXPECT_THROW(CopyPixels(destination, CMemoryPixmap(16, {4, 3}, 2), all, all), std::invalid_argument);
}

TEST_F(PlaneKernels, FillAndInvertJustTheirRectangleAndPlanes)
{
    for (const int32_t bits : kDepths) {
        const uint32_t ones = UINT32_MAX >> (32 - bits);
        CMemoryPixmap pixmap(CRect{10, 0, 13, 1}, bits, 3);
        FillPixmapAll(pixmap, 1);
        const SampleValue values[] = {7, 9};
        FillPixels(pixmap, {11, -5, 99, 5}, values, {1});
        InvertPixels(pixmap, {10, 0, 12, 1}, {0, 2});
        EXPECT_EQ(ReadSamples(pixmap), (Samples{ones - 1, ones - 1, 1, ones - 1, ones - 7, 7, 1, 9, 9})) << bits;
    }
}

TEST_F(PlaneKernels, FillKeepsEveryBitOfAWideSample)
{
    CMemoryPixmap words(16, {1, 1}, 2);
    CMemoryPixmap floats(32, {1, 1}, 1);
    FillWholePixmapPlane16(words, 32768);
    FillPixmapPlane16(words, words.GetBounds(), 0x1234, {1, 1});
    FillPixmapPlane32(floats, floats.GetBounds(), 0xFEDCBA98);
    EXPECT_EQ(ReadSamples(words), (Samples{32768, 0x1234}));
    EXPECT_EQ(ReadSamples(floats), Samples{0xFEDCBA98});
}

TEST(BorderFill, ReplicatesTheNearestSampleOrFillsEachPlanesValue)
{
    for (const int32_t bits : kDepths) {
        CMemoryPixmap window(CRect{-2, 5, 3, 9}, bits, 1);
        PaintSamples(window, [](CPoint pixel, int32_t) { return 10 * pixel.y + pixel.x; });
        FillBorderReplicate(window.GetAccess(), {0, 6, 2, 8});
        EXPECT_EQ(ReadSamples(window),
                  (Samples{60, 60, 60, 61, 61, 60, 60, 60, 61, 61, 70, 70, 70, 71, 71, 70, 70, 70, 71, 71}));

        CMemoryPixmap planes(CRect{4, 4, 7, 7}, bits, 2);
        FillPixmapAll(planes, 1);
        const SampleValue values[] = {8, 9};
        FillBorderConstant(planes.GetAccess(), {5, 5, 6, 6}, values);
        EXPECT_EQ(ReadSamples(planes), (Samples{8, 8, 8, 8, 1, 8, 8, 8, 8, 9, 9, 9, 9, 1, 9, 9, 9, 9}));
    }
}

TEST(BlendTable, HoldsEveryRoundedProduct)
{
    const CBlendTable table;
    for (int a = 0; a < 256; ++a) {
        for (int c = 0; c < 256; ++c)
            ASSERT_EQ(table.Multiply(uint8_t(a), uint8_t(c)), std::lround(a * c / 255.0)) << a << " * " << c;
    }

    CMemoryPixmap pixmap(8, {2, 1}, 2);
    WriteSamples(pixmap, {255, 100, 255, 100});
    ApplyOpacity(pixmap.GetAccessAt({}, {}, {1, 1}), table, 200);
    EXPECT_EQ(ReadSamples(pixmap), (Samples{255, 100, 200, 78}));
}

TEST(OffscreenConverters, InterleaveAndPremultiply)
{
    constexpr uint32_t kBefore = 0x11FF6400;
    const struct {
        decltype(&ConvertRgbToOffscreen) convert;
        Samples source;
        int32_t bits;
        uint32_t expected;
    } cases[] = {
        {ConvertGrayToOffscreen, {200}, 8, 55},
        {ConvertGrayAlphaToOffscreen, {200, 128}, 32, 0x80646464},
        {ConvertRgbToOffscreen, {1, 2, 3}, 32, 0x11010203},
        {ConvertRgbaToOffscreen, {255, 100, 50, 51}, 32, 0x3333140A},
        {ApplyMaskToOffscreen, {51}, 32, 0x33331400},
    };
    for (const auto& c : cases) {
        CMemoryPixmap source(CRect{0, 0, 3, 3}, 8, static_cast<int32_t>(c.source.size()));
        PaintSamples(source, [&](CPoint pixel, int32_t plane) { return pixel == CPoint{2, 1} ? c.source[plane] : 0; });
        CMemoryPixmap offscreen(CRect{7, 7, 9, 9}, c.bits, 1);
        FillPixmapAll(offscreen, kBefore);
        Samples expected = ReadSamples(offscreen);
        expected[2] = c.expected;

        c.convert(source, offscreen, {2, 1, 3, 2}, {7, 8, 8, 9});
        EXPECT_EQ(ReadSamples(offscreen), expected);
    }
}

TEST(Hsv, GoesRoundTheSixSectors)
{
    const struct {
        uint8_t hue, saturation, value;
        RgbBytes expected;
    } cases[] = {
        {0, 255, 255, {255, 1, 0}},      {42, 255, 255, {255, 252, 0}},  {43, 255, 255, {254, 255, 0}},
        {100, 128, 200, {99, 200, 133}}, {129, 255, 255, {0, 254, 255}}, {172, 255, 255, {1, 0, 255}},
        {255, 255, 255, {255, 0, 16}},   {77, 0, 200, {200, 200, 200}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(HsvToRgb(c.hue, c.saturation, c.value), c.expected) << "hue " << int{c.hue};
}
