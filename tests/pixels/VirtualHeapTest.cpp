/*
 * Exercises a heap whose tiles move between memory and swap files in a temporary folder. The tests
 * fill a tile through Store, push it out with a memory limit, PageOut or FreeMemory, and read it
 * back through Load, so a wrong byte betrays a lost or stale copy. Several reach behind the heap
 * through Swap() and truncate, overwrite or reopen its file to provoke failures. The last two
 * tests use no heap: they cover the choice of swap folders and the arena that hands out blocks.
 */
#include "PixelTesting.h"
#include "pixels/heap/VirtualTileTable.h"
#include "runtime/Win32.h"
#include "support/TemporaryFolder.h"

using namespace Orvalo;
using namespace Testing;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

constexpr SizeClass kClass = 4;
constexpr uint64_t kTileBytes = GetBlockSize(kClass);
constexpr uint64_t kEverything = UINT64_MAX;

void Store(CVirtualTile& tile, uint8_t value)
{
    std::fill_n(tile.Lock(), tile.GetSize(), value);
    // Passing true marks the tile dirty, so its bytes must reach the swap file before its memory
    // can go.
    tile.Unlock(true);
}

uint8_t Load(CVirtualTile& tile)
{
    // The last byte is the one that a read cut short would leave wrong.
    const uint8_t value = tile.Lock()[tile.GetSize() - 1];
    tile.Unlock();
    return value;
}

class VirtualHeap : public testing::Test {
protected:
    CDirectory Missing() const { return CDirectory(mTemporary.File("missing")); }
    CFilePort& Swap() { return mHeap->GetSwapLocation({0, 0}).port; }

    CVirtualTile& StoreNew(uint8_t value)
    {
        CVirtualTile& tile = mHeap->AcquireTile(kClass);
        Store(tile, value);
        return tile;
    }

    TemporaryFolder mTemporary;
    const CDirectory& mFolder = mTemporary.Folder();
    // Declared last and so destroyed first, while the folder with its swap files still exists.
    // Being optional, it can be replaced or ended in the middle of a test.
    std::optional<CVirtualHeap> mHeap{std::in_place, SwapPlan{{mFolder}}};
};

} // namespace

TEST_F(VirtualHeap, PagesOutTheLeastRecentlyUsedTileThatIsNotLocked)
{
    mHeap->SetMemoryLimit(3 * kTileBytes);
    CVirtualTile& locked = StoreNew(1);
    locked.Lock();
    CVirtualTile& touched = StoreNew(2);
    CVirtualTile& stale = StoreNew(3);
    // Now tile 3 is the least recently used candidate: tile 1 is older but locked, and tile 2 has
    // just moved up.
    touched.Touch();

    StoreNew(4);
    EXPECT_TRUE(locked.IsResident());
    EXPECT_TRUE(touched.IsResident());
    EXPECT_FALSE(stale.IsResident());
    EXPECT_EQ(Load(stale), 3);
    // Loading the stale tile pushed out another one, so the total is still three tiles.
    EXPECT_EQ(mHeap->GetAllocatedBytes(), 3 * kTileBytes);
}

TEST_F(VirtualHeap, ExceedsItsBudgetRatherThanFail)
{
    mHeap->SetMemoryLimit(0);
    // Neither tile is unlocked, so neither can be paged out to meet the limit of zero.
    mHeap->AcquireTile(kClass).Lock();
    mHeap->AcquireTile(kClass).Lock();
    EXPECT_EQ(mHeap->GetAllocatedBytes(), 2 * kTileBytes);
}

TEST_F(VirtualHeap, WritesACleanTileOnlyOnce)
{
    CVirtualTile& tile = StoreNew(1);
    for (int round = 0; round < 3; ++round) {
        mHeap->PageOut(kEverything);
        ASSERT_EQ(Load(tile), 1);
        // Not marked dirty: only a needless write could carry this to the file.
        std::fill_n(tile.Lock(), kTileBytes, 99);
        tile.Unlock();
    }
    // A real change must still be written: if the tile stayed marked clean, the old 1 would come
    // back.
    Store(tile, 2);
    mHeap->FreeMemory(kEverything);
    EXPECT_EQ(Load(tile), 2);
}

