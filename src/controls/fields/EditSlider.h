// A slider with its number field above its right end. A label that the layout puts inside takes the room beside the
// field; its mnemonic and dragging on it then act on the control.
#pragma once

#include "controls/fields/FieldWithSlider.h"
#include "controls/sliders/CorvaneSlider.h"

namespace Orvalo {

class CStaticText;

class CEditSlider : public CFieldWithSlider {
public:
    // What a child may name as its "frame_interior". Any other kind is left of the field, and reaches down to the
    // slider.
    static constexpr InteriorKind kBesideField{1};
    static constexpr InteriorKind kAfterFieldToSlider{2};
    static constexpr InteriorKind kAfterField{3};

    CEditSlider(CView& supervisor, const UlaLayoutRecord& record);

    static void PrepareLayout(CContext& context, UlaLayoutRecord& record);

    CCorvaneSlider& GetSlider() const { return *mSlider; }

    void SetFill(GrooveFill fill, bool now = false) { mSlider->SetFill(std::move(fill), now); }
    void SetFillFunction(FillFunction function, bool now = false)
    {
        mSlider->SetFillFunction(std::move(function), now);
    }
    void ClearFill(bool now = false) { mSlider->ClearFill(now); }
    void InvalidateFill(bool now = false) { mSlider->InvalidateFill(now); }
    void SetTicks(SliderTicks ticks, double location, bool now = false) { mSlider->SetTicks(ticks, location, now); }
    void SetValueMapping(ValueMapping mapping) { mSlider->SetValueMapping(std::move(mapping)); }
    void SetDefaultValue(double value) { mSlider->SetDefaultValue(value); }
    void ClearDefaultValue() { mSlider->ClearDefaultValue(); }
    void SetAlternateDefault(double value) { mSlider->SetAlternateDefault(value); }
    void ClearAlternateDefault() { mSlider->ClearAlternateDefault(); }
    void SetMinorIncrement(double step) { GetField().SetMinorIncrement(step); }
    void SetMajorIncrement(double step) { GetField().SetMajorIncrement(step); }

    CPoint GetMinimumSize() const override;
    CPoint GetPreferredSize() const override;
    CRect GetContentArea(InteriorKind kind) const override;
    void SetTrackedFlag() override;

protected:
    CSliderControl* GetSliderPart() const override { return mSlider; }
    void StepBy(double delta) override;
    void FollowField(double value) override;
    void FollowSlider(double value) override;
    void OnPrepare() override;

private:
    // Distances from the edges of the image, as the parts were first laid out.
    struct LayoutMetrics {
        int32_t halfThumb = 0;
        int32_t fieldLeft = 0;
        int32_t fieldRight = 0; // from the right edge
        int32_t fieldBottom = 0;
        int32_t sliderTop = 0;
    };

    static EditSetup ReadSpacedFieldSetup(const UlaLayoutRecord& record);
    void LayoutParts(const UlaLayoutRecord& record);
    CStaticText* FindLabel() const;

    CCorvaneSlider* mSlider = nullptr;
    LayoutMetrics mMetrics;
};

} // namespace Orvalo
