// What the pipeline asks of the pane that shows its preview. Rectangles are in preview pixels.
#pragma once

#include "pixels/process/PixProcess.h"

namespace Project {

class PPreviewObserver {
public:
    // Steps the process over the tiles that the user can see. Returns the work done: 0 when they need none.
    virtual uint32_t StepVisibleTiles(Orvalo::CPixProcess& process) = 0;
    // That part of the preview has new pixels.
    virtual void InvalidateImageRect(const Orvalo::CRect& rect) = 0;
    // A slice of the pipeline's work has ended, and what it made may now be painted.
    virtual void EndSlice() {}
    // How much is done of the work that the preview depends on.
    virtual void ShowPreviewProgress(uint32_t done, uint32_t total) = 0;

protected:
    ~PPreviewObserver() = default;
};

} // namespace Project
