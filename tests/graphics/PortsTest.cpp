/*
 * Checks drawing ports on real GDI objects: canvases in memory, pixmaps handed between ports, and
 * a bare native window. A port maps its local coordinates to the device through a movable origin
 * and limits drawing by a clip. Most tests move or replace one of these, then read back bounds,
 * clip or pixels to see that the others followed. The last test compares two ways of asking for
 * the primary monitor.
 */
#include "graphics/MonitorInfo.h"
#include "graphics/TestWindow.h"
#include "graphics/ports/PortStateSaver.h"
#include "support/Canvas.h"

#include <gtest/gtest.h>

using namespace Orvalo;
using namespace Testing;

TEST(Port, TheClipStaysOnTheDeviceWhenTheOriginMoves)
{
    Canvas canvas(4, 3);
    canvas.SetOrigin({100, 50});
    canvas.SetClip(CRect{101, 50, 103, 52});
    EXPECT_EQ(canvas.GetClip().GetBounds(), (CRect{101, 50, 103, 52}));

    // The origin goes from (100, 50) to (-10, 0). The clip still covers device columns 1 and 2 of
    // rows 0 and 1, so its local left edge becomes -10 + 1 = -9.
    canvas.OffsetOriginBack({110, 50});
    EXPECT_EQ(canvas.GetPixmap().GetBounds(), (CRect{-10, 0, -6, 3}));
    EXPECT_EQ(canvas.GetClip().GetBounds(), (CRect{-9, 0, -7, 2}));
    canvas.FillRect(canvas.GetLocalBounds());
    EXPECT_EQ(canvas.Rows(), (Picture{".##.", ".##.", "...."}));

    canvas.Reset();
    EXPECT_EQ(canvas.GetClip().GetBounds(), (CRect{0, 0, 4, 3}));
}

TEST(Port, AStateSaverPutsOriginAndClipBack)
{
    Canvas canvas(20, 20);
    // A region with a hole, so restoring merely the clip's bounds would not pass.
    const CRegion ring = CRegion(10, 10, 20, 20) - CRect{12, 12, 18, 18};
    canvas.SetOriginAndClip({5, 7}, ring);
    {
        CPortStateSaver saved(canvas);
        canvas.OffsetOrigin({30, 30});
        canvas.ClipTo(CRect{});
        EXPECT_TRUE(canvas.GetClip().IsEmpty());
    }
    EXPECT_EQ(canvas.GetOrigin(), (CPoint{5, 7}));
    EXPECT_EQ(canvas.GetClip(), ring);
}

TEST(Port, ASavedDeviceStateBringsTheToolsBack)
{
    Canvas canvas(3, 3);
    const CFill xorBlue(kBlue, TransferMode::kXor);
    canvas.SetFill(xorBlue);
    const CDCState state = canvas.SaveDCState();

    ::PaintRgn(canvas.PrepareDC(), CRegion(0, 0, 3, 3).GetHandle());
    // Had the xor brush still been in the device context, this paint would have turned the white
    // canvas yellow.
    EXPECT_TRUE(canvas.InkBounds().IsEmpty());
    canvas.RestoreDCState(state);
    ::PaintRgn(canvas.GetDC(), CRegion(0, 0, 3, 3).GetHandle());
    // White xor blue gives 0xFFFF00. The paint went through GetDC without PrepareDC, so the
    // restore itself must have reselected the brush.
    EXPECT_EQ(canvas.At({1, 1}), CColor(0xFFFFFF00));
}

TEST(ImagePort, AGrayImageHasAPaletteFromWhiteToBlack)
{
    // Gray falls evenly from 255 at entry 0 to 0 at the last entry: with 4 bits a step is 255 / 15
    // = 17, so entry 3 is 255 - 51 = 204.
    const struct {
        int32_t depth;
        UINT entry;
        int gray;
    } cases[] = {{8, 0, 255}, {8, 55, 200}, {8, 255, 0}, {4, 3, 204}, {1, 0, 255}, {1, 1, 0}};
    for (const auto& c : cases) {
        const CImage image(PaletteMode::kInvertedGray, c.depth, 2, 2);
        RGBQUAD color{};
        ASSERT_EQ(::GetDIBColorTable(image.GetDC(), c.entry, 1, &color), 1u);
        EXPECT_EQ(color.rgbGreen, c.gray) << c.depth << " bits, entry " << c.entry;
    }
}

