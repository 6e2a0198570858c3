/*
 * Tests the hub that schedules tile work for the preview and the final render. Preview work runs
 * in idle slices, visible tiles first, and stages already computed are reused by a later render.
 * Invalidation sends part of the chain back to be redone. A render suspends idling until it ends,
 * whether it succeeds, is cancelled or throws. The fixture's run, pane and settings supply the
 * input and record reads, writes and redraws.
 */
#include "PipelineTest.h"

#include "correction/pipeline/Final.h"
#include "correction/pipeline/RenderProgress.h"
#include "pixels/heap/VirtualHeap.h"
#include "runtime/ScopeGuard.h"
#include "runtime/errors/Exception.h"
#include "support/AlertRecorder.h"

using namespace Orvalo;
using namespace Project;
using namespace Testing;
using testing::ElementsAre;
using Progress = PImageHub::Progress;

namespace {

using ImageHub = PipelineTest;

// Records what a render reports to its dialog. A test replaces onUpdate to cancel by returning
// false, or to interfere in the middle of a render.
struct ScriptedDialog final : PRenderProgress {
    void Begin() override { ++begun; }
    void SetProgress(uint32_t done, uint32_t total) override { shown.push_back({done, total}); }
    bool Update() override { return onUpdate(); }
    void End() override { ++ended; }

