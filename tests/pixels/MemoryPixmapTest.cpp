/*
 * Checks the row and plane layout of a pixmap held in one memory block, how accesses are clipped
 * to it, and when its block grows, shrinks or is refused. The later tests cover copying and a pool
 * that hands released pixmaps out again. Expected byte counts are worked out by hand from width,
 * depth, alignment and plane count, so a change of layout shows up here first.
 */
#include "PixelTesting.h"
#include "pixels/PixmapPool.h"

using namespace Orvalo;
using namespace Testing;

TEST(MemoryPixmap, PadsRowsAndStacksPlanes)
{
    // A row is the width in bits, taken up to whole bytes and then to a multiple of the alignment.
    // Three 16-bit samples take 6 bytes and become 8; nine 1-bit samples need 2 bytes; 5 bytes at
    // alignment 3 become 6, so the alignment need not be a power of two.
    const struct {
        int32_t bits, width, alignment, rowBytes;
    } cases[] = {{8, 3, 4, 4}, {16, 3, 4, 8}, {32, 1, 1, 4}, {1, 9, 1, 2}, {8, 5, 3, 6}};
    for (const auto& c : cases) {
        const CMemoryPixmap pixmap(c.bits, {c.width, 5}, 3, c.alignment);
        EXPECT_EQ(pixmap.GetTileRowBytes(), c.rowBytes);
        EXPECT_EQ(pixmap.GetPlaneStrideBytes(), c.rowBytes * 5);
        EXPECT_EQ(pixmap.GetReservedBytes(), c.rowBytes * 15u);
    }
    // With a single plane there is no next plane to step to, and the stride is 0, not the plane's
    // size.
    EXPECT_EQ(CMemoryPixmap(8, {3, 5}, 1).GetPlaneStrideBytes(), 0);
}

TEST(MemoryPixmap, ClampsAnAccessToItsPlanesAndBounds)
{
    const CMemoryPixmap pixmap(CRect{10, 20, 16, 24}, 16, 3);

    // The empty size means the rest of the bounds from that offset. Five planes are asked for from
    // plane 2, and only one is left.
    const CPixAccess rest = pixmap.GetAccessAt({2, 1}, {}, {5, 2});
    EXPECT_EQ(rest.GetRect(), (CRect{12, 21, 16, 24}));
    EXPECT_EQ(rest.GetFirstPlane(), 2);
    EXPECT_EQ(rest.GetPlaneCount(), 1);
    // Each plane is 4 rows of 12 bytes, hence 48. Two planes, one row and two 16-bit samples lie
    // before the first sample of the access.
    EXPECT_EQ(rest.GetPlane(0) - pixmap.GetBaseAddress(), 2 * 48 + 12 + 4);

    const CPixAccess clipped = pixmap.GetAccessInRect({0, 22, 13, 99}, {1});
    EXPECT_EQ(clipped.GetRect(), (CRect{10, 22, 13, 24}));
    EXPECT_EQ(clipped.GetPlaneCount(), 2);

    // Right and bottom edges are exclusive, so a rectangle starting at x = 16 only touches the
    // bounds.
    EXPECT_TRUE(pixmap.GetAccessInRect({16, 20, 30, 24}).IsEmpty());
    EXPECT_TRUE(pixmap.GetAccessAt({}, {}, {0, 0}).IsEmpty());
    EXPECT_EQ(CMemoryPixmap(1, {16, 1}, 1).GetAccessAt({11, 0}).GetBitOffset(), 3);
}

TEST(MemoryPixmap, OnlyGrowsItsBlockWhenItHasAQuantum)
{
    // Both need 5000 bytes. The second takes its block in steps of 4096, giving 8192, and keeps
    // that block when 16 bytes would do.
    CMemoryPixmap exact(8, {100, 50}, 1);
    CMemoryPixmap rounded(8, {100, 50}, 1, 4, 4096);
    exact.SetSize(4, 4);
    rounded.SetSize(4, 4);
    EXPECT_EQ(exact.GetReservedBytes(), 16u);
    EXPECT_EQ(rounded.GetReservedBytes(), 8192u);

    rounded.SetOriginXY(3, 4);
    rounded.Reset();
    EXPECT_EQ(rounded.GetReservedBytes(), 0u);
    EXPECT_EQ(rounded.GetBounds(), CRect{});
}

TEST(MemoryPixmap, RefusesASizeThatWouldWrapAndStaysAsItWas)
{
    CMemoryPixmap pixmap(CRect{1, 1, 3, 2}, 32, 4);
    PaintSamples(pixmap, NoiseAt);
    const Samples before = ReadSamples(pixmap);

    // At 4 bytes a sample and 4 planes, the first size needs exactly 2^32 bytes, which is 0 in
    // 32-bit arithmetic. The second already reaches 2^32 within one row.
    for (const CPoint size : {CPoint{16384, 16384}, CPoint{1 << 30, 1}, CPoint{INT32_MAX, INT32_MAX}}) {
        EXPECT_THAT([&] { pixmap.SetBounds(CRect::FromSize(size)); }, RaisesSystemError(CSystemError::kOutOfMemory));
        EXPECT_THAT([&] { CMemoryPixmap(32, size, 4); }, RaisesSystemError(CSystemError::kOutOfMemory));
    }
    EXPECT_EQ(pixmap.GetBounds(), (CRect{1, 1, 3, 2}));
    EXPECT_EQ(ReadSamples(pixmap), before);
}

TEST(MemoryPixmap, ACopyHasSamplesOfItsOwn)
{
    CMemoryPixmap original(CRect{5, 5, 7, 6}, 8, 1);
    WriteSamples(original, {1, 2});
    const CMemoryPixmap copy = original;
    // Erasing the original after the copy would zero both if they shared a block.
    original.Erase();
    EXPECT_EQ(ReadSamples(copy, {5, 5, 7, 6}), (Samples{1, 2}));
    EXPECT_EQ(ReadSamples(original), (Samples{0, 0}));
}

TEST(PixmapPool, ReusesOnlyAnEntryOfTheSameFormat)
{
    CPixmapPool pool;
    auto entry = pool.Acquire({0, 0, 64, 64}, 8, 3);
    const uint8_t* memory = entry->pixmap.GetBaseAddress();
    pool.Release(std::move(entry));

    // The released block of 12288 bytes could hold this smaller request, but the depth differs, so
    // the entry must stay in the pool for the next line.
    EXPECT_EQ(pool.Acquire({0, 0, 8, 8}, 16, 3)->access.GetBitsPerSample(), 16);
    entry = pool.Acquire({5, 5, 20, 30}, 8, 3);
    EXPECT_EQ(entry->access.GetPlane(0), memory);
    EXPECT_EQ(entry->access.GetRect(), (CRect{5, 5, 20, 30}));

    pool.Release(std::move(entry));
    pool.Clear();
    // A reused entry would still have its larger block. 4096 bytes shows that this one was newly
    // made after the pool was cleared.
    EXPECT_EQ(pool.Acquire({0, 0, 1, 1}, 8, 3)->pixmap.GetReservedBytes(), 4096u);
}
