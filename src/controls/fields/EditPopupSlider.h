// A number field with a button at its right end that opens a slider in a popup.
#pragma once

#include "controls/fields/FieldWithSlider.h"
#include "controls/sliders/SliderPopup.h"

namespace Orvalo {

class CEditPopupSlider : public CFieldWithSlider {
public:
    CEditPopupSlider(CView& supervisor, const UlaLayoutRecord& record);
    ~CEditPopupSlider() override;

    static void PrepareLayout(CContext& context, UlaLayoutRecord& record);

    void StepUp(bool major) { StepBy(GetIncrement(major)); }
    void StepDown(bool major) { StepBy(-GetIncrement(major)); }

    // The field with its frame, the field alone, and the button, which covers the frame's right side.
    CRect GetWellRect() const;
    CRect GetFieldRect() const { return GetWellRect().Inset(CEditString::kFrameInsets); }
    CRect GetButtonRect() const;

    CPoint GetMinimumSize() const override;
    CPoint GetPreferredSize() const override;
    void DrawContent(const CDrawRequest& request) override;

    void OnMouseEnter(const InputEvent& event) override { UpdateButtonHover(event.point); }
    void OnMouseMoved(const InputEvent& event) override { UpdateButtonHover(event.point); }
    void OnMouseHover(const InputEvent& event) override { UpdateButtonHover(event.point); }
    void OnMouseExit() override { SetButtonState(mPopupOpen, false); }
    void OnPrimaryDown(const MouseEvent& event) override;

    // The field takes the target that is meant for the control, also when the popup gives it back.
    CMessenger* GetBullseye() override;
    CMessenger* FindTargetForResign() override;

protected:
    CSliderControl* GetSliderPart() const override { return mPopup.get(); }
    void StepBy(double delta) override { GetField().StepBy(delta); }
    void FollowField(double value) override;
    bool DoCommand(const CCommandMessage& message) override;

private:
    double GetIncrement(bool major) const;
    bool FieldTakesTarget() const { return !IsNoFocusOnClick() && GetField().IsBullseye(); }
    void UpdateButtonHover(CPoint point);
    void SetButtonState(bool popupOpen, bool hover);

    SliderPopupSetup mPopupSetup;
    std::unique_ptr<CSliderPopup> mPopup; // from the first opening on
    bool mPopupOpen = false;
    bool mButtonHover = false;
};

} // namespace Orvalo
