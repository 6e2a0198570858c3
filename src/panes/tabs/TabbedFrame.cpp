#include "panes/tabs/TabbedFrame.h"

#include "controls/frames/FramePane.h"
#include "graphics/skin/DrawTools.h"
#include "layout/NamedAttributes.h"
#include "views/tree/Context.h"

#include <span>

namespace Orvalo {
namespace {

// From the frame's edges, and from the strip, to the pages.
constexpr int32_t kPageMargin = 2;
constexpr int32_t kOptionButtonWidth = 18;

TabFonts ReadTabFonts(const UlaLayoutRecord& record)
{
    return {ReadLabelFontAttribute(record), ReadBoldLabelFontAttribute(record)};
}

std::unique_ptr<CTabLook> MakeTabLook(TabStyle style, const TabFonts& fonts, CSystemPort& port)
{
    return style == kTabStyle_IconBar ? MakeIconTabLook(fonts, port) : MakeTextTabLook(fonts);
}

CInsets GetPageInsets(const CTabLook& look)
{
    return {kPageMargin, look.GetMetrics().stripHeight + kPageMargin, kPageMargin, kPageMargin};
}

void MoveLeftEdgeTo(CRect& tab, int32_t left)
{
    tab = tab.Offset({left - tab.left, 0});
}

// Slides the tabs under one another until the last one ends with the row. Each keeps its width, and peeks out by `gap`.
void SqueezeTabs(std::span<CRect> tabs, const CRect& row, int32_t gap)
{
    const int32_t lastOffset = tabs.back().left - row.left;
    const int32_t excess = tabs.back().right - row.right;
    if (lastOffset <= 0 || excess <= 0)
        return;

    int32_t leftmost = row.left;
    for (CRect& tab : tabs) {
        const int32_t offset = ((tab.left - row.left) * (lastOffset - excess) + lastOffset / 2) / lastOffset;
        MoveLeftEdgeTo(tab, std::max(row.left + offset, leftmost));
        leftmost += gap;
    }
    int32_t rightmost = row.right;
    for (CRect& tab : std::views::reverse(tabs)) {
        MoveLeftEdgeTo(tab, std::min(tab.right, rightmost) - tab.Width());
        rightmost -= gap;
    }
}

} // namespace

CTabbedFrame::CTabbedFrame(CView& supervisor, const PaneSetup& setup, TabStyle style, const TabFonts& fonts,
                           CObjID caseId)
    : CSwitchPane(supervisor, setup.With(kView_DrawBuffer), caseId), mLook(MakeTabLook(style, fonts, GetPort()))
{
}

CTabbedFrame::CTabbedFrame(CView& supervisor, const UlaLayoutRecord& record)
    : CTabbedFrame(supervisor, ReadPaneSetup(supervisor, record), ReadTabStyleAttribute(record, kTabStyle_Default),
                   ReadTabFonts(record), ReadIdAttribute(record, "case_id"))
{
}

void CTabbedFrame::PrepareLayout(CContext& context, UlaLayoutRecord& record)
{
    const TabStyle style = ReadTabStyleAttribute(record, kTabStyle_Default);
    const CInsets insets = GetPageInsets(*MakeTabLook(style, ReadTabFonts(record), context.GetPort()));
    SetDefaultSize(record, insets.Total());
    CFramePane::SetDefaultMargins(record, insets);
}

// The tabs

std::vector<CTabbedPane*> CTabbedFrame::ListShownTabs() const
{
    std::vector<CTabbedPane*> tabs;
    for (CCasePane* page : ListCases()) {
        if (auto* tab = dynamic_cast<CTabbedPane*>(page); tab && tab->IsTabShown())
            tabs.push_back(tab);
    }
    return tabs;
}

std::vector<CTabbedPane*> CTabbedFrame::ListTabsOutwards() const
{
    std::vector<CTabbedPane*> tabs = ListShownTabs();
    if (const auto front = std::ranges::find(tabs, GetFrontTab()); front != tabs.end())
        std::reverse(tabs.begin(), front + 1);
    return tabs;
}

std::vector<CTabbedPane*> CTabbedFrame::ListTabsBackToFront() const
{
    std::vector<CTabbedPane*> tabs = ListTabsOutwards();
    std::ranges::reverse(tabs);
    for (const CTabbedPane* raised : {mPressedTab.Get(), GetFrontTab()})
        std::ranges::stable_partition(tabs, [raised](const CTabbedPane* tab) { return tab != raised; });
    return tabs;
}

CTabbedPane* CTabbedFrame::GetFrontTab() const
{
    CTabbedPane* current = GetCurrentTab();
    return current && current->IsTabShown() ? current : nullptr;
}

CMenu* CTabbedFrame::GetOptionMenu() const
{
    const CTabbedPane* front = GetFrontTab();
    return front ? front->GetMenu() : nullptr;
}

void CTabbedFrame::SelectTabById(CObjID id)
{
    if (id == GetCurrentCaseId())
        return;
    const ViewRef self(this);
    SetCurrentCaseId(id);
    if (!self)
        return;
    DrawExposedNow();
    PassValueToParent(CValueMessage(this, GetId(), kPhase_Changed));
}

void CTabbedFrame::SelectTab(const CTabbedPane* tab)
{
    if (tab)
        return SelectTabById(tab->GetId());
    SetCurrentIndex(0);
    DrawExposedNow();
}

void CTabbedFrame::ShowTab(CTabbedPane* tab, bool shown)
{
    if (!tab || tab->IsTabShown() == shown)
        return;

    if (tab == GetFrontTab()) {
        const ViewRef survivor(tab);
        const std::vector<CTabbedPane*> tabs = ListTabsOutwards();
        SelectTabById(tabs.size() > 1 ? tabs[1]->GetId() : CObjID());
        if (!survivor)
            return;
    }
    tab->mTabShown = shown;
    if (!shown)
        tab->Hide();
    InvalidateTabLayout();
    DrawExposedNow();
}

// Geometry

CRect CTabbedFrame::GetStripRect() const
{
    const CRect interior = GetFrameInterior();
    return CRect::At(interior.TopLeft(), {interior.Width(), mLook->GetMetrics().stripHeight});
}

CRect CTabbedFrame::GetOptionButtonRect() const
{
    const CRect strip = GetStripRect();
    const TabMetrics& metrics = mLook->GetMetrics();
    return {strip.right - kOptionButtonWidth, strip.top + metrics.optionButtonTop, strip.right,
            strip.top + metrics.optionButtonBottom};
}

CRect CTabbedFrame::GetContentArea(InteriorKind) const
{
    return GetImage().Inset(GetPageInsets(*mLook));
}

void CTabbedFrame::LayoutTabs()
{
    const CRect interior = GetFrameInterior();
    if (std::exchange(mLaidOutInterior, interior) == interior)
        return;
    const std::vector<CTabbedPane*> tabs = ListShownTabs();
    if (tabs.empty())
        return;

    const TabMetrics& metrics = mLook->GetMetrics();
    const CRect row = CRect::At(interior.TopLeft(), {interior.Width(), metrics.tabBottom}).Inset(metrics.tabInsets);
    const int32_t gaps = metrics.gap * static_cast<int32_t>(tabs.size() - 1);
    const int32_t maximumWidth = std::max(row.Width() - gaps, metrics.minimumWidth);

    std::vector<CRect> rects;
    for (const CTabbedPane* tab : tabs) {
        const int32_t left = rects.empty() ? row.left : rects.back().right - metrics.overlap;
        const int32_t width = std::clamp(mLook->MeasureTab(GetPort(), *tab), metrics.minimumWidth, maximumWidth);
        rects.push_back({left, row.top, left + width, row.bottom});
    }
    SqueezeTabs(rects, row, metrics.gap);

    // The page begins with its top edge, in the last row of the strip.
    const CRect page = interior.Inset({.top = std::min(metrics.stripHeight - 1, interior.Height())});
    for (size_t index = 0; index < tabs.size(); ++index) {
        tabs[index]->mTabRect = rects[index];
        tabs[index]->mTabRegion = CRegion(rects[index].Inset(metrics.hitInsets)) | page;
    }
}

// Drawing

ViewBackground CTabbedFrame::GetBackgroundFill() const
{
    return {GetDrawTools().GetFaceFill()};
}

void CTabbedFrame::DrawContent(const CDrawRequest& request)
{
    LayoutTabs();
    request.port.FillFrame(GetImage(), CInsets::All(kOutlineWidth), GetDrawTools().GetBlackFill());

    const CRegion interior = request.region & GetFrameInterior();
    DrawClipped({request, interior & GetStripRect()}, [this](const CDrawRequest& part) { DrawTabStrip(part.port); });
    DrawClipped({request, interior - GetStripRect()}, [this](const CDrawRequest& part) { DrawPage(part); });
}

TabStrip CTabbedFrame::DescribeStrip() const
{
    return {
        .rect = GetStripRect(),
        .enabled = IsEnabled(),
        .active = IsActive(),
        .hasTabs = CountShownTabs() > 0,
        .front = GetFrontTab(),
        .pressed = mPressedTab,
        .hot = mHotTab,
        .optionButton = GetOptionMenu() ? std::optional(GetOptionButtonRect()) : std::nullopt,
        .optionButtonState = GetButtonVisualState(IsEnabled(), IsActive(), mStripState.Has(ButtonFlag::kPressed),
                                                  mStripState.Has(ButtonFlag::kRollover)),
    };
}

void CTabbedFrame::DrawTabStrip(CSystemPort& port) const
{
    const TabStrip strip = DescribeStrip();
    mLook->DrawBehindTabs(port, strip);
    for (const CTabbedPane* tab : ListTabsBackToFront())
        mLook->DrawTab(port, strip, *tab);
    mLook->DrawOverTabs(port, strip);
}

void CTabbedFrame::DrawPage(const CDrawRequest& request) const
{
    auto& tools = GetDrawTools();
    request.port.FillRegionWith(request.region, CountShownTabs() > 0 ? tools.GetFaceFill() : tools.GetGrayFill());
}

void CTabbedFrame::OnActivated()
{
    CSwitchPane::OnActivated();
    DrawExposedRegionNow(GetStripRect(), false);
}

void CTabbedFrame::OnDeactivated()
{
    CSwitchPane::OnDeactivated();
    DrawExposedRegionNow(GetStripRect(), false);
}

} // namespace Orvalo
