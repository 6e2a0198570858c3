#include "panes/tabs/SwitchPopup.h"

#include "layout/AttributeReaders.h"
#include "panes/tabs/SwitchPane.h"
#include "views/tree/Context.h"

namespace Orvalo {

CSwitchPopup::CSwitchPopup(CView& supervisor, const PaneSetup& setup, const CFont& font, CObjID switchId)
    : CRadioPopup(supervisor, setup, font), mSwitchId(switchId)
{
}

CSwitchPopup::CSwitchPopup(CView& supervisor, const UlaLayoutRecord& record)
    : CRadioPopup(supervisor, record), mSwitchId(ReadIdAttribute(record, "switch_id"))
{
}

void CSwitchPopup::OnPrepare()
{
    CRadioPopup::OnPrepare();
    RebuildItems();
    SyncSelection();
}

CSwitchPane* CSwitchPopup::GetSwitchPane() const
{
    return mSwitchId && GetContext() ? GetContext()->FindDescendant<CSwitchPane>(mSwitchId) : nullptr;
}

CObjID CSwitchPopup::GetCurrentCaseId() const
{
    const CSwitchPane* pane = GetSwitchPane();
    return pane ? pane->GetCurrentCaseId() : CObjID();
}

void CSwitchPopup::SetCurrentCaseId(CObjID id)
{
    if (CSwitchPane* pane = GetSwitchPane())
        pane->SetCurrentCaseId(id);
    SyncSelection();
}

uint32_t CSwitchPopup::GetCurrentIndex() const
{
    const CSwitchPane* pane = GetSwitchPane();
    return pane ? pane->GetCurrentIndex() : 0;
}

void CSwitchPopup::SetCurrentIndex(uint32_t index)
{
    if (CSwitchPane* pane = GetSwitchPane())
        pane->SetCurrentIndex(index);
    SyncSelection();
}

void CSwitchPopup::RebuildItems()
{
    RemoveAllItems();
    const CSwitchPane* pane = GetSwitchPane();
    for (uint32_t index = 1; pane && index <= pane->CountCases(); ++index) {
        const CCasePane* page = pane->GetCaseAt(index);
        AppendTextItem(page ? page->GetTitle() : CString(), false);
    }
    RefreshSelection();
}

void CSwitchPopup::SendValueMessage(const ChoiceReport& report)
{
    if (report.tracking || report.newIndex == report.oldIndex)
        return;
    const ViewRef self(this);
    if (CSwitchPane* pane = GetSwitchPane())
        pane->SetCurrentIndex(report.newIndex);
    if (self)
        CRadioPopup::SendValueMessage(report);
}

} // namespace Orvalo
