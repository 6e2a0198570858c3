// Owns the processes of the correction pipeline, and decides when they run: in idle time for the preview, what the
// user sees first, or in one go for the final render. Each process pulls the tiles it needs from those to its left:
//
//     PSource --+-- PResult --+---------------------- PFinal
//               |             +---------------------- PPreview at 100 percent and above
//               |             +-- PResultScaled --+
//               +-- PSourceScaled --- PResult ----+-- PPreview below 100 percent
//
// The processes read the run's settings afresh for each tile, so a change takes effect through invalidation alone.
#pragma once

#include "correction/CorrectionRun.h"
#include "correction/pipeline/Change.h"
#include "runtime/process/Idler.h"

#include <memory>

namespace Project {

class PPreview;
class PPreviewObserver;
class PRenderProgress;
class PResult;
class PResultScaled;
class PSource;
class PSourceScaled;

class PImageHub : public Orvalo::CIdler {
public:
    // In stages of tiles.
    struct Progress {
        uint32_t done = 0;
        uint32_t total = 0;

        bool IsComplete() const { return done >= total; }
        friend bool operator==(Progress, Progress) = default;
    };

    explicit PImageHub(PCorrectionRun& run);
    ~PImageHub() override;

    PCorrectionRun& GetRun() const { return mRun; }
    const Orvalo::CRect& GetImageRect() const { return mImageRect; }
    const PixelFormat& GetPixelFormat() const { return mFormat; }

    // Each is made on first request, and lasts as long as the hub.
    PSource& GetSource();
    PSourceScaled& GetSourceScaled();
    PResult& GetResult();
    PResult& GetResultForScaled();
    PResultScaled& GetResultScaled();
    PPreview& GetPreview();
    // The reduced chain only as far as a reduced preview has made it. A process not yet made has nothing to redo, and
    // at full size it would take image-sized caches that nobody reads.
    PSourceScaled* FindSourceScaled() const { return mSourceScaled.get(); }
    PResult* FindResultForScaled() const { return mResultForScaled.get(); }
    PResultScaled* FindResultScaled() const { return mResultScaled.get(); }

    // The whole image at the size that the pane shows it; empty for no preview.
    void SetPreviewRect(const Orvalo::CRect& rect);
    // Null also ends the preview.
    void SetPreviewPane(PPreviewObserver* pane);

    // After a change of the document's pixels, of any correction setting, and of the grid alone.
    void InvalidateSource(Recounting recounting = Recounting::kNow);
    void InvalidateResults(Recounting recounting = Recounting::kNow);
    void InvalidateOverlay(Recounting recounting = Recounting::kNow);

    // Both write the corrected image to the document, and answer false when the user stopped them. What was computed
    // stays for the next attempt.
    [[nodiscard]] bool RenderWithProgressDialog(PRenderProgress& dialog);
    [[nodiscard]] bool RenderWithHostProgress();

    // As of the last count: of the whole chain, and of the part that the preview depends on.
    Progress GetProgress() const { return mProgress; }
    Progress GetVisibleProgress() const { return mVisibleProgress; }
    void MarkDirty() { mTotalsDirty = true; }
    void RecountIfDirty(Recounting recounting = Recounting::kNow);
    // Also starts or stops the idle work.
    void Recount();

    // Works for at most that many seconds, but does at least one step. Answers whether work is left.
    bool RunSlice(double budget);

private:
    bool Idle() override;
    bool IsPreviewShown() const { return mPreview && !mPreviewRect.IsEmpty(); }
    uint32_t StepVisible();
    uint32_t StepBackground();
    void ShowProgress();

    void InvalidateBothResults(InvalidationLevel level, Recounting recounting);
    bool Render(PRenderProgress& progress);
    void BeginBusy();
    void EndBusy();

    template <typename Process, typename Setup>
    Process& GetOrMake(std::unique_ptr<Process>& process, Setup setup);

    PCorrectionRun& mRun;
    const Orvalo::CRect mImageRect;
    const PixelFormat mFormat;
    Orvalo::CRect mPreviewRect;
    PPreviewObserver* mPane = nullptr;

    std::unique_ptr<PSource> mSource;
    std::unique_ptr<PSourceScaled> mSourceScaled;
    std::unique_ptr<PResult> mResult;
    std::unique_ptr<PResult> mResultForScaled;
    std::unique_ptr<PResultScaled> mResultScaled;
    std::unique_ptr<PPreview> mPreview;

    Progress mProgress;
    Progress mVisibleProgress;
    bool mTotalsDirty = false;
    uint32_t mBusy = 0; // Renders under way.
};

} // namespace Project