    std::function<bool()> onUpdate = [] { return true; };
    std::vector<Progress> shown;
    int begun = 0;
    int ended = 0;
};

TEST_F(ImageHub, CountsWhatThePreviewDependsOnApartFromTheRest)
{
    // Two stages for each tile of the source and the preview, one for a result, and 2 x 2 strips at half size.
    constexpr uint32_t kSource = 2 * kTiles, kResult = kTiles, kHalfTiles = 2;
    const CRect half{0, 0, 150, 100};
    const struct {
        CRect preview;
        Flags<DialogFlag> flags;
        // The pane's progress counts visible work only, while the hub's adds the hidden part. For
        // the reduced preview with default flags, the full-size result is hidden: it is needed for
        // the render, not for the pane.
        uint32_t visible, hidden;
    } cases[] = {
        {run.bounds, kDefaultDialogFlags, kSource + kResult + 2 * kTiles, 0},
        {run.bounds, DialogFlag::kCorrectReduced, kSource + 2 * kTiles, kResult},
        {half, kDefaultDialogFlags, kSource + (4 + 1 + 2) * kHalfTiles, kResult},
        {half, DialogFlag::kPreview, kSource + kResult + (4 + 4 + 2) * kHalfTiles, 0},
        {half, {}, kSource + (4 + 2) * kHalfTiles, kResult},
    };
    for (const auto& c : cases) {
        // The address gives the index of the failing case, which works only because c is a
        // reference into the array.
        SCOPED_TRACE(&c - cases);
        run.dialogFlags = c.flags;
        NewHub();
        ShowPreview(c.preview);
        EXPECT_EQ(pane.progress, (Progress{0, c.visible}));
        EXPECT_EQ(Hub().GetProgress(), (Progress{0, c.visible + c.hidden}));

        FinishIdleWork();
        EXPECT_EQ(pane.progress, (Progress{c.visible, c.visible}));
        EXPECT_TRUE(Hub().GetProgress().IsComplete());
    }
}

TEST_F(ImageHub, MakesTheVisibleTilesFirstAndThenLetsThemBePainted)
{
    pane.visible = {260, 130, 300, 200};
    ShowPreview(run.bounds);

    EXPECT_TRUE(Hub().RunSlice(60));
    // Tiles measure 128, so the visible area touches just the last one, cut off at the image's
    // edge.
    EXPECT_THAT(pane.redrawn, ElementsAre(CRect{256, 128, 300, 200}));
    EXPECT_EQ(run.reads.size(), 4u) << "the tile, and the three that its margin reaches into";

    FinishIdleWork();
    EXPECT_EQ(pane.redrawn.size(), kTiles);
    EXPECT_EQ(run.reads.size(), kTiles);
}

TEST_F(ImageHub, ASliceEndsWithItsBudget)
{
    ShowPreview(run.bounds);
    // Even a budget of 0 gets one tile read and two stages done, so repeated slices always make
    // progress.
    EXPECT_TRUE(Hub().RunSlice(0));
    EXPECT_EQ(run.reads.size(), 1u);
    EXPECT_EQ(pane.progress.done, 2u);
}

TEST_F(ImageHub, EachInvalidationRedoesOnlyItsPartOfTheChain)
{
    const struct {
        void (PImageHub::*invalidate)(Recounting);
        uint32_t work, reads;
    } cases[] = {
        {&PImageHub::InvalidateOverlay, kTiles, 0},
        {&PImageHub::InvalidateResults, 2 * kTiles, 0},
        {&PImageHub::InvalidateSource, 3 * kTiles, kTiles},
    };
    ShowPreview(run.bounds);
    FinishIdleWork();
    for (const auto& c : cases) {
        SCOPED_TRACE(&c - cases);
        run.reads.clear();
        (Hub().*c.invalidate)(Recounting::kLater);
        EXPECT_FALSE(Hub().IsActive());
        Hub().RecountIfDirty();
        EXPECT_TRUE(Hub().IsActive());
        EXPECT_EQ(Hub().GetProgress().total - Hub().GetProgress().done, c.work);
        FinishIdleWork();
        EXPECT_EQ(run.reads.size(), c.reads);
    }
}

TEST_F(ImageHub, MakesTheReducedChainOnlyForAReducedPreview)
{
    const auto reducedChain = [this] {
        return std::vector<const void*>{Hub().FindSourceScaled(), Hub().FindResultForScaled(),
                                        Hub().FindResultScaled()};
    };
    ShowPreview(run.bounds);
    FinishIdleWork();
    // Invalidating must not create the reduced stages as a side effect.
    Hub().InvalidateSource();
    Hub().InvalidateOverlay();
    FinishIdleWork();
    EXPECT_THAT(reducedChain(), testing::Each(nullptr));

    ShowPreview({0, 0, 150, 100});
    EXPECT_THAT(reducedChain(), testing::Each(testing::NotNull()));
}

TEST_F(ImageHub, LosingThePaneEndsThePreview)
{
    ShowPreview({0, 0, 150, 100});
    Hub().SetPreviewPane(nullptr);
    // What remains is two source stages and one result stage per tile. They are still completed,
    // but nothing is drawn.
    EXPECT_EQ(Hub().GetProgress().total, 3 * kTiles);
    FinishIdleWork();
    EXPECT_TRUE(pane.redrawn.empty());
}

TEST_F(ImageHub, AFailureInIdleTimeIsReportedOnceAndRetriedAfterTheNextChange)
{
    const AlertRecorder user;
    ShowPreview(run.bounds);
    {
        // The working sampler returns at the end of the block. The hub has stopped by then, after
        // one alert rather than one per tile.
        const ScopedValue failing(run.sampleAt, [](CPoint, int32_t) -> uint32_t { throw CError("unreadable"); });
        FinishIdleWork();
    }
    EXPECT_EQ(user.alerts.size(), 1u);

    Hub().InvalidateResults();
    FinishIdleWork();
    EXPECT_EQ(pane.redrawn.size(), kTiles);
}

TEST_F(ImageHub, ARenderReusesWhatThePreviewComputed)
{
    settings.rotationAngle = 3;
    const Samples expected = Render();

    // A new hub ensures that whatever the render reuses comes from the preview alone.
    NewHub();
    ShowPreview({0, 0, 150, 100});
    FinishIdleWork();
    run.reads.clear();
    ScriptedDialog dialog;
    EXPECT_TRUE(Hub().RenderWithProgressDialog(dialog));
    // Source and result are already complete, three stages out of four. Only the writing is left,
    // so nothing is read.
    EXPECT_EQ(dialog.shown.front(), (Progress{3 * kTiles, 4 * kTiles}));
    EXPECT_EQ(dialog.shown.back(), (Progress{4 * kTiles, 4 * kTiles}));
    EXPECT_TRUE(run.reads.empty());
    EXPECT_EQ(ReadSamples(*run.output), expected);
}

TEST_F(ImageHub, ACancelledOrFailedRenderEndsItsDialogAndGoesBackToIdling)
{
    ShowPreview(run.bounds);
    ScriptedDialog dialog;
    dialog.onUpdate = [] { return false; };
    EXPECT_FALSE(Hub().RenderWithProgressDialog(dialog));
    EXPECT_TRUE(run.reads.empty());
    EXPECT_TRUE(Hub().IsActive());

    dialog.onUpdate = [] { return true; };
    // This time the exception leaves through the render. The dialog must still be ended, which the
    // counts over both attempts confirm.
    run.sampleAt = [](CPoint, int32_t) -> uint32_t { throw CAbort(); };
    EXPECT_THROW((void)Hub().RenderWithProgressDialog(dialog), CAbort);
    EXPECT_TRUE(Hub().IsActive());
    EXPECT_EQ(dialog.begun, 2);
    EXPECT_EQ(dialog.ended, 2);
    EXPECT_TRUE(run.writes.empty());
}

TEST_F(ImageHub, NothingIdlesUntilTheOutermostRenderHasEnded)
{
    ShowPreview(run.bounds);
    ScriptedDialog dialog;
    // Runs inside the outer render. Neither the end of the nested, aborted render nor a change to
    // the preview may start idling again.
    dialog.onUpdate = [&] {
        run.abortRequested = true;
        EXPECT_FALSE(Hub().RenderWithHostProgress());
        EXPECT_FALSE(Hub().IsActive());
        Hub().GetPreview().SetCompositeOverWhite(true);
        EXPECT_FALSE(Hub().IsActive());
        return false;
    };
    EXPECT_FALSE(Hub().RenderWithProgressDialog(dialog));
    EXPECT_TRUE(run.reads.empty());
    EXPECT_TRUE(Hub().IsActive());
}

TEST_F(ImageHub, ARenderWritesEveryTileEvenIfItsWorkGrowsOnTheWay)
{
    // Only the writing is left when the render starts. The first update then invalidates the
    // results, so a loop that trusted its initial count would stop before every tile was written.
    Hub().GetResult().CompleteAll();
    ScriptedDialog dialog;
    dialog.onUpdate = [&, once = true]() mutable {
        if (std::exchange(once, false))
            Hub().InvalidateResults();
        return true;
    };
    EXPECT_TRUE(Hub().RenderWithProgressDialog(dialog));
    EXPECT_EQ(run.writes.size(), kTiles);
}

TEST_F(ImageHub, AnEmptyImageIsRenderedAtOnce)
{
    run.bounds = {};
    run.abortRequested = true;
    // There is no work, so the pending abort request does not make the render fail.
    EXPECT_TRUE(Hub().RenderWithHostProgress());
    EXPECT_TRUE(run.writes.empty());
}

TEST_F(ImageHub, ForcingPagingAndMovingTheImageChangeNoPixel)
{
    run.format.editableTransparency = true;
    settings.rotationAngle = 30;
    settings.vignetteAmount = 40;
    const Samples expected = Render();

    PFinal writer(NewHub());
    writer.SetRect(run.bounds);
    // Here the last stage is forced directly and pulls the others along, four stages per tile,
    // without the hub's scheduling.
    EXPECT_EQ(writer.CompleteAll(), 4 * kTiles);
    EXPECT_EQ(ReadSamples(*run.output), expected) << "forced";

    CVirtualHeap::GetInstance()->SetMemoryLimit(64 << 10);
    EXPECT_EQ(Render(), expected) << "paged";

    const CPoint shift{-70, 1000};
    run.bounds = run.bounds.Offset(shift);
    // The capture copies the sampler before the assignment. Calling run.sampleAt inside the lambda
    // would make it call itself forever.
    run.sampleAt = [=, unmoved = run.sampleAt](CPoint pixel, int32_t plane) { return unmoved(pixel - shift, plane); };
    EXPECT_EQ(Render(), expected) << "moved";
}

} // namespace