TEST(ImagePort, ResizingKeepsThePixelsOnlyWhileTheSizeStays)
{
    Canvas canvas(3, 2, kRed);
    // Still 3 by 2, so just the origin moves and the red pixels survive.
    canvas.ResizePixmap({10, 20, 13, 22});
    EXPECT_EQ(canvas.At({12, 21}), kRed);

    canvas.ResizePixmap({-5, -5, 45, 35});
    EXPECT_EQ(canvas.GetBounds(), (CRect{0, 0, 50, 40}));
    // Far larger than the pixmap, so the count also shows that the clip grew to the new 50 by 40.
    canvas.FillRectWith({-100, -100, 100, 100}, CFill(kBlue));
    EXPECT_EQ(canvas.Count(kBlue), 50 * 40);

    canvas.ResizePixmap({});
    EXPECT_TRUE(canvas.GetClip().IsEmpty());
}

TEST(ImagePort, AFailedResizeChangesNothing)
{
    Canvas canvas(3, 1);
    canvas.FillRectWith({0, 0, 1, 1}, CFill(kRed));
    EXPECT_ANY_THROW(canvas.ResizePixmap({7, 7, 100'000, 100'000}));

    // Lands beside the earlier red pixel only if pixmap, origin and clip all survived the
    // exception.
    canvas.FillRectWith({2, 0, 3, 1}, CFill(kBlue));
    EXPECT_EQ(canvas.GetLocalBounds(), (CRect{0, 0, 3, 1}));
    EXPECT_EQ(canvas.Rows(), Picture{"R.B"});
}

TEST(ImagePort, APixmapMovesFromPortToPort)
{
    CImagePort first(PaletteMode::kNone, 32);
    CImagePort second(PaletteMode::kNone, 32);
    CDisplayPixmap pixmap(32, 2, 2);
    pixmap.AttachToPort(&first);
    pixmap.AttachToPort(&second);

    second.FillRectWith({0, 0, 2, 2}, CFill(kBlue));
    // The pixmap now belongs to the second port, so this later red fill must reach nothing and
    // leave the blue in place.
    first.FillRectWith({0, 0, 2, 2}, CFill(kRed));
    EXPECT_EQ(first.GetBounds(), CRect{});
    EXPECT_TRUE(first.GetClip().IsEmpty());
    EXPECT_EQ(pixmap.GetAccess().GetRow<uint32_t>(0, 1)[1] & 0xFFFFFF, 0x0000FFu);
}

TEST(WindowPort, ConvertsBetweenLocalDeviceAndScreen)
{
    TestWindow window({200, 100, 260, 140});
    window.SetOrigin({10, 20});

    EXPECT_EQ(window.GetGlobalBounds(), (CRect{200, 100, 260, 140}));
    EXPECT_EQ(window.GetLocalBounds(), (CRect{10, 20, 70, 60}));
    EXPECT_EQ(window.GetClip().GetBounds(), (CRect{10, 20, 70, 60}));
    EXPECT_EQ(window.LocalToScreenPoint({10, 20}), (CPoint{200, 100}));
    EXPECT_EQ(window.ScreenToDevicePoint({205, 101}), (CPoint{5, 1}));
}

TEST(WindowPort, ItsRegionIsTheWindowsShapeWithinTheClientArea)
{
    TestWindow window({200, 100, 260, 140}, WS_BORDER);
    EXPECT_EQ(window.GetWindowRegion().GetBounds(), (CRect{0, 0, 58, 38}));

    ::SetWindowRgn(window.GetWindowHandle(), ::CreateRectRgn(0, 5, 30, 99), FALSE);
    // SetWindowRgn counts from the frame's corner, one border pixel outside the client area: (0,
    // 5, 30, 99) becomes (-1, 4, 29, 98), then is cut to the 58 by 38 client area.
    EXPECT_EQ(window.GetWindowRegion().GetBounds(), (CRect{0, 4, 29, 38}));
}

TEST(MonitorInfo, TheWholeScreenIsThePrimaryMonitor)
{
    const CMonitorInfo screen;
    const CMonitorInfo primary(::MonitorFromPoint({0, 0}, MONITOR_DEFAULTTOPRIMARY));

    EXPECT_TRUE(screen.isPrimary && primary.isPrimary);
    EXPECT_TRUE(screen.IsColor() && primary.IsColor());
    EXPECT_FALSE(screen.usableRect.IsEmpty());
    EXPECT_EQ(screen.bounds, primary.bounds);
    EXPECT_EQ(screen.usableRect, primary.workRect);
    EXPECT_EQ(screen.horizontalDpi, primary.horizontalDpi);
}
