// An icon button that opens a slider in a popup, and reports that slider's values as its own.
#pragma once

#include "controls/buttons/ButtonGraphic.h"
#include "controls/buttons/CustomButton.h"
#include "controls/sliders/SliderPopup.h"

namespace Orvalo {

class CPopupSlider : public CPane, public CSliderControl {
public:
    CPopupSlider(CView& supervisor, const UlaLayoutRecord& record);
    ~CPopupSlider() override;

    static void PrepareLayout(CContext& context, UlaLayoutRecord& record);

    void SetValues(double value, double minimum, double maximum) override;
    void SetPopupPlacement(const PopupPositions& placement) { mPlacement = placement; }
    MenuAnchor GetPopupAnchor() const { return mPlacement.ComputePopupPoint(GetImage()); }

    // The button is pressed for as long as its popup is open.
    ButtonFlags GetState() const { return mState; }
    void SetState(ButtonFlags state, bool now = true);

    CPoint GetMinimumSize() const override;
    void DrawContent(const CDrawRequest& request) override;

    void OnMouseEnter(const InputEvent&) override { SetState(mState.With(ButtonFlag::kRollover)); }
    void OnMouseMoved(const InputEvent& event) override { OnMouseEnter(event); }
    void OnMouseHover(const InputEvent& event) override { OnMouseEnter(event); }
    void OnMouseExit() override { SetState(mState.Without(ButtonFlag::kRollover)); }
    void OnPrimaryDown(const MouseEvent& event) override;

protected:
    virtual void DrawIcon(CSystemPort& port, const CRect& content);

    bool DoValue(const CValueMessage& message) override;
    bool DoCommand(const CCommandMessage& message) override;

private:
    CPopupSlider(CView& supervisor, const UlaLayoutRecord& record, const SliderValues& values);

    SkinState GetVisualState() const;

    std::unique_ptr<CButtonGraphic> mFace; // null for a class name that is not registered
    CStateImageSet mIcon;
    CPoint mIconOffset;
    ButtonFlags mState;
    PopupPositions mPlacement;
    SliderPopupSetup mPopupSetup;
    std::unique_ptr<CSliderPopup> mPopup; // from the first press on
};

} // namespace Orvalo
