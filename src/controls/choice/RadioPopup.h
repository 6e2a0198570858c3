// A choice of one item out of several, as a drop-down list. The items and the message are `CChoiceControl`'s.
#pragma once

#include "controls/choice/ChoiceControl.h"
#include "layout/options/ControlOptions.h"

namespace Orvalo {

class CRadioPopup : public CChoiceControl {
public:
    CRadioPopup(CView& supervisor, const PaneSetup& setup, const CFont& font, RadioOptions options = {},
                int32_t maxItems = kDefaultMaxItems);
    CRadioPopup(CView& supervisor, const UlaLayoutRecord& record);

    static void PrepareLayout(CContext& context, UlaLayoutRecord& record);

    uint32_t GetSelection() const { return GetSelectedIndex(); }
    void SetSelection(uint32_t index, bool now = false) { SetSelectedIndex(index, now); }

    CPoint GetMinimumSize() const override;
    void DrawContent(const CDrawRequest& request) override;

protected:
    bool ReportsAll() const override { return mOptions.Has(kRadio_ReportAll); }

private:
    RadioOptions mOptions;
};

} // namespace Orvalo
