/*
 * Makes the pipeline's processes on demand, tells them what has become stale, and shares out the
 * time to run them. Changes lower the stages of tiles and mark the totals dirty; a recount then
 * adds up the work left and switches the idle work on or off. Idle slices step the tiles in view
 * first and the rest afterwards. A final render raises the busy count, which holds idle work off
 * until it ends, and drives a temporary writer over the same cached result.
 */
#include "correction/pipeline/ImageHub.h"

#include "correction/pipeline/Final.h"
#include "correction/pipeline/Preview.h"
#include "correction/pipeline/PreviewObserver.h"
#include "correction/pipeline/RenderProgress.h"
#include "correction/pipeline/Result.h"
#include "correction/pipeline/Scaled.h"
#include "correction/pipeline/Source.h"
#include "runtime/Clock.h"
#include "runtime/ScopeGuard.h"
#include "runtime/input/InputState.h"

using namespace Orvalo;

namespace Project {
namespace {

constexpr double kIdleSliceSeconds = 0.25;
constexpr double kRenderSliceSeconds = 0.2;

// Steps once, and then for as long as the step answers true and the time lasts.
void StepFor(double seconds, auto step)
{
    const double start = GetTickSeconds();
    while (step() && SecondsBetween(start, GetTickSeconds()) < seconds) {
    }
}

void Count(const CPixProcess& process, PImageHub::Progress& progress)
{
    progress.done += process.GetDone();
    progress.total += process.GetTotal();
}

class HostProgress final : public PRenderProgress {
public:
    explicit HostProgress(PCorrectionRun& run) : mRun(run) {}

