// A scroll pane whose content has a size of its own, in content units at a base resolution, and is shown at a scale.
// The view's image is the content as shown. With scaling on, the scale is always the one that fits all of the content
// into the frame. Along an axis that does not scroll nothing is scaled: there, content and image are the same.
#pragma once

#include "panes/scrolling/ScrollPane.h"

namespace Orvalo {

// A scale, or a resolution, for each axis.
struct ScalePair {
    double x = 0;
    double y = 0;

    static constexpr ScalePair Both(double value) { return {value, value}; }
    constexpr double Along(CAxis axis) const { return axis.IsVertical() ? y : x; }
    constexpr double& Along(CAxis axis) { return axis.IsVertical() ? y : x; }

    friend constexpr bool operator==(ScalePair, ScalePair) = default;
};

struct ScaleGeometry {
    static constexpr double kDefaultResolution = 72;
    static constexpr int32_t kLongestImage = INT32_MAX / 2; // in pixels

    CRect content{};
    ScalePair scale = ScalePair::Both(1);
    ScalePair baseResolution = ScalePair::Both(kDefaultResolution);  // the content's
    ScalePair localResolution = ScalePair::Both(kDefaultResolution); // the view's

    // Pixels per content unit.
    double GetEffectiveScale(CAxis axis) const;
    CPoint GetImageSize() const;
    // The scale at which the content is `extent` pixels long; 1 when there is none.
    double GetFitScale(CAxis axis, int32_t extent) const;

    friend constexpr bool operator==(const ScaleGeometry&, const ScaleGeometry&) = default;
};

// The scale that shows all of the content in the frame, less a cushion on every side. It is 1 for an empty content or a
// resolution of 0, and there is none when the cushion leaves no room.
std::optional<double> ComputeFitScale(const CRect& frame, const ScaleGeometry& geometry, int32_t cushion);

// What is not given, or not positive, stays as it is.
struct ScaleChange {
    std::optional<CRect> content{};
    ScalePair scale{};
    ScalePair baseResolution{};
    ScalePair localResolution{};

    // The content point to bring to the fractions of the frame. Without one, the middle of the frame stays in place.
    std::optional<CPoint> anchor{};
    double xFraction = 0.5;
    double yFraction = 0.5;
    RoundingFunction round = [](double pixels) { return pixels; };
};

struct ScaleSetup {
    ScaleGeometry geometry{};
    int32_t fitCushion = 0; // pixels kept free on every side when fitting
    bool fitInView = false; // turns scaling on
};

ScaleSetup ReadScaleSetup(const UlaLayoutRecord& record);

// The part of the content that is needed to draw a part of the view, and where that lies in the view.
struct MappedArea {
    CRect content;
    CRect view;
};

class CScalePane : public CScrollPane {
public:
    // The image's size comes from the geometry.
    CScalePane(CView& supervisor, const PaneSetup& setup, const ScaleSetup& scale);
    CScalePane(CView& supervisor, const UlaLayoutRecord& record);

    ScaleGeometry GetGeometry() const;
    CRect GetContentRect() const { return GetGeometry().content; }
    ScalePair GetScale() const { return mGeometry.scale; }
    int32_t GetFitCushion() const { return mFitCushion; }
    // `SetScale({.content = bounds, .scale = ScalePair::Both(2)})`. Always ends in `OnScaleChanged`.
    void SetScale(const ScaleChange& change);

    // Scaling needs both axes to scroll.
    bool IsScalingOn() const { return mScaling && IsXScrollable() && IsYScrollable(); }
    void TurnScalingOn();
    void TurnScalingOff(ScalePair scale = {});
    // Fits the content once. With `noEnlarge`, it goes no further than a scale of 1.
    virtual void SetFitScale(bool noEnlarge);

    // The scale at which the content's width, its height, the longer or the shorter of them is `extent` pixels.
    double GetFitScaleX(int32_t extent) const { return GetGeometry().GetFitScale(CAxis::Horizontal(), extent); }
    double GetFitScaleY(int32_t extent) const { return GetGeometry().GetFitScale(CAxis::Vertical(), extent); }
    double GetFitScale(int32_t extent) const { return std::min(GetFitScaleX(extent), GetFitScaleY(extent)); }
    double GetFillScale(int32_t extent) const { return std::max(GetFitScaleX(extent), GetFitScaleY(extent)); }

    [[nodiscard]] CPoint MapViewToContent(CPoint point, RoundingFunction round = RoundDown) const;
    [[nodiscard]] CFloatPoint MapViewToContent(CFloatPoint point) const;
    // Takes in one more unit on every side, as far as the content goes.
    [[nodiscard]] MappedArea MapViewToContentClipped(const CRect& rect) const
    {
        return MapClipped(rect, GetContentRect());
    }
    // Without `now`, it only invalidates.
    void RedrawContentRect(const CRect& rect, bool now = true);

protected:
    virtual void OnScaleChanged() {}
    void FrameChanged(const EdgeDeltas& deltas) override;

    MappedArea MapClipped(const CRect& viewRect, const CRect& content) const;

private:
    ScaleGeometry GetChangedGeometry(const ScaleChange& change) const;
    void ApplyGeometry(const ScaleGeometry& geometry, ScaleChange change);

    ScaleGeometry mGeometry;
    int32_t mFitCushion;
    bool mScaling = false;
};

} // namespace Orvalo
