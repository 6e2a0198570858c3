/*
 * Draws a bar in proportion to its value, or stripes while the amount is unknown. SetValue stores
 * the value and calls ValueChanged only if there is something new to show, and that picks how much
 * to redraw. DrawContent then splits the requested region between DrawFrame and DrawBar, which
 * derived classes may replace.
 */
#include "controls/progress/ProgressBar.h"

#include "graphics/skin/DrawTools.h"
#include "layout/NamedAttributes.h"

#include <utility>

namespace Orvalo {
namespace {

bool IsFraction(double value)
{
    return value >= 0;
}

} // namespace

CProgressBar::CProgressBar(CView& supervisor, const PaneSetup& setup, bool autoHide)
    : CPane(supervisor, setup.With(kView_InvalidOnActivate)), mAutoHide(autoHide)
{
}

CProgressBar::CProgressBar(CView& supervisor, const UlaLayoutRecord& record)
    : CProgressBar(supervisor, ReadPaneSetup(supervisor, record), ReadProgressAutoHideAttribute(record))
{
}

void CProgressBar::SetValue(double value, bool now)
{
    // Only the upper end is limited: 1.2 becomes 1, while -1 stays and means unknown.
    const double oldValue = std::exchange(mValue, std::min(value, 1.0));
    // Advance comes last, so the stripes move only if the amount was unknown before and still is.
    const bool stripesMoved = !IsFraction(oldValue) && !IsFraction(mValue) && mStripes.Advance(GetTickSeconds());
    if (mValue != oldValue || stripesMoved)
        ValueChanged(oldValue, mValue, now);
}

void CProgressBar::ValueChanged(double oldValue, double newValue, bool now)
{
    // Going into or out of hiding changes the frame too, so the whole pane is redrawn. With
    // automatic hiding, that happens from 0.9 to 1, but not from 0.5 to 0.6.
    if (IsHiddenAt(oldValue) || IsHiddenAt(newValue))
        DrawExposedNow(now);
    else
        DrawExposedRegionNow(GetBarRegion(), now);
}

void CProgressBar::DrawContent(const CDrawRequest& request)
{
    if (IsHiddenAt(mValue))
        return DrawSupervisorBehind(request);

    const CRegion bar = GetBarRegion();
    // Each part gets only its own share of the region, and an empty share is not drawn.
    if (const CRegion outside = request.region - bar; !outside.IsEmpty())
        DrawFrame({request, outside});
    if (const CRegion inside = request.region & bar; !inside.IsEmpty())
        DrawBar({request, inside});
}

void CProgressBar::DrawBar(const CDrawRequest& request)
{
    DrawBarIn(request.port, GetImage(), GetDrawTools().GetAliasFill40());
}

void CProgressBar::DrawBarIn(CSystemPort& port, const CRect& rect, const CFill& remainder) const
{
    if (!IsFraction(mValue)) {
        CFill stripes(mStripes.GetPattern());
        stripes.SetColor(GetDrawTools().GetSelectionColor());
        return port.FillRectWith(rect, stripes);
    }

    // With a left edge of 10, a width of 200 and a value of 0.25, the split is at 60. Both parts
    // use it as their edge, so they neither overlap nor leave a gap; at 0 or 1 one of them is
    // empty.
    const int32_t split = rect.left + static_cast<int32_t>(RoundHalfAwayFromZero(rect.Width() * mValue));
    if (const CRect done{rect.left, rect.top, split, rect.bottom}; !done.IsEmpty())
        port.FillRectWith(done, GetDrawTools().GetSelectionFill());
    if (const CRect toDo{split, rect.top, rect.right, rect.bottom}; !toDo.IsEmpty())
        port.FillRectWith(toDo, remainder);
}

} // namespace Orvalo
