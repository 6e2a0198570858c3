// A scale pane that the user zooms and pans: Ctrl with a click or a drag zooms in, Alt with a click zooms out, Alt with
// the wheel does either, and the space bar is a hand. It draws an empty sheet on a workspace; a derived pane draws the
// content, in `DrawImagePart`.
//
// The content frame is the size in which that content is worth rendering: as shown up to a zoom of 1, and at its own
// size beyond. Rectangles are mapped to and from the content frame, whereas points and anchors are in content units.
#pragma once

#include "panes/zooming/ScalePane.h"

namespace Orvalo {

struct ZoomRange {
    double minimum = 0.0625;
    double maximum = 16;
};

ZoomRange ReadZoomRange(const UlaLayoutRecord& record);

class CZoomPane : public CScalePane {
public:
    using Anchor = std::optional<CPoint>;

    // The first zoom is the setup's horizontal scale.
    CZoomPane(CView& supervisor, const PaneSetup& setup, const ScaleSetup& scale, const ZoomRange& range = {});
    CZoomPane(CView& supervisor, const UlaLayoutRecord& record);
    ~CZoomPane() override;

    double GetZoom() const { return mZoom; }
    // The range, narrowed so that the image neither vanishes nor outgrows the view's coordinates.
    double GetLowerLimit() const { return mLimits.minimum; }
    double GetUpperLimit() const { return mLimits.maximum; }
    bool CanZoomIn() const { return mZoom < GetUpperLimit(); }
    bool CanZoomOut() const { return mZoom > GetLowerLimit(); }
    // To be called when the content's size has changed.
    void UpdateZoomLimits();

    // These keep to the limits. The anchor comes to the middle of the frame; without one, the middle stays in place.
    void SetZoom(double zoom, Anchor anchor = {});
    void ZoomIn(Anchor anchor = {});
    void ZoomOut(Anchor anchor = {});
    // With `noEnlarge`, nothing happens if it would take a zoom above 1.
    void ZoomToRect(const CRect& viewRect, bool noEnlarge = false);
    void FitInView() { ZoomToRect(GetImage()); }
    void FitInViewNoEnlarge() { ZoomToRect(GetImage(), true); }
    void ZoomToActualPixels();
    // Shows the content at its size on paper, or else pixel for pixel.
    void SetPrintSize(bool on);
    bool IsPrintSize() const { return mPrintSize; }
    // Ignores the limits.
    void SetFitScale(bool noEnlarge) override;

    // The neighbouring rungs of the zoom ladder. At a limit, or at the ladder's end, the zoom itself.
    double GetZoomInStep(double zoom) const;
    double GetZoomOutStep(double zoom) const;
    double GetFitZoom() const;

    const CRect& GetContentFrame() const { return mContentFrame; }
    using CScalePane::MapViewToContent;
    [[nodiscard]] CRect MapViewToContent(const CRect& rect, RoundingFunction round = RoundDown) const;
    [[nodiscard]] CRect MapContentToView(const CRect& rect, RoundingFunction round = RoundDown) const;
    [[nodiscard]] MappedArea MapViewToContentClipped(const CRect& rect) const
    {
        return MapClipped(rect, mContentFrame);
    }
    void DrawPixmap(const CSystemPort& from, const CRect& source, const CRect& destination);

    // For a press handler, the pane's or a tool's. Zooming in waits to see whether a rectangle is dragged out.
    void TrackZoom(const MouseEvent& press, bool zoomOut);
    void TrackPan(const MouseEvent& press);

    void DrawImagePart(const CDrawRequest& request) override;
    void DrawMarginPart(const CDrawRequest& request) override;
    void AdjustCursor(const InputEvent& event) override;
    void OnMouseEnter(const InputEvent&) override { HoldSpaceKey(true); }
    void OnMouseExit() override { HoldSpaceKey(false); }
    void OnPrimaryDown(const MouseEvent& event) override;
    bool DoWheel(const InputEvent& event, CAxis axis, int32_t steps) override;

protected:
    virtual void OnZoomChanged() {}
    // A press that neither zooms nor pans.
    virtual void OnPlainClick(const MouseEvent&) {}
    // An override calls this first.
    void OnScaleChanged() override { UpdateContentFrame(); }

private:
    void UpdateContentFrame();
    void AdoptScaleAsZoom();
    ScalePair GetFitScales() const;
    void ZoomByTenth(bool zoomIn);
    // While the pointer is over the pane, the space bar does not press the focused button.
    void HoldSpaceKey(bool hold);
    bool IsHandKeyDown(KeyModifiers modifiers) const;

    double mZoom;
    ZoomRange mRange;
    ZoomRange mLimits;
    CRect mContentFrame;
    bool mPrintSize = false;
    bool mHoldsSpaceKey = false;
};

} // namespace Orvalo
