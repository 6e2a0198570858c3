// A dial: its needle shows the value, and the user points it. The range is spread over a span of up to a full turn.
// Angles are in degrees from the start of that span, which lies at an offset from three o'clock.
#pragma once

#include "controls/sliders/DraggedSlider.h"
#include "layout/options/SliderOptions.h"

namespace Orvalo {

struct DialSetup {
    AngleSliderOptions options{};
    double offset = 0; // in the direction in which the dial runs
    double span = 360;
};

class CAngleSlider : public CDraggedSlider {
public:
    static constexpr CPoint kDefaultSize{36, 36};

    CAngleSlider(CView& supervisor, const PaneSetup& setup, const SliderValues& values, const DialSetup& dial);
    CAngleSlider(CView& supervisor, const UlaLayoutRecord& record);

    static void PrepareLayout(CContext&, UlaLayoutRecord& record) { SetDefaultSize(record, kDefaultSize); }

    double GetAngleSpan() const { return mDial.span; }
    double GetDisplayAngle() const { return GetShownPosition(); }
    double ValueToAngle(double value) const;
    double AngleToValue(double angle) const;
    // An angle in the gap of the span goes to the nearer end.
    double ClampAngle(double angle) const;
    // Pins or wraps the value. The period of the wrap is the length of the range: from 0 to 359, 360 becomes 1.
    double NormalizeValue(double value) const;

    void StepBy(double delta) { ChangeValue(mValue + delta, kPhase_Nudged); }
    void StepBackBy(double delta) { StepBy(-delta); }

    bool ContainsPoint(CPoint point) const { return GetImage().Contains(point); }

    CPoint GetMinimumSize() const override { return kDefaultSize; }
    void DrawContent(const CDrawRequest& request) override;
    void OnPrimaryDown(const MouseEvent& event) override;

protected:
    // The ends of the range stay in the order in which they were given.
    void Normalize() override { mValue = NormalizeValue(mValue); }

    double LimitValue(double value) const override { return NormalizeValue(value); }
    double LimitPosition(double angle) const override { return ClampAngle(angle); }
    double PositionOf(double value) const override { return ValueToAngle(value); }
    double ValueAt(double angle) const override { return AngleToValue(angle); }
    double PositionUnder(CPoint point) const override;
    bool EngagesAt(CPoint point) const override { return ContainsPoint(point); }

private:
    bool IsClockwise() const { return mDial.options.Has(kAngleSlider_CW); }
    CPoint GetRimPoint(double angle) const;

    DialSetup mDial;
};

} // namespace Orvalo
