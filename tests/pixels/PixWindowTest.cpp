/*
 * Tests windows onto a tiled pixmap in swappable memory, and the iterator and walker that cut
 * rectangles into pieces lying within one tile. A window inside one tile works on the tile itself,
 * while one across tiles works on a copy that has to be written back. The tests push memory out to
 * swap between steps, because a change that was not marked dirty can look right until its tile is
 * read again.
 */
#include "PixelTesting.h"
#include "pixels/PixIterator.h"
#include "pixels/VirtualPixmap.h"

using namespace Orvalo;
using namespace Testing;

namespace {

// Two tiles across, each sample being its column.
class PixWindow : public HeapTest {
protected:
    PixWindow()
    {
        PaintSamples(mPixmap, [](CPoint pixel, int32_t) { return pixel.x; });
    }

    // Frees all the memory it can before reading, so the samples come from swap and show what was
    // really kept.
    Samples ReadFromSwap(const CRect& rect)
    {
        Heap().FreeMemory(UINT64_MAX);
        return ReadSamples(mPixmap, rect);
    }

    // With tiles of 64, x = 70 to 72 lies within the second tile, while 63 to 65 has one sample on
    // either side of the edge at 64.
    static constexpr CRect kInOneTile{70, 3, 72, 4};
    static constexpr CRect kAcrossTiles{63, 3, 65, 4};
    CVirtualPixmap mPixmap{8, {100, 10}, 1, TileSize::kSquare64};
};

using PixIterator = HeapTest;

} // namespace

TEST_F(PixWindow, WritesStraightIntoOneTile)
{
    Heap().FreeMemory(UINT64_MAX);
    CPixWindow window(mPixmap, kInOneTile);
    *window.GetAccess().GetPlane(0) = 1;
    window.MarkDirty();
    // The window is still open, so the pixmap shows the new value only because both use the same
    // memory.
    EXPECT_EQ(ReadSamples(mPixmap, kInOneTile), (Samples{1, 71}));
    window.Close();
    EXPECT_EQ(ReadFromSwap(kInOneTile), (Samples{1, 71}));
}

TEST_F(PixWindow, WritesACopyBackOnlyWhenMarkedAndLeft)
{
    // Four ways to end a window's hold on its rectangle: writing back, closing, moving it
    // elsewhere and destroying it.
    const std::function<void(std::optional<CPixWindow>&)> waysToLeave[] = {
        [](auto& window) { window->WriteBack(); },
        [](auto& window) { window->Close(); },
        [](auto& window) { window->SetRect(kInOneTile); },
        [](auto& window) { window.reset(); },
    };
    // The value expected in column 64. Each round adds 1 in the window's copy, but only marked
    // rounds reach the pixmap, so it rises once for each way of leaving, from 64 to 68.
    for (uint8_t current = 64; const auto& leave : waysToLeave) {
        for (const bool marked : {false, true}) {
            std::optional<CPixWindow> window(std::in_place, mPixmap, kAcrossTiles);
            ++window->GetAccess().GetRow(0, 0)[1];
            if (marked)
                window->MarkDirty();
            // Until the window is left, the pixmap must still hold the old value, even if the copy
            // is marked.
            EXPECT_EQ(ReadFromSwap(kAcrossTiles), (Samples{63, current}));
            leave(window);
            current += marked;
            EXPECT_EQ(ReadFromSwap(kAcrossTiles), (Samples{63, current}));
        }
    }
}

TEST_F(PixWindow, FillsWhatLiesOutsideByItsMode)
{
    // Row 9 is the last row and column 99 the last column. Replicating repeats 99 to the right and
    // then row 9 below. A rectangle that does not meet the pixmap at all has no edge samples to
    // repeat and becomes zero in either mode.
    const struct {
        CRect rect;
        EdgeMode mode;
        Samples expected;
    } cases[] = {
        {{98, 9, 102, 11}, EdgeMode::kReplicate, {98, 99, 99, 99, 98, 99, 99, 99}},
        {{98, 9, 102, 11}, EdgeMode::kZero, {98, 99, 0, 0, 0, 0, 0, 0}},
        {{100, 0, 102, 1}, EdgeMode::kReplicate, {0, 0}},
        {{5, -3, 7, -2}, EdgeMode::kZero, {0, 0}},
    };
    for (const auto& c : cases) {
        // The copy first holds other samples, so that zeros cannot be there by chance.
        CPixWindow window(mPixmap, {60, 0, 70, 5}, {}, c.mode);
        window.SetRect(c.rect);
        EXPECT_EQ(ReadSamples(window.GetAccess()), c.expected);
    }
}

