// A hub over a small picture of noise, three tiles by two, in a run that corrects nothing until a test says so.
#pragma once

#include "correction/pipeline/ImageHub.h"
#include "correction/pipeline/Preview.h"
#include "correction/pipeline/PreviewObserver.h"
#include "correction/pipeline/Result.h"
#include "correction/pipeline/Scaled.h"
#include "correction/pipeline/Source.h"
#include "support/FrameworkScope.h"
#include "support/MemoryRun.h"
#include "support/PixmapSamples.h"

#include <gmock/gmock.h>

namespace Testing {

// Stands where the real pane would and records what the preview tells it. A test sets the visible
// rectangle to have those tiles stepped on request, and clears the redrawn list before the action
// whose redrawing it wants to see.
class RecordingPane final : public Project::PPreviewObserver {
public:
    uint32_t StepVisibleTiles(Orvalo::CPixProcess& process) override { return process.StepRect(visible); }
    void InvalidateImageRect(const Orvalo::CRect& rect) override { redrawn.push_back(rect); }
    void ShowPreviewProgress(uint32_t done, uint32_t total) override { progress = {done, total}; }

    Orvalo::CRect visible;
    std::vector<Orvalo::CRect> redrawn;
    Project::PImageHub::Progress progress;
};

class PipelineTest : public testing::Test {
protected:
    // With tiles of 128 pixels, 300 columns need three and 200 rows need two.
    static constexpr uint32_t kTiles = 6;

    PipelineTest()
    {
        run.bounds = {0, 0, 300, 200};
        // The format is read at each call, not when the lambda is made, so a test may change it
        // later. Planes after the colour planes get full scale, which makes the picture opaque.
        run.sampleAt = [this](Orvalo::CPoint pixel, int32_t plane) -> uint32_t {
            const uint32_t full = Project::GetFullScale(run.format.bitsPerSample);
            return plane < run.format.colorPlanes ? NoiseAt(pixel, plane) % (full + 1) : full;
        };
        settings.autoScale = false;
    }

    // Made on first use, for the run's bounds and format as they are then.
    Project::PImageHub& Hub() { return mHub ? *mHub : NewHub(); }
    // Emplacing destroys the former hub first, so references taken from it, such as its result or
    // preview, must not be used afterwards.
    Project::PImageHub& NewHub()
    {
        run.output.reset();
        return mHub.emplace(run);
    }

    void ShowPreview(const Orvalo::CRect& rect)
    {
        Hub().SetPreviewPane(&pane);
        Hub().SetPreviewRect(rect);
    }

    void FinishIdleWork()
    {
        // A fatal assertion returns only from this helper, and the calling test goes on.
        ASSERT_TRUE(framework.RunUntil([this] { return !Hub().IsActive(); }, 60));
    }

    // Starts from a new hub each time, so changes to the settings, format or samples need no
    // invalidation before it.
    Samples Render()
    {
        EXPECT_TRUE(NewHub().RenderWithHostProgress());
        return ReadSamples(*run.output);
    }

    // The order of the members matters: the framework is built first and destroyed last, settings
    // refers into the run declared before it, and the hub comes last so that it goes before the
    // run and the pane it uses.
    FrameworkScope framework;
    MemoryRun run;
    Project::PCorrectionSettings& settings = run.settings;
    RecordingPane pane;

private:
    std::optional<Project::PImageHub> mHub;
};

} // namespace Testing