TEST_F(VirtualHeap, ATileUsedAnewDoesNotReadItsOldSlot)
{
    CVirtualTile& tile = StoreNew(1);
    mHeap->PageOut(kEverything);
    mHeap->FreeTile(tile);
    // With the file empty, an attempt to read the old slot would raise an end-of-file error.
    Swap().SetSize(0);

    ASSERT_EQ(&mHeap->AcquireTile(kClass), &tile);
    EXPECT_NO_THROW(tile.Lock());
}

TEST_F(VirtualHeap, AFailedReadNeverPassesForTheTile)
{
    CVirtualTile& tile = StoreNew(1);
    mHeap->FreeMemory(kEverything);
    // Half a tile gives a short read and an empty file gives none; both must raise and leave the
    // tile out of memory, so that the next Lock tries again.
    for (const uint64_t fileSize : {kTileBytes / 2, uint64_t{0}}) {
        Swap().SetSize(fileSize);
        EXPECT_THAT([&] { tile.Lock(); }, RaisesSystemError(ERROR_HANDLE_EOF));
        EXPECT_FALSE(tile.IsResident());
    }

    const std::vector<uint8_t> restored(kTileBytes, 7);
    Swap().WriteAt(restored.data(), restored.size(), 0);
    EXPECT_EQ(Load(tile), 7);
}

TEST_F(VirtualHeap, AFailedWriteKeepsTheTileResidentAndDirty)
{
    CVirtualTile& tile = StoreNew(1);
    const CFile file = mTemporary.File(mTemporary.List().at(0));
    // Reopening the swap file for reading makes the write of the dirty tile fail.
    Swap().Open(file, FileMode::kRead);
    EXPECT_THROW(mHeap->PageOut(kEverything), CSystemError);

    Swap().Open(file, FileMode::kReadWrite);
    mHeap->FreeMemory(kEverything);
    EXPECT_FALSE(tile.IsResident());
    // Had the failed write cleared the dirty mark, FreeMemory would have dropped the tile
    // unwritten and the 1 would be lost.
    EXPECT_EQ(Load(tile), 1);
}

TEST_F(VirtualHeap, GivesWayToAnAllocationThatFails)
{
    for (int i = 0; i < 10; ++i)
        StoreNew(1);
    mHeap->MakeRoomFor(10000); // With the overhead of 4096 bytes, that takes four tiles.
    EXPECT_EQ(mHeap->GetAllocatedBytes(), 6 * kTileBytes);

    // No system can grant 2^60 bytes, so the heap gives up its remaining six tiles before the
    // error is raised.
    EXPECT_THROW(AllocateMemory(size_t{1} << 60), CSystemError);
    EXPECT_EQ(mHeap->GetAllocatedBytes(), 0u);
}

TEST_F(VirtualHeap, ReservesSmallSlotsInBatches)
{
    for (int i = 0; i < 32; ++i) {
        mHeap->AcquireTile(3);
        // Tiles of class 3 take 2 KiB, so one batch of 64 KiB serves 32 of them and the 33rd adds
        // another batch.
        ASSERT_EQ(Swap().GetSize(), 64u << 10);
    }
    mHeap->AcquireTile(3);
    EXPECT_EQ(Swap().GetSize(), 128u << 10);
}

