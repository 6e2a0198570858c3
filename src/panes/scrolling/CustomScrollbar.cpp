#include "panes/scrolling/CustomScrollbar.h"

#include "controls/native/ScrollBar.h"
#include "layout/NamedAttributes.h"
#include "panes/scrolling/ScrollbarTracker.h"

#include <utility>

namespace Orvalo {

using enum ScrollbarPart;

CCustomScrollbar::CCustomScrollbar(CView& supervisor, const PaneSetup& setup, ScrollbarStyle style,
                                   SliderOrientation orientation, const ScrollValues& values, bool wholeValues)
    : CPane(supervisor, setup.With(kView_InvalidOnActivate | kView_DrawBuffer)),
      CScrollbarControl(values),
      mStyle(style),
      mAxis(ChooseScrollBarAxis(orientation, setup.frame)),
      mWholeValues(wholeValues)
{
}

CCustomScrollbar::CCustomScrollbar(CView& supervisor, const UlaLayoutRecord& record)
    : CCustomScrollbar(supervisor, ReadPaneSetup(supervisor, record),
                       ReadScrollbarStyleAttribute(record, kScrollbarStyle_Default),
                       ReadSliderOrientationAttribute(record, kSlider_AutoOrient), ReadScrollValues(record))
{
}

void CCustomScrollbar::PrepareLayout(CContext&, UlaLayoutRecord& record)
{
    const ScrollbarStyle style = ReadScrollbarStyleAttribute(record, kScrollbarStyle_Default);
    SetDefaultScrollBarSize(record, GetScrollbarStyleThickness(style));
}

CPoint CCustomScrollbar::GetMinimumSize() const
{
    return mAxis.Point(GetScrollbarStyleLength(mStyle), GetScrollbarStyleThickness(mStyle));
}

void CCustomScrollbar::SetScrollValues(double value, double minimum, double maximum, double pageSize)
{
    if (StoreScrollValues(value, minimum, maximum, pageSize) && IsVisible())
        InvalidateExposed();
}

// Geometry

ScrollbarParts CCustomScrollbar::ComputeParts(double value) const
{
    const CRect& bar = GetImage();
    if (!HasRange())
        return {.axis = mAxis, .track = bar};

    const ScrollbarMetrics metrics = GetScrollbarMetrics(mStyle);
    const int32_t trackStart = mAxis.Start(bar) + metrics.arrowLength;
    const int32_t trackEnd = mAxis.End(bar) - metrics.arrowLength;
    const int32_t trackLength = trackEnd - trackStart;

    const double range = mMaximum - mMinimum;
    const double page = std::abs(GetPageSize());
    const int32_t thumbLength =
        std::max(RoundToInteger(trackLength * (page / (page + range))), metrics.minimumThumbLength);
    const double position = ClampNumber(value - mMinimum, 0, range) / range;
    const int32_t thumbStart = trackStart + RoundToInteger((trackLength - thumbLength) * position);
    return {
        .axis = mAxis,
        .track = mAxis.WithSpan(bar, trackStart, trackEnd),
        .thumb = mAxis.WithSpan(bar, thumbStart, thumbStart + thumbLength),
        .decrementArrow = mAxis.WithSpan(bar, mAxis.Start(bar), trackStart),
        .incrementArrow = mAxis.WithSpan(bar, trackEnd, mAxis.End(bar)),
    };
}

ScrollbarPart CCustomScrollbar::HitTestPart(CPoint point) const
{
    const ScrollbarParts parts = GetPartRects();
    for (const ScrollbarPart part : {kThumb, kDecrementArrow, kIncrementArrow, kPageBefore, kPageAfter, kTrack}) {
        if (parts.GetRect(part).Contains(point))
            return part;
    }
    return kNone;
}

double CCustomScrollbar::ValueForThumbOffset(int32_t offset) const
{
    const int32_t travel = ThumbOffsetForValue(mMaximum);
    if (travel <= 0)
        return mMinimum;
    const double value = mMinimum + (mMaximum - mMinimum) * std::clamp(offset, 0, travel) / travel;
    return mWholeValues ? RoundHalfAwayFromZero(value) : value;
}

// The look

void CCustomScrollbar::SetState(double value, ScrollbarPart hot, ScrollbarPart pressed)
{
    const bool moved = StoreValues(value, mMinimum, mMaximum);
    const std::pair<ScrollbarPart, ScrollbarPart> changes[] = {
        {std::exchange(mHotPart, hot), hot},
        {std::exchange(mPressedPart, pressed), pressed},
    };
    for (const auto& [before, after] : changes) {
        if (before != after) {
            RedrawPart(before);
            RedrawPart(after);
        }
    }
    if (moved)
        RedrawPart(kTrack);
}

void CCustomScrollbar::RedrawPart(ScrollbarPart part)
{
    if (const CRect rect = GetPartRect(part, true); !rect.IsEmpty())
        DrawExposedRegionNow(rect);
}

void CCustomScrollbar::DrawContent(const CDrawRequest& request)
{
    DrawScrollbar(
        request.port, GetPartRects(),
        {.style = mStyle, .enabled = IsEnabled(), .active = IsActive(), .hot = mHotPart, .pressed = mPressedPart});
}

// The mouse

void CCustomScrollbar::OnMouseMoved(const InputEvent& event)
{
    SetHotPart(HasRange() ? HitTestPart(event.point) : kNone);
}

void CCustomScrollbar::OnPrimaryDown(const MouseEvent& event)
{
    if (HasRange() && IsActive() && IsEnabled())
        CScrollbarTracker(*this).Track(event);
}

} // namespace Orvalo
