#include "panes/scrolling/ScrollPane.h"

#include "graphics/skin/DrawTools.h"
#include "runtime/messages/ScrollMessage.h"

namespace Orvalo {
namespace {

constexpr int32_t kLineStep = 16;

// One line stays in view, to find one's place by.
int32_t PageStepFor(int32_t frameLength, int32_t line)
{
    return std::max(frameLength - line, line);
}

} // namespace

CScrollContainer* CScrollPane::FindScroller(bool anyLevel) const
{
    return anyLevel ? FindAncestor<CScrollContainer>() : dynamic_cast<CScrollContainer*>(GetSupervisor());
}

void CScrollPane::AttachToScroller()
{
    if (CScrollContainer* scroller = FindScroller())
        scroller->SetScrolledPane(GetId());
}

ScrollSteps CScrollPane::GetScrollSteps() const
{
    return GetStepsForLine({kLineStep, kLineStep});
}

ScrollSteps CScrollPane::GetStepsForLine(CPoint line) const
{
    return {.line = line, .page = {PageStepFor(GetFrameWidth(), line.x), PageStepFor(GetFrameHeight(), line.y)}};
}

void CScrollPane::SetImageRectAt(const CRect& image, CPoint anchor, double xFraction, double yFraction,
                                 RoundingFunction round, bool redraw)
{
    CPane::SetImageRectAt(image, anchor, xFraction, yFraction, round, redraw);
    if (CScrollContainer* scroller = FindScroller())
        scroller->SyncBars();
}

void CScrollPane::OnScrollStateChanged(const ScrollState& state)
{
    PassMessageToParent(CScrollMessage(this, GetId(), state.delta, state.position, state.range, state.frameSize));
}

ViewBackground CScrollPane::GetBackgroundFill() const
{
    return {GetDrawTools().GetWhiteFill()};
}

void CScrollPane::DrawContent(const CDrawRequest& request)
{
    request.port.EraseRegionWith(request.region, GetBackgroundFill().fill);
}

bool CScrollPane::DoWheel(const InputEvent& event, CAxis axis, int32_t steps)
{
    if (!IsEnabled() || !IsActive())
        return false;

    const ScrollSteps sizes = GetScrollSteps();
    const CPoint step = event.modifiers.HasPageScroll() ? sizes.page : sizes.line;
    const CPoint delta = AdjustWheelDelta({step.x * steps, step.y * steps}, axis, steps, event.modifiers);
    ScrollTo(GetScrollPosition() + axis.Point(axis.Along(delta), 0));
    return true;
}

bool CScrollPane::DoScrollDelta(const InputEvent&, CPoint delta)
{
    if (!IsEnabled() || !IsActive())
        return false;
    ScrollTo(GetScrollPosition() + delta);
    return true;
}

} // namespace Orvalo
