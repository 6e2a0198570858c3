// A popup window that holds one slider, which the arrow keys step too. It passes the slider's values on to its owner
// under its own id. The slider exists only while the popup is open.
#pragma once

#include "controls/menus/MenuOpening.h"
#include "controls/sliders/CorvaneSlider.h"
#include "controls/sliders/NumberSteps.h"
#include "views/popups/Popup.h"

namespace Orvalo {

struct SliderPopupSetup {
    int32_t positions = 101;
    SliderLook look{}; // always in the standard style
    Increments increments{};
};

SliderPopupSetup ReadSliderPopupSetup(const UlaLayoutRecord& record);

class CSliderPopup : public CPopup, public CSliderControl {
public:
    CSliderPopup(CView& owner, CObjID id, const SliderPopupSetup& setup, const SliderValues& values = {});
    ~CSliderPopup() override { Dispose(); }

    // Whether the command says that the popup with this id has closed.
    static bool IsClosingNotice(const CCommandMessage& message, CObjID popupId);

    void SetValues(double value, double minimum, double maximum) override;
    // Opens for a press on the owner, in whose coordinates the points are. A press that is held drags the thumb, and
    // closes the popup again with its release.
    void OpenForPress(const MouseEvent& press, const MenuAnchor& anchor);

protected:
    CPoint GetDefaultSize() const override;
    CView* GetClickTarget() override { return mSlider; }
    void CreateContents() override;
    void WillClose() override;

    bool DoValue(const CValueMessage& message) override;
    bool DoKey(const CKeyboardMessage& message) override;

private:
    CAxis GetAxis() const { return GetSliderAxis(mSetup.look.orientation); }
    bool StepForKey(const CKeyboardMessage& key);

    SliderPopupSetup mSetup;
    ViewRef<CCorvaneSlider> mSlider;
};

} // namespace Orvalo
