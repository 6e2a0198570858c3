/*
 * Tests the tile grid, the per-tile record of finished stages and dirty rectangles, and the
 * stepping of processes that depend on each other. A small process class records the tiles it
 * computes and pulls what it needs from an upstream process first. The fixture joins two of them,
 * so the tests can check the order of work, its amount in units, and what is redone after an
 * invalidation, a stop or an exception.
 */
#include "pixels/process/PixProcess.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <stdexcept>

using namespace Orvalo;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

// Three tiles by two. Each needs the upstream pixels 100 to its left, and notes when it is computed.
class Process : public CPixProcess {
public:
    explicit Process(CPixProcess* upstream = nullptr, uint32_t stageCount = 1) : mUpstream(upstream)
    {
        SetTileGrid({0, 0, 300, 200}, {128, 128});
        SetStageCount(stageCount);
    }

    // Returns the units of work done, upstream work included. Without force, one call either
    // advances upstream or computes this tile, never both: if pulling did something, the tile
    // waits for a later call. With force it goes on and adds both counts. A finished tile returns
    // 0.
    uint32_t ProcessTile(CPoint tile, bool force) override
    {
        if (GetTileRemaining(tile) == 0)
            return 0;
        // The shift decides which source tiles are needed. Result column 1 covers x 128 to 256 and
        // reads 28 to 156, so it needs source columns 0 and 1. Column 2 reads 156 to 200, which is
        // column 1 again, so no result tile needs source column 2.
        const uint32_t pulled = mUpstream ? mUpstream->PullRect(GetTileRect(tile).Offset({-100, 0}), force) : 0;
        if (pulled != 0 && !force)
            return pulled;
        // The flag is cleared as it is read, so only one call fails. It throws before the tile is
        // recorded or passed to the base class, which leaves the tile to be done again.
        if (std::exchange(failsOnce, false))
            throw std::runtime_error("failed");
        computed.push_back(tile);
        return pulled + CPixProcess::ProcessTile(tile, force);
    }

    std::vector<CPoint> computed;
    bool failsOnce = false;

private:
    // The base class is not given the upstream process in the constructor and learns of it here.
    // That is how its totals can include upstream tiles.
    std::vector<CPixProcess*> GetUpstream() const override
    {
        return mUpstream ? std::vector{mUpstream} : std::vector<CPixProcess*>{};
    }

    CPixProcess* mUpstream;
};

class ProcessChain : public testing::Test {
protected:
    // Runs the remaining work one unit at a time and checks that each step does exactly one. The
    // lists are cleared first, so afterwards they hold only this run's tiles. A failed assertion
    // leaves this helper but not the test that called it.
    void StepToTheEnd()
    {
        mSource.computed.clear();
        mResult.computed.clear();
        for (uint32_t remaining = mResult.GetRemaining(); remaining > 0; --remaining) {
            ASSERT_EQ(mResult.GetDone(), mResult.GetTotal() - remaining);
            ASSERT_EQ(mResult.StepAll(), 1u);
        }
        ASSERT_EQ(mResult.StepAll(), 0u);
    }

    // Declared before the result, which keeps a plain pointer to it, so it is constructed first
    // and destroyed last.
    Process mSource;
    Process mResult{&mSource};
};

} // namespace

TEST(PixGrid, CutsItsOuterTilesAtTheBounds)
{
    // Tile edges lie at the anchor plus multiples of 128. From -5 to 130 with anchor 1024 there
    // are edges at 0 and 128, giving widths 5, 128 and 2. Empty and reversed bounds give no tiles.
    const struct {
        int32_t left, right, anchor;
        std::vector<int32_t> widths;
    } cases[] = {
        {0, 300, 0, {128, 128, 44}},  {10, 300, 0, {118, 128, 44}}, {0, 256, 0, {128, 128}}, {0, 128, 0, {128}},
        {-5, 130, 1024, {5, 128, 2}}, {200, 210, -1000, {10}},      {7, 7, 0, {}},           {7, 3, 0, {}},
    };
    for (const auto& c : cases) {
        CPixGrid grid;
        grid.SetGrid({c.left, 0, c.right, 1}, CRect::At({c.anchor, 0}, {128, 128}));
        std::vector<int32_t> widths;
        for (const CPoint tile : grid.GetAllTiles()) {
            const CRect rect = grid.GetTileRect(tile);
            widths.push_back(rect.Width());
            EXPECT_EQ(grid.GetTileRange(rect), (TileRange{tile, {1, 1}}));
        }
        EXPECT_EQ(widths, c.widths) << c.left << " to " << c.right;
    }
}

TEST(PixGrid, FindsTilesAlsoAfterAMove)
{
    CPixGrid grid;
    grid.SetTileGrid({0, 0, 300, 200}, {128, 128});
    grid.SetOrigin({50, -10});
    // Tile edges move along with the origin: column 2 now starts at 256 + 50 = 306 and row 1 at
    // 128 - 10 = 118.
    EXPECT_EQ(grid.GetTileRect({2, 1}), (CRect{306, 118, 350, 190}));
    EXPECT_EQ(grid.FindTile({177, 118}), (CPoint{0, 1}));
    EXPECT_EQ(grid.FindTile({49, 0}), std::nullopt);
    EXPECT_EQ(grid.GetTileRange({178, -99, 999, 119}), (TileRange{{1, 0}, {2, 2}}));
    // A range without tiles has one fixed form, with position -1, -1 and size zero.
    EXPECT_EQ(grid.GetTileRange({350, 0, 400, 50}), (TileRange{{-1, -1}, {0, 0}}));
}

