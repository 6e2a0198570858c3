// A bar of square tabs that bear icons, above a band with the title of the one in front.
#include "graphics/skin/DrawTools.h"
#include "panes/tabs/TabLook.h"
#include "panes/tabs/TabbedPane.h"

namespace Orvalo {
namespace {

constexpr int32_t kTabWidth = 22;
constexpr int32_t kBarHeight = 25;
// What the label's band, and the line below it, add to the height of the text.
constexpr int32_t kLabelPadding = 5;
constexpr int32_t kLabelMargin = 2;

constexpr CInsets kBoxInsets{.bottom = 2};
constexpr CInsets kFrontPatchOutsets{2, 1, 2, 0};

constexpr CColor kTextColor{0xFF202020};
constexpr CColor kLineColor{0xFF505050};
constexpr CColor kDimmedColor{0xFF808080};

TabMetrics MetricsFor(const FontMetrics& label)
{
    const int32_t stripHeight = kBarHeight + label.CellHeight() + kLabelPadding;
    return {
        .stripHeight = stripHeight,
        .tabBottom = kBarHeight,
        .optionButtonTop = kBarHeight,
        .optionButtonBottom = stripHeight - 1,
        .tabInsets = {.left = 2, .top = 1, .right = 2},
        .hitInsets = {.left = -2, .right = -2},
        .gap = 10,
        .minimumWidth = kTabWidth,
        .overlap = -2,
    };
}

bool IsLive(const TabStrip& strip)
{
    return strip.enabled && strip.active;
}

CRect GetLabelBand(const TabStrip& strip)
{
    return strip.rect.Inset({.top = kBarHeight, .bottom = 1});
}

void DrawOnFace(CSystemPort& port, const CImageRef& shading, const CRect& rect)
{
    port.FillRectWith(rect, GetDrawTools().GetFaceFill());
    port.DrawImage(shading, rect);
}

class CIconTabLook final : public CTabLook {
public:
    CIconTabLook(const CFont& font, const FontMetrics& metrics) : CTabLook(MetricsFor(metrics)), mLabelFont(font) {}

    int32_t MeasureTab(CSystemPort&, const CTabbedPane&) const override { return kTabWidth; }
    bool ShowsTips() const override { return true; }

    void DrawBehindTabs(CSystemPort& port, const TabStrip& strip) const override;
    void DrawTab(CSystemPort& port, const TabStrip& strip, const CTabbedPane& tab) const override;
    void DrawOverTabs(CSystemPort& port, const TabStrip& strip) const override;

private:
    CFont mLabelFont;
};

void CIconTabLook::DrawBehindTabs(CSystemPort& port, const TabStrip& strip) const
{
    auto& tools = GetDrawTools();
    const CRect& rect = strip.rect;
    const CRect label = GetLabelBand(strip);
    const CImageRef& plain = tools.GetIconTabFillTopFrontImage();
    DrawOnFace(port, IsLive(strip) ? tools.GetIconTabFillTopImage() : plain,
               {rect.left, rect.top, rect.right, label.top});
    DrawOnFace(port, IsLive(strip) ? tools.GetIconTabFillBottomImage() : plain, label);

    const CInsets lines{.top = 1, .bottom = 1};
    port.FillFrame(label.Outset(lines), lines, CFill(IsLive(strip) ? kLineColor : kDimmedColor));
}

void CIconTabLook::DrawTab(CSystemPort& port, const TabStrip& strip, const CTabbedPane& tab) const
{
    auto& tools = GetDrawTools();
    const bool front = &tab == strip.front;
    const bool pressed = &tab == strip.pressed;
    if (front)
        DrawOnFace(port, tools.GetIconTabFillTopFrontImage(), tab.GetTabRect().Outset(kFrontPatchOutsets));

    const CRect box = tab.GetTabRect().Inset(kBoxInsets);
    port.DrawImage(tools.GetIconTabBoxImageSet().GetImageFor(strip.enabled, strip.active, front || pressed, false),
                   box);
    port.DrawImageAligned(tab.GetIcon().GetImageFor(strip.enabled, strip.active, pressed, &tab == strip.hot),
                          box.Center(), kCentered);
}

void CIconTabLook::DrawOverTabs(CSystemPort& port, const TabStrip& strip) const
{
    if (!strip.front)
        return;

    CRect label = GetLabelBand(strip);
    if (strip.optionButton) {
        port.DrawImageAligned(GetDrawTools().GetIconTabFlyoutImageSet().GetImageAt(strip.optionButtonState),
                              strip.optionButton->Center(), {0.5, 0.5, RoundHalfAwayFromZero});
        label.right = strip.optionButton->left;
    }

    CFont font = mLabelFont;
    font.SetColor(IsLive(strip) ? kTextColor : kDimmedColor);
    const int32_t room = label.Inset(kLabelMargin, 0).Width();
    port.DrawTextInRectWithFont(port.TruncateTextWithFont(strip.front->GetTitle(), font, room, kTrim_End), label, font,
                                kAlign_Center, kAlign_Center);
}

} // namespace

std::unique_ptr<CTabLook> MakeIconTabLook(const TabFonts& fonts, CSystemPort& port)
{
    return std::make_unique<CIconTabLook>(fonts.boldLabel, port.GetFontMetricsWithFont(fonts.boldLabel));
}

} // namespace Orvalo