TEST_F(PixWindow, ReadsTheSameRectangleAgainOnlyWhenForced)
{
    // The rectangle lies in one tile, yet erasing the pixmap does not change what the window
    // shows. The last argument therefore makes it hold a copy.
    CPixWindow window(mPixmap, kInOneTile, {}, EdgeMode::kZero, true);
    mPixmap.Erase();
    window.SetRect(kInOneTile);
    EXPECT_EQ(ReadSamples(window.GetAccess()), (Samples{70, 71}));
    window.SetRect(kInOneTile, true);
    EXPECT_EQ(ReadSamples(window.GetAccess()), (Samples{0, 0}));
}

TEST_F(PixWindow, ReportsAFailedWriteBackFromCloseButNotFromItsDestructor)
{
    CPixWindow closed(mPixmap, kAcrossTiles);
    CPixWindow dropped(mPixmap, kAcrossTiles);
    closed.MarkDirty();
    dropped.MarkDirty();
    Heap().FreeMemory(UINT64_MAX);
    // Both windows need their tiles back from swap to write into them. With the memory freed and
    // the swap file cut to nothing, that read fails.
    Heap().GetSwapLocation({0, 0}).port.SetSize(0);

    EXPECT_THROW(closed.Close(), CSystemError);
    // Even after the failure the window counts as closed. The other window is destroyed at the end
    // of the test, where an exception would end the program.
    EXPECT_TRUE(closed.GetAccess().IsEmpty());
}

TEST_F(PixIterator, CutsAtTheTileBoundariesOfEveryPixmap)
{
    const CVirtualPixmap first(8, {300, 10}, 1);
    const CVirtualPixmap second(8, {400, 200}, 1);
    const CMemoryPixmap third(8, {300, 10}, 1);
    // The second rectangle starts at 100, 124, so its tile edges at 128 fall 28 columns and 4 rows
    // into the first one. The third pixmap is one block and adds no cuts. All pieces of one tile
    // of the first pixmap come before its next tile.
    CPixIterator iterator(first, second, first.GetBounds(), {100, 124, 400, 134});
    iterator.AddPixmap(third, third.GetBounds());

    std::vector<CRect> pieces;
    iterator.Run([&](CPixIterator& current) {
        const CRect piece = pieces.emplace_back(current.GetAccess(0).GetRect());
        EXPECT_EQ(current.GetAccess(1).GetRect(), piece.Offset({100, 124}));
        EXPECT_EQ(current.GetAccess(2).GetRect(), piece);
        // Returning false ends the run, here after five pieces.
        return pieces.size() < 5;
    });
    EXPECT_THAT(pieces, testing::ElementsAre(CRect{0, 0, 28, 4}, CRect{28, 0, 128, 4}, CRect{0, 4, 28, 10},
                                             CRect{28, 4, 128, 10}, CRect{128, 0, 156, 4}));
}

TEST_F(PixIterator, LeavesNoTileLockedWhenItsKernelThrows)
{
    const CVirtualPixmap pixmap(8, {300, 10}, 3);
    CPixIterator iterator(pixmap, pixmap.GetBounds());
    EXPECT_THROW(iterator.Run([](CPixIterator&) -> bool { throw CAbort(); }), CAbort);
    // Everything the iterator touched can be paged out: one tile of 128 x 128 bytes for each of
    // the three planes. A tile still locked would be missing from this sum.
    EXPECT_EQ(Heap().PageOut(UINT64_MAX), 3u * 128 * 128);
}

TEST_F(PixIterator, AWalkerKnowsItsPieces)
{
    const CVirtualPixmap pixmap(8, {600, 200}, 1);
    // The bottom is clipped to the pixmap's 200 rows, leaving three columns and two rows of
    // pieces. Piece 2, 1 is the last, so there is no next one, however often it is asked for.
    CPixWalker walker(pixmap, {100, 120, 300, 999});
    EXPECT_TRUE(walker.MoveTo({2, 1}));
    EXPECT_EQ(walker.GetPiece(), (CRect{256, 128, 300, 200}));
    EXPECT_FALSE(walker.Next());
    EXPECT_FALSE(walker.Next());

    // Two walkers have the same tiling if their cuts fall at the same distances. Starting at 228
    // puts the first cut after 28 columns, as starting at 100 does; starting at 101 puts it after
    // 27.
    EXPECT_TRUE(walker.HasSameTiling(CPixWalker(pixmap, {228, 120, 428, 200})));
    EXPECT_FALSE(walker.HasSameTiling(CPixWalker(pixmap, {101, 120, 301, 200})));
    // The walker has run out, but a copy of it starts from the beginning.
    EXPECT_TRUE(CPixWalker(walker).Next());
    EXPECT_FALSE(CPixWalker(pixmap, {600, 0, 700, 10}).Next());
}
