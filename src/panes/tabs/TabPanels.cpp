#include "panes/tabs/TabPanels.h"

#include "graphics/skin/DrawTools.h"
#include "layout/LayoutConstants.h"
#include "layout/NamedAttributes.h"
#include "runtime/messages/FrameworkIds.h"

namespace Orvalo {
namespace {

PaneSetup AsPanel(PaneSetup setup)
{
    setup.binding = kBind_FixedTopLeft;
    if (!setup.id)
        setup.id = Ids::kFirstTabPane;
    return setup.With(kView_Invisible | kView_Target);
}

} // namespace

CTabPane::CTabPane(CView& supervisor, const PaneSetup& setup) : CPane(supervisor, AsPanel(setup)) {}

CTabPane::CTabPane(CView& supervisor, const UlaLayoutRecord& record)
    : CTabPane(supervisor, ReadPaneSetup(supervisor, record))
{
}

void CTabPane::RegisterConstants(UlaLayoutRecord& record)
{
    DefineLayoutConstants(
        record, {ORVALO_LAYOUT_CONSTANT(kTab_DefaultPanelWidth), ORVALO_LAYOUT_CONSTANT(kTab_DefaultPanelHeight)});
}

void CTabPane::SetPanelIndex(uint32_t index)
{
    mPanelIndex = index;
    if (GetId() >= Ids::kFirstTabPane && GetId() <= Ids::kLastTabPane)
        SetId(Ids::kFirstTabPane + index);
}

CTabEnclosurePane::CTabEnclosurePane(CView& supervisor, const PaneSetup& setup, uint32_t index)
    : CPane(supervisor, setup.With(kView_Target)), mIndex(index)
{
}

CTabEnclosurePane::CTabEnclosurePane(CView& supervisor, const UlaLayoutRecord& record)
    : CTabEnclosurePane(supervisor, ReadPaneSetup(supervisor, record), ReadEnclosureIndexAttribute(record, 0u))
{
}

void CTabEnclosurePane::PrepareLayout(CContext&, UlaLayoutRecord& record)
{
    record.width = record.width.value_or(kTab_DefaultPanelWidth);
}

void CTabEnclosurePane::DrawContent(const CDrawRequest& request)
{
    request.port.FillRegionWith(request.region, GetDrawTools().GetAppWorkspaceFill());
}

} // namespace Orvalo
