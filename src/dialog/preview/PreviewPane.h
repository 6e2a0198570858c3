// The live preview: the image through the correction, at any zoom. It owns no pixels. The pipeline's preview process
// makes the tiles, visible ones first, and tells the pane which part to draw again; where a tile is not ready yet, the
// uncorrected picture shows. The mouse goes to the tool that is selected, less the zoom and pan that the pane does
// itself.
#pragma once

#include "correction/pipeline/PreviewObserver.h"
#include "graphics/Region.h"
#include "panes/zooming/ZoomPane.h"

namespace Project {

class PDialog;
class PImageHub;
class PPreviewScroller;
class PTool;

class PPreviewPane final : public Orvalo::CZoomPane, public PPreviewObserver {
public:
    PPreviewPane(Orvalo::CView& supervisor, const Orvalo::UlaLayoutRecord& record);
    ~PPreviewPane() override;

    // Null outside the dialog's run.
    PDialog* GetDialog() const;
    PPreviewScroller* GetPreviewScroller() const;
    PImageHub& GetImageHub() const;

    // The tool set calls this whenever its choice changes.
    void SetTool(PTool* tool) { mCurrentTool = tool; }
    PTool* GetTool() const { return mCurrentTool; }

    // For the pipeline
    uint32_t StepVisibleTiles(Orvalo::CPixProcess& process) override;
    void InvalidateImageRect(const Orvalo::CRect& rect) override;
    void EndSlice() override;
    void ShowPreviewProgress(uint32_t done, uint32_t total) override;

    void DrawImagePart(const Orvalo::CDrawRequest& request) override;
    void AdjustCursor(const Orvalo::InputEvent& event) override;
    void OnPrimaryDown(const Orvalo::MouseEvent& event) override;
    void OnContextDown(const Orvalo::MouseEvent& event) override;
    bool TrackStart(Orvalo::CTracker& tracker) override;
    bool TrackMove(Orvalo::CTracker&, bool, bool) override { return true; }

protected:
    void OnScaleChanged() override;
    void OnZoomChanged() override;
    bool DoCommand(const Orvalo::CCommandMessage&) override { return false; }
    bool DoKey(const Orvalo::CKeyboardMessage& message) override { return CView::DoKey(message); }

private:
    // The part of the image in view, in view coordinates.
    Orvalo::CRect GetVisibleRect() const;
    // The space bar's hand, unless a button has the keyboard and so takes the space bar itself.
    bool IsHandKeyHeld(Orvalo::KeyModifiers modifiers) const;
    void SetZoomCursor(bool zoomOut) const;

    PTool* mCurrentTool = nullptr;
    // What the pipeline has drawn since its slice began. Finding the exposed part of the pane costs far more than
    // drawing a tile, and nothing is painted before the slice ends, so that is done once for all of them.
    Orvalo::CRegion mNewPixels;
};

} // namespace Project
