#include "panes/tabs/TabbedPane.h"

#include "layout/NamedAttributes.h"
#include "views/popups/Tip.h"

namespace Orvalo {

CTabbedPane::CTabbedPane(CView& supervisor, const PaneSetup& setup, const CString& title, const CStateImageSet& icon)
    : CCasePane(supervisor, setup, title), mIcon(icon)
{
    if (!FindTip(TipKind::kEnabledTip, TipKind::kTip) && !FindTip(TipKind::kDisabledTip))
        AddTip(GetTitle());
}

CTabbedPane::CTabbedPane(CView& supervisor, const UlaLayoutRecord& record)
    : CTabbedPane(supervisor, ReadPaneSetup(supervisor, record), ReadTitleAttribute(record), ReadIconAttribute(record))
{
}

void CTabbedPane::ResetTipFromTitle()
{
    DeleteTips();
    AddTip(GetTitle());
}

void CTabbedPane::UpdateTip(const InputEvent&)
{
    CTip::ClearCurrentTip();
}

} // namespace Orvalo
