// A radio popup that lists the titles of a switch pane's cases, and switches to the one that is chosen. It reads them
// once, when it is prepared; after a change made elsewhere, call `RebuildItems` or `SyncSelection`.
#pragma once

#include "controls/choice/RadioPopup.h"

namespace Orvalo {

class CSwitchPane;

class CSwitchPopup : public CRadioPopup {
public:
    CSwitchPopup(CView& supervisor, const PaneSetup& setup, const CFont& font, CObjID switchId);
    CSwitchPopup(CView& supervisor, const UlaLayoutRecord& record);

    // Looks in the whole window. Without one, the popup is empty.
    CSwitchPane* GetSwitchPane() const;

    // The switch pane's, with the selection kept in step. No message is sent.
    CObjID GetCurrentCaseId() const;
    void SetCurrentCaseId(CObjID id);
    uint32_t GetCurrentIndex() const;
    void SetCurrentIndex(uint32_t index);

    void RebuildItems();
    void SyncSelection() { SetSelection(GetCurrentIndex()); }

protected:
    void OnPrepare() override;
    void SendValueMessage(const ChoiceReport& report) override;

private:
    CObjID mSwitchId;
};

} // namespace Orvalo