TEST(PixState, LowersOnlyHigherStagesAndRestartsWithANewGrid)
{
    Process process(nullptr, 3);
    process.SetStage({1, 0}, 3);
    process.LowerStageInRect(process.GetBounds(), 1);
    EXPECT_EQ(process.GetStage({0, 0}), 0u);
    EXPECT_EQ(process.GetStage({1, 0}), 1u);

    const TileRange topRow{{0, 0}, {3, 1}};
    // Units are tiles times stages: three tiles of three stages make 9, and one stage is done.
    EXPECT_EQ(process.GetTilesDone(topRow), 1u);
    EXPECT_EQ(process.GetTilesRemaining(topRow), 8u);
    EXPECT_EQ(process.GetTilesTotal(topRow), 9u);

    // Setting even an identical grid discards all progress.
    process.SetTileGrid(process.GetBounds(), {128, 128});
    EXPECT_EQ(process.GetDone(), 0u);
}

TEST(PixState, KeepsItsGridWhenAnotherCannotBeAllocated)
{
    Process process;
    process.StepAll();
    // One-pixel tiles over these bounds would be 2^60 tiles. After the failure the old grid and
    // its one finished tile must remain, so five of six are left.
    EXPECT_ANY_THROW(process.SetTileGrid({0, 0, 1 << 30, 1 << 30}, {1, 1}));
    EXPECT_EQ(process.CompleteAll(), 5u);
}

TEST(PixState, GivesEachTileItsOwnPartOfADirtyRectangle)
{
    Process state;
    // Added before keeping is switched on, so this rectangle must not appear in the results.
    state.AddDirtyRect({0, 0, 5, 5});
    state.SetKeepDirtyRects(true);
    state.AddDirtyRect({120, 10, 140, 20});
    state.AddDirtyRect({100, 50, 110, 60});
    // Each tile keeps the box around all its parts. Tile 0 gets 120 to 128 from the first
    // rectangle and 100 to 110 from the second, which together span 100 to 128.
    EXPECT_EQ(state.GetDirtyRect({0, 0}), (CRect{100, 10, 128, 60}));
    EXPECT_EQ(state.GetDirtyRect({1, 0}), (CRect{128, 10, 140, 20}));

    state.ClearDirtyRects();
    state.ResetDirtyRects({{2, 1}, {1, 1}});
    EXPECT_EQ(state.GetDirtyRect({0, 0}), CRect{});
    EXPECT_EQ(state.GetDirtyRect({2, 1}), (CRect{256, 128, 300, 200}));
}

TEST_F(ProcessChain, StepsThroughWhatIsNeededFirst)
{
    EXPECT_EQ(mResult.GetTotal(), 12u);
    StepToTheEnd();
    // Source tiles are computed when a result tile first needs them. Column 2 is needed by none
    // and comes last, yet still counts towards the total of 12.
    EXPECT_THAT(mSource.computed,
                ElementsAre(CPoint{0, 0}, CPoint{1, 0}, CPoint{0, 1}, CPoint{1, 1}, CPoint{2, 0}, CPoint{2, 1}));
    EXPECT_EQ(mResult.computed.size(), 6u);
}

TEST_F(ProcessChain, RedoesJustTheTilesUnderAnInvalidatedRectangle)
{
    StepToTheEnd();
    // The rectangle crosses the tile edge at x = 256 but ends at y = 128, which is exclusive, so
    // only two tiles of the top row are redone.
    mResult.SetStageInRect({250, 100, 260, 128}, 0);
    StepToTheEnd();
    EXPECT_THAT(mResult.computed, ElementsAre(CPoint{1, 0}, CPoint{2, 0}));
    EXPECT_THAT(mSource.computed, IsEmpty());

    // Invalidating the source does not reach the result; a caller that wants both redone must
    // lower both.
    mSource.LowerStageInRect({0, 128, 1, 129}, 0);
    StepToTheEnd();
    EXPECT_THAT(mSource.computed, ElementsAre(CPoint{0, 1}));
    EXPECT_THAT(mResult.computed, IsEmpty());
}

TEST_F(ProcessChain, CompletesARectangleWithWhatItNeeds)
{
    // Three units are result tile 1, 0 and the two source tiles under its shifted rectangle. The
    // other nine are left for the last line.
    EXPECT_EQ(mResult.CompleteRect({130, 0, 131, 1}), 3u);
    EXPECT_EQ(mResult.StepRect({130, 0, 131, 1}), 0u);
    EXPECT_EQ(mResult.StepRect({-9, 0, 0, 1}), 0u);
    EXPECT_EQ(mResult.CompleteAll(), 9u);
}

TEST_F(ProcessChain, StopsWhenTheCallbackSaysSoAndResumes)
{
    uint32_t work = 0;
    EXPECT_FALSE(mResult.FinishAll(work, [](uint32_t) { return false; }));
    EXPECT_THAT(mResult.computed, ElementsAre(CPoint{0, 0}));
    // One result tile and the one source tile it needed are finished before the callback is first
    // asked.
    EXPECT_EQ(work, 2u);

    uint32_t reported = 0;
    EXPECT_TRUE(mResult.FinishAll(work, [&](uint32_t units) {
        reported += units;
        return true;
    }));
    EXPECT_EQ(mResult.computed.size(), 6u);
    EXPECT_EQ(reported, 8u);
    // The work counter continues from the earlier call: 2 + 8. It ends at 10 and not 12, because
    // the two source tiles that no result needs are not computed here.
    EXPECT_EQ(work, 10u);
}

TEST_F(ProcessChain, RedoesATileThatFailed)
{
    mSource.failsOnce = true;
    EXPECT_THROW(mResult.StepAll(), std::runtime_error);
    StepToTheEnd();
    EXPECT_EQ(mSource.computed.size(), 6u);
}
