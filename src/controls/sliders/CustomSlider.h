// A slider with a thumb on a straight track, whose minimum lies at the left or at the top. It maps values to pixels,
// steps, and resets on a double click; its shape and its look are left to a subclass.
#pragma once

#include "controls/sliders/DraggedSlider.h"
#include "layout/options/ControlOptions.h"

namespace Orvalo {

constexpr CAxis GetSliderAxis(ControlOrientation orientation)
{
    const bool vertical = orientation == kControlOrient_Vertical || orientation == kControlOrient_Left ||
                          orientation == kControlOrient_Right;
    return vertical ? CAxis::Vertical() : CAxis::Horizontal();
}

// The track lies against the top or the left edge, and not against the bottom or the right one.
constexpr bool IsFarSideOrientation(ControlOrientation orientation)
{
    return orientation == kControlOrient_Right || orientation == kControlOrient_Down;
}

// For a scale that is not linear. Offsets count from the first position, and `span` is that of the last.
struct ValueMapping {
    std::function<int32_t(const CSliderControl& slider, double value, int32_t span)> toOffset;
    std::function<double(const CSliderControl& slider, int32_t offset, int32_t span)> toValue;
};

// Both ends are included.
struct PositionRange {
    int32_t first = 0;
    int32_t last = 0;

    int32_t Span() const { return last - first; }
};

class CCustomSlider : public CDraggedSlider {
public:
    ControlSize GetControlSize() const { return mSize; }
    CAxis GetAxis() const { return GetSliderAxis(mOrientation); }
    bool IsHorizontal() const { return !IsVertical(); }
    bool IsVertical() const { return GetAxis().IsVertical(); }
    bool IsFarSide() const { return IsFarSideOrientation(mOrientation); }

    // What a double click on the thumb sets, and what it sets with Shift. Without the first it does nothing.
    void SetDefaultValue(double value) { mDefault = value; }
    void ClearDefaultValue() { mDefault.reset(); }
    void SetAlternateDefault(double value) { mAlternateDefault = value; }
    void ClearAlternateDefault() { mAlternateDefault.reset(); }

    // The sign of the step does not count.
    void StepUp(double step);
    void StepDown(double step);

    // Positions are pixels along the track, in local coordinates.
    void SetValueMapping(ValueMapping mapping);
    int32_t ValueToPosition(double value) const;
    double PositionToValue(int32_t position) const;
    int32_t ClampPosition(int32_t position) const;
    int32_t GetThumbPosition() const { return static_cast<int32_t>(GetShownPosition()); }

    virtual PositionRange GetPositionRange() const = 0;
    virtual CRegion GetTrackRegion() const = 0;
    virtual CRegion GetThumbRegion(int32_t position) const = 0;

    bool HitThumb(CPoint point) const { return GetThumbRegion(GetThumbPosition()).ContainsPoint(point); }
    virtual bool HitTrack(CPoint point) const { return GetTrackRegion().ContainsPoint(point); }
    bool IsPointNear(CPoint point) const;

    // For a thumb and a track that fill their regions: no pixel is painted twice.
    void DrawContent(const CDrawRequest& request) override;
    void OnPrimaryDown(const MouseEvent& event) override;
    bool OnPrimaryMultiClick(const MouseEvent& event, uint32_t count) override;

protected:
    CCustomSlider(CView& supervisor, const PaneSetup& setup, const SliderValues& values, ControlSize size,
                  ControlOrientation orientation);

    virtual void DrawThumb(const CDrawRequest& request, int32_t position) = 0;
    virtual void DrawTrack(const CDrawRequest& request) = 0;

    double LimitValue(double value) const override;
    double LimitPosition(double position) const override { return ClampPosition(static_cast<int32_t>(position)); }
    double PositionOf(double value) const override { return ValueToPosition(value); }
    double ValueAt(double position) const override { return PositionToValue(static_cast<int32_t>(position)); }
    double PositionUnder(CPoint point) const override { return ClampPosition(GetAxis().Along(point)); }
    bool EngagesAt(CPoint point) const override { return HitTrack(point); }
    bool CanFollowPoint(CPoint point) const override { return IsPointNear(point); }
    CPoint GetGrabOffset(CPoint press) const override;
    CRegion GetMovedRegion(double from, double to) const override;

private:
    ControlSize mSize;
    ControlOrientation mOrientation;
    ValueMapping mMapping;
    std::optional<double> mDefault;
    std::optional<double> mAlternateDefault;
};

} // namespace Orvalo