    void SetProgress(uint32_t done, uint32_t total) override { mRun.ShowHostProgress(done, total); }
    bool Update() override { return !mRun.IsAbortRequested(); }

private:
    PCorrectionRun& mRun;
};

} // namespace

PImageHub::PImageHub(PCorrectionRun& run) : mRun(run), mImageRect(run.GetImageBounds()), mFormat(run.GetPixelFormat())
{
}

PImageHub::~PImageHub() = default;

// A process whose set-up fails is not kept, so the next request tries again.
template <typename Process, typename Setup>
Process& PImageHub::GetOrMake(std::unique_ptr<Process>& process, Setup setup)
{
    // The pointer is filled only after the set-up has succeeded. A new process brings its own
    // tiles into the totals, so they have to be counted again.
    if (!process) {
        auto made = std::make_unique<Process>(*this);
        setup(*made);
        process = std::move(made);
        MarkDirty();
    }
    return *process;
}

PSource& PImageHub::GetSource()
{
    return GetOrMake(mSource, [this](PSource& source) { source.Setup(mImageRect); });
}

PSourceScaled& PImageHub::GetSourceScaled()
{
    return GetOrMake(mSourceScaled, [this](PSourceScaled& scaled) { scaled.SetRects(mPreviewRect, mImageRect); });
}

PResult& PImageHub::GetResult()
{
    return GetOrMake(mResult, [this](PResult& result) { result.Setup(mImageRect); });
}

PResult& PImageHub::GetResultForScaled()
{
    return GetOrMake(mResultForScaled, [this](PResult& result) { result.Setup(mPreviewRect); });
}

PResultScaled& PImageHub::GetResultScaled()
{
    return GetOrMake(mResultScaled, [this](PResultScaled& scaled) { scaled.SetRects(mPreviewRect, mImageRect); });
}

PPreview& PImageHub::GetPreview()
{
    return GetOrMake(mPreview, [this](PPreview& preview) { preview.Setup(mPreviewRect, mImageRect); });
}

void PImageHub::SetPreviewRect(const CRect& rect)
{
    if (rect == mPreviewRect)
        return;
    // Stored before the preview is touched: the hub's getters set up whatever they make from this
    // member, including the scaled processes that the preview asks for during its own set-up.
    mPreviewRect = rect;
    GetPreview().Setup(mPreviewRect, mImageRect);
    Recount();
}

void PImageHub::SetPreviewPane(PPreviewObserver* pane)
{
    GetPreview().SetPane(pane);
    mPane = pane;
    if (!pane && !mPreviewRect.IsEmpty())
        SetPreviewRect({});
}

// Invalidation

void PImageHub::InvalidateSource(Recounting recounting)
{
    // Counting is put off here and for the results, so that one change leads to one recount at the
    // end, or to none if the caller asked for later.
    GetSource().InvalidateAll(PSource::kStale, Recounting::kLater);
    InvalidateResults(recounting);
}

void PImageHub::InvalidateResults(Recounting recounting)
{
    InvalidateBothResults(InvalidationLevel::kCorrection, recounting);
}

void PImageHub::InvalidateOverlay(Recounting recounting)
{
    InvalidateBothResults(InvalidationLevel::kOverlay, recounting);
}

void PImageHub::InvalidateBothResults(InvalidationLevel level, Recounting recounting)
{
    GetResult().InvalidateAll(level, Recounting::kLater);
    if (PResult* resultForScaled = FindResultForScaled())
        resultForScaled->InvalidateAll(level, Recounting::kLater);
    RecountIfDirty(recounting);
}

// Counting

void PImageHub::RecountIfDirty(Recounting recounting)
{
    if (recounting == Recounting::kNow && mTotalsDirty)
        Recount();
}

void PImageHub::Recount()
{
    mTotalsDirty = false;
    mProgress = mVisibleProgress = {};
    const auto count = [this](const CPixProcess& process, bool visible) {
        Count(process, mProgress);
        if (visible)
            Count(process, mVisibleProgress);
    };
    // A reduced preview's own upstream brings in the scaled chain, so only the full-size result
    // and source are added below. The result counts as visible work only while the preview is made
    // from it.
    if (IsPreviewShown())
        count(*mPreview, true);
    if (mResult)
        count(*mResult, IsPreviewShown() && mPreview->DependsOnFullResult());
    if (mSource)
        count(*mSource, mPreview != nullptr);

    // Idle work runs only while something is left to do and no render is under way.
    SetActive(!mProgress.IsComplete() && mBusy == 0);
    ShowProgress();
}

void PImageHub::ShowProgress()
{
    if (mPane && mBusy == 0)
        mPane->ShowPreviewProgress(mVisibleProgress.done, mVisibleProgress.total);
}

// Idle time

bool PImageHub::Idle()
{
    if (mBusy != 0)
        return false;
    // Trying again at once would raise the same alert for ever. The next change starts the work anew.
    ScopeGuard stopOnFailure([this] { Stop(); });
    const bool unfinished = RunSlice(kIdleSliceSeconds);
    stopOnFailure.Dismiss();
    return unfinished;
}

bool PImageHub::RunSlice(double budget)
{
    // Invalidation may have put off its recount, and with old totals the test below could take
    // stale work for complete.
    RecountIfDirty();
    if (mProgress.IsComplete())
        return false;

    // Nothing is painted until the slice ends. So it ends as soon as all that the user sees is ready, and work that
    // nobody is watching gives way to the mouse and the keyboard.
    bool hasNewPixels = false;
    // Visible tiles go on until none needs work or the time is up. If they are ready after 0.1 of
    // 0.25 seconds, the step answers false and the slice ends there, so that they get painted;
    // background work then waits for a slice that starts with nothing visible to do.
    StepFor(budget, [&] {
        if (StepVisible() != 0) {
            hasNewPixels = true;
            return true;
        }
        return !hasNewPixels && StepBackground() != 0 && !IsInputWaiting();
    });
    if (mPane)
        mPane->EndSlice();
    Recount();
    return !mProgress.IsComplete();
}

uint32_t PImageHub::StepVisible()
{
    return IsPreviewShown() && mPane ? mPane->StepVisibleTiles(*mPreview) : 0;
}

uint32_t PImageHub::StepBackground()
{
    // In order of need: the preview's tiles out of view, then the rest of the full-size result,
    // then the source. Only the first process that finds work is stepped, so each call stays short
    // and input is checked in between.
    CPixProcess* const processes[] = {IsPreviewShown() ? mPreview.get() : nullptr, mResult.get(), mSource.get()};
    for (CPixProcess* process : processes) {
        if (const uint32_t work = process ? process->StepAll() : 0)
            return work;
    }
    return 0;
}

// The final render

bool PImageHub::RenderWithProgressDialog(PRenderProgress& dialog)
{
    return Render(dialog);
}

bool PImageHub::RenderWithHostProgress()
{
    HostProgress progress(mRun);
    return Render(progress);
}

bool PImageHub::Render(PRenderProgress& progress)
{
    // A progress dialog pumps events, so an idle slice could otherwise start inside the render.
    BeginBusy();
    // Locals are destroyed in reverse order: the progress display ends first, then the writer
    // goes, and only then does this guard recount and let idle work start again.
    const ScopeGuard endBusy([this] { EndBusy(); });

    // The writer lives for one attempt. After an abort the next one hands over every tile again,
    // but takes those already computed from the result's cache.
    PFinal writer(*this);
    writer.SetRect(mImageRect);
    progress.Begin();
    const ScopeGuard endProgress([&] { progress.End(); });

    progress.SetProgress(writer.GetDone(), writer.GetTotal());
    while (writer.GetRemaining() != 0) {
        // Asked once per slice, so a request to stop is noticed after about 0.2 seconds, or after
        // one step if that takes longer.
        if (!progress.Update())
            return false;
        StepFor(kRenderSliceSeconds, [&] { return writer.StepAll() != 0; });
        progress.SetProgress(writer.GetDone(), writer.GetTotal());
    }
    return true;
}

void PImageHub::BeginBusy()
{
    // A count and not a flag, so that only the end of the outermost render brings the recount.
    ++mBusy;
    Stop();
}

void PImageHub::EndBusy()
{
    if (--mBusy == 0)
        Recount();
}

} // namespace Project
