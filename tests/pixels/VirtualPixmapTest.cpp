/*
 * Checks pixmaps whose samples live in tiles of the shared virtual heap. The tests follow a pixmap
 * from its tile shape and numbering, through painting and reading under a tight memory limit, to
 * the return of its tiles. Comparison with a plain memory pixmap painted by the same function
 * shows whether paging changed a sample.
 */
#include "pixels/VirtualPixmap.h"
#include "PixelTesting.h"

using namespace Orvalo;
using namespace Testing;

using VirtualPixmap = HeapTest;

TEST_F(VirtualPixmap, ShapesItsTilesByDepthAndSize)
{
    const struct {
        int32_t bits;
        TileSize size;
        CPoint expected;
    } cases[] = {
        {8, TileSizeOfClass(3), {64, 32}},      {16, TileSizeOfClass(7), {128, 128}},
        {8, TileSize::kSquare128, {128, 128}},  {16, TileSize::kSquare128, {128, 128}},
        {32, TileSize::kSquare256, {256, 256}}, {1, TileSize::kSquare64, {64, 64}},
    };
    for (const auto& c : cases) {
        const CVirtualPixmap pixmap(c.bits, {1, 1}, 1, c.size);
        EXPECT_EQ((CPoint{pixmap.GetTileWidth(), pixmap.GetTileHeight()}), c.expected);
    }
    // At 128 pixels a tile, 300 by 200 needs 3 columns and 2 rows, so column 1 of row 1 is tile 1
    // * 3 + 1 = 4 of its plane. The default layout keeps the three planes of a position together,
    // which gives 4 * 3 = 12.
    EXPECT_EQ(CVirtualPixmap(8, {300, 200}, 3, TileSize::kSquare128, TileLayout::kPlanar).GetTileIndex({1, 1}, 0), 4u);
    EXPECT_EQ(CVirtualPixmap(8, {300, 200}, 3).GetTileIndex({1, 1}, 0), 12u);
}

TEST_F(VirtualPixmap, ReadsBackExactlyAtManyTimesTheBudget)
{
    constexpr uint64_t kBudget = 256 << 10;
    Heap().SetMemoryLimit(kBudget);
    // Two block sizes compete for the budget.
    CVirtualPixmap narrow(8, {1000, 700}, 3);
    CVirtualPixmap wide(16, {900, 600}, 2);
    for (CPixmap* pixmap : {&narrow, &wide}) {
        // Set before painting, so tiles are also looked up from negative coordinates.
        pixmap->SetOrigin({-77, 13});
        PaintSamples(*pixmap, NoiseAt);
    }

    // Together the pixmaps hold about 4.2 million bytes, some 16 times the budget. Reading narrow
    // again checks tiles that wide has pushed out since.
    for (const CPixmap* pixmap : {&narrow, &wide, &narrow}) {
        CMemoryPixmap expected(pixmap->GetBounds(), pixmap->GetBitsPerSample(), pixmap->GetPlaneCount());
        PaintSamples(expected, NoiseAt);
        EXPECT_TRUE(ReadSamples(*pixmap) == ReadSamples(expected));
        EXPECT_LE(Heap().GetAllocatedBytes(), kBudget);
    }
}

TEST_F(VirtualPixmap, TakesSwapSpaceAsToldAndGivesItBack)
{
    constexpr SizeClass kClass = 6;
    const auto swapSize = [] { return Heap().GetSwapLocation({0, 0}).port.GetSize(); };
    // Reserving zero tiles changes nothing and returns how many are free.
    const auto freeTiles = [] { return Heap().ReserveTiles(kClass, 0); };
    {
        CVirtualPixmap pixmap(8, {300, 200}, 3);
        EXPECT_EQ(swapSize(), 18 * GetBlockSize(kClass));
        EXPECT_EQ(Heap().GetAllocatedBytes(), 0u);
        pixmap.SetSize(100, 100);
        // At 100 by 100 one tile per plane is enough, so 3 of the 18 are kept.
        EXPECT_EQ(freeTiles(), 15u);
    }
    const CVirtualPixmap lazy(8, {300, 200}, 3, TileSize::kSquare128, TileLayout::kPlanar,
                              TileAllocation::kOnFirstLock);
    EXPECT_EQ(freeTiles(), 18u);
    lazy.LockTile({0, 0}, 0);
    // The lazy pixmap took no tile until this lock, and it reuses a freed one, so the file does
    // not grow.
    EXPECT_EQ(freeTiles(), 17u);
    EXPECT_EQ(swapSize(), 18 * GetBlockSize(kClass));
}

TEST_F(VirtualPixmap, MayOutliveTheHeap)
{
    CVirtualPixmap pixmap(8, {2, 1}, 1);
    pixmap.Erase();
    // The heap goes while the pixmap still has tiles; writing afterwards must work all the same.
    CService::DestroyAll();
    WriteSamples(pixmap, {4, 5});
    EXPECT_EQ(ReadSamples(pixmap), (Samples{4, 5}));
    CService::DestroyAll();
}
