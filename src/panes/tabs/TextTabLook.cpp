// Overlapping tabs that bear their titles, each put together from three pieces of the skin.
#include "graphics/skin/DrawTools.h"
#include "panes/tabs/TabLook.h"
#include "panes/tabs/TabbedPane.h"

namespace Orvalo {
namespace {

constexpr TabMetrics kMetrics{
    .stripHeight = 16,
    .tabBottom = 16,
    .optionButtonTop = 0,
    .optionButtonBottom = 16,
    .tabInsets = {.top = 1, .right = 2},
    .hitInsets = {.left = 5, .right = 14},
    .gap = 8,
    .minimumWidth = 43,
    .overlap = 24,
};

constexpr int32_t kLeftPieceWidth = 17;
constexpr int32_t kRightPieceWidth = 28;

// What a tab adds to the width of its title, and the part of that which the title may never take.
constexpr int32_t kTextAllowance = 37;
constexpr int32_t kTextReserve = 32;
// From the tab's bottom-left corner to the start of the baseline.
constexpr CPoint kTextOffset{12, -3};
constexpr CColor kBackTextColor{0xFF4B4B4B};

// The option button sits on a shape that reaches further to the left.
constexpr CInsets kOptionShapeInsets{.left = -19, .top = 3};
constexpr CPoint kOptionGlyphOffset{22, 2};

// An outline, over the face colour painted through a mask.
struct Piece {
    const CStateImageSet& mask;
    const CStateImageSet& outline;

    void Draw(CSystemPort& port, const CRect& rect) const
    {
        port.DrawImageMasked(mask.GetNormalImage(), rect, GetDrawTools().GetFaceFill());
        port.DrawImage(outline.GetNormalImage(), rect);
    }
};

struct TabShape {
    Piece left, center, right;

    void Draw(CSystemPort& port, const CRect& rect) const
    {
        const CRect middle = rect.Inset({.left = kLeftPieceWidth, .right = kRightPieceWidth});
        left.Draw(port, {rect.left, rect.top, middle.left, rect.bottom});
        if (!middle.IsEmpty())
            center.Draw(port, middle);
        right.Draw(port, {middle.right, rect.top, rect.right, rect.bottom});
    }
};

TabShape GetFrontShape()
{
    auto& tools = GetDrawTools();
    return {{tools.GetTb2FrontLeftFillImageSet(), tools.GetTb2FrontLeftNoGripImageSet()},
            {tools.GetTb2FrontCenterFillImageSet(), tools.GetTb2FrontCenterImageSet()},
            {tools.GetTb2FrontRightFillImageSet(), tools.GetTb2FrontRightImageSet()}};
}

TabShape GetBackShape()
{
    auto& tools = GetDrawTools();
    return {{tools.GetTb2BackLeftFillImageSet(), tools.GetTb2BackLeftImageSet()},
            {tools.GetTb2BackCenterFillImageSet(), tools.GetTb2BackCenterImageSet()},
            {tools.GetTb2BackRightFillImageSet(), tools.GetTb2BackRightImageSet()}};
}

// The top edge of the page, in the last row of the strip.
void DrawPageEdge(CSystemPort& port, const TabStrip& strip, int32_t left, int32_t right)
{
    if (left < right)
        port.FillRectWith({left, strip.rect.bottom - 1, right, strip.rect.bottom}, GetDrawTools().GetWhiteFill());
}

class CTextTabLook final : public CTabLook {
public:
    explicit CTextTabLook(const TabFonts& fonts) : CTabLook(kMetrics), mFonts(fonts) {}

    int32_t MeasureTab(CSystemPort& port, const CTabbedPane& tab) const override
    {
        return port.MeasureTextWidthWithFont(tab.GetTitle(), mFonts.boldLabel) + kTextAllowance;
    }

    bool ShowsTips() const override { return false; }

    void DrawBehindTabs(CSystemPort& port, const TabStrip& strip) const override
    {
        port.FillRectWith(strip.rect, GetDrawTools().GetGrayFill());
    }

    void DrawTab(CSystemPort& port, const TabStrip& strip, const CTabbedPane& tab) const override;
    void DrawOverTabs(CSystemPort& port, const TabStrip& strip) const override;

private:
    TabFonts mFonts;
};

void CTextTabLook::DrawTab(CSystemPort& port, const TabStrip& strip, const CTabbedPane& tab) const
{
    const CRect& rect = tab.GetTabRect();
    const bool raised = &tab == strip.front || &tab == strip.pressed;
    if (raised)
        GetFrontShape().Draw(port, rect);
    else
        GetBackShape().Draw(port, rect.Inset({.bottom = 1}));

    CFont font = &tab == strip.front ? mFonts.boldLabel : mFonts.label;
    font.SetColor(raised ? kBlackInk : kBackTextColor);
    const CString title = port.TruncateTextWithFont(tab.GetTitle(), font, rect.Width() - kTextReserve, kTrim_End);
    port.DrawTextAtWithFont(title, CPoint{rect.left, rect.bottom} + kTextOffset, font);
}

void CTextTabLook::DrawOverTabs(CSystemPort& port, const TabStrip& strip) const
{
    if (!strip.front) {
        if (strip.hasTabs)
            DrawPageEdge(port, strip, strip.rect.left, strip.rect.right);
        return;
    }

    const CRect shape = strip.optionButton.value_or(CRect{}).Inset(kOptionShapeInsets);
    DrawPageEdge(port, strip, strip.rect.left, strip.front->GetTabRect().left);
    DrawPageEdge(port, strip, strip.front->GetTabRect().right, strip.optionButton ? shape.left : strip.rect.right);
    if (!strip.optionButton)
        return;

    auto& tools = GetDrawTools();
    Piece{tools.GetTb2FlyoutShapeFillImageSet(), tools.GetTb2FlyoutShapeImageSet()}.Draw(port, shape);
    port.DrawImageAligned(tools.GetTb2OptionFlyoutImageSet().GetImageAt(strip.optionButtonState),
                          shape.TopLeft() + kOptionGlyphOffset);
}

} // namespace

std::unique_ptr<CTabLook> MakeTextTabLook(const TabFonts& fonts)
{
    return std::make_unique<CTextTabLook>(fonts);
}

} // namespace Orvalo