TEST_F(VirtualHeap, FillsOneFileAfterAnotherAndThenSaysSo)
{
    mHeap.emplace(SwapPlan{.folders = {mFolder, mFolder}, .maximumFileSize = 2 * kTileBytes});
    mHeap->SetMemoryLimit(kTileBytes);
    VirtualTileTable table(kClass, *mHeap);
    table.SetTileCount(5);
    // Two files of two slots hold four tiles, so the fifth finds no place. The four before it stay
    // usable.
    EXPECT_THAT([&] { table.AllocateMissingTiles(); }, RaisesError("VirtualHeap/AcquireTileError"));

    for (uint8_t i = 0; i < 4; ++i) {
        *table.LockTile(i) = i;
        table.UnlockTile(i, true);
    }
    // The limit allows one tile in memory, so most of these values come back from the two files.
    for (uint8_t i = 0; i < 4; ++i) {
        EXPECT_EQ(*table.LockTile(i), i);
        table.UnlockTile(i);
    }
}

TEST_F(VirtualHeap, LeavesNoSwapFileBehind)
{
    StoreNew(1);
    mHeap->PageOut(kEverything);
    ASSERT_EQ(mTemporary.List().size(), 1u);
    EXPECT_THAT(testing::PrintToString(mTemporary.List()[0]), testing::HasSubstr("_TSW_0.tmp"));
    mHeap.reset();
    EXPECT_THAT(mTemporary.List(), IsEmpty());
}

TEST_F(VirtualHeap, PassesOverFoldersThatTakeNoFile)
{
    const struct {
        SwapPlan plan;
        size_t fileCount;
    } cases[] = {
        {{{Missing(), mFolder, Missing(), mFolder}, Missing()}, 2},
        {{{Missing()}, mFolder}, 1},
        {{{}, mFolder}, 1},
        {{std::vector(20, mFolder), Missing()}, 16},
    };
    for (const auto& c : cases) {
        // The old heap is destroyed before the new one is built, so its files are not counted
        // here. The second folder of a plan serves when the list yields no file, and 20 usable
        // folders still give 16 files.
        mHeap.emplace(c.plan);
        EXPECT_EQ(mTemporary.List().size(), c.fileCount);
    }
    EXPECT_THROW(mHeap.emplace(SwapPlan{{Missing()}, Missing()}), CSystemError);
    EXPECT_THAT(mTemporary.List(), IsEmpty());
}

TEST(SwapPlan, PutsTheRoomiestVolumeFirst)
{
    constexpr uint64_t kGiB = uint64_t{1} << 30;
    const CDirectory c(L"C:\\"), d(L"D:\\"), e(L"E:\\"), f(L"F:\\");
    // The result reads as three passes over the volumes, roomiest first: d, then d and f, then d,
    // f, c and e. 65 GiB earns f a second turn, 64 GiB does not earn c one, and even the full
    // volume e gets a turn.
    EXPECT_THAT(ChooseSwapFolders({{c, 64 * kGiB}, {d, 150 * kGiB}, {e, 0}, {f, 65 * kGiB}}),
                ElementsAre(d, d, f, d, f, c, e));
}

TEST(BlockArena, KeepsBlocksApartAcrossSlabsAndReuse)
{
    for (const auto& [sizeClass, count] : {std::pair<SizeClass, int>{0, 40}, {12, 20}, {15, 2}}) {
        CBlockArena arena;
        const size_t last = GetBlockSize(sizeClass) - 1;
        std::vector<uint8_t*> blocks(count);
        const auto allocate = [&](int i) {
            blocks[i] = arena.AllocHeapBlock(sizeClass);
            // Marks both ends of the block with its own number, so that an overlap with another
            // block overwrites a mark.
            blocks[i][0] = blocks[i][last] = static_cast<uint8_t>(i + 1);
        };
        for (int i = 0; i < count; ++i)
            allocate(i);
        for (int i = 0; i < count / 2; ++i)
            arena.FreeHeapBlock(blocks[i], sizeClass);
        // The second half was never freed, so its marks show whether reuse hands out a block still
        // in use.
        for (int i = 0; i < count / 2; ++i)
            allocate(i);
        for (int i = 0; i < count; ++i)
            EXPECT_THAT((std::array{blocks[i][0], blocks[i][last]}), testing::Each(i + 1));
    }
}
