/*
 * Maps a range of doubles onto a native bar that counts whole steps from 0, and turns the bar's
 * notifications back into values and messages to the parent. SetScrollValues stores new numbers
 * and pushes them to the bar, while HandleScroll takes a user's action, clamps the result and
 * reports it in phases. Both directions scale by GetNativeRange, so PageToNative and NativeToValue
 * must change together. mDragStartValue carries the first value of a drag from one notification to
 * the next.
 */
#include "controls/native/ScrollBar.h"

#include "layout/NamedAttributes.h"
#include "views/tree/Context.h"

#include <utility>

namespace Orvalo {
namespace {

// A notification has 16 bits for the position.
constexpr double kLargestNativeRange = INT16_MAX;
// Leaves room to add a range to it.
constexpr double kLargestNativePage = INT32_MAX / 2;

} // namespace

// Without an orientation, a frame of 16 by 200 gives a vertical bar, and a square one gives a
// horizontal bar.
CAxis ChooseScrollBarAxis(SliderOrientation orientation, const CRect& frame)
{
    const bool vertical =
        orientation == kSlider_Vertical || (orientation != kSlider_Horizontal && frame.Height() > frame.Width());
    return vertical ? CAxis::Vertical() : CAxis::Horizontal();
}

void SetDefaultScrollBarSize(UlaLayoutRecord& record, int32_t thickness)
{
    const SliderOrientation orientation = ReadSliderOrientationAttribute(record, kSlider_AutoOrient);
    // With a thickness of 16, a vertical bar gets 16 by 64, and one without an orientation 16 by
    // 16.
    SetDefaultSize(record, {orientation == kSlider_Horizontal ? GetDefaultScrollBarLength() : thickness,
                            orientation == kSlider_Vertical ? GetDefaultScrollBarLength() : thickness});
}

CScrollBar::CScrollBar(CView& supervisor, const PaneSetup& setup, const CFont& font, SliderOrientation orientation,
                       const ScrollValues& values)
    : CSystemControl(supervisor, setup, font),
      CScrollbarControl(values),
      mAxis(ChooseScrollBarAxis(orientation, setup.frame))
{
    CreateNativeWindow({
        .className = WC_SCROLLBARW,
        .code = GetWindowKindCode(WindowCategory::kControl),
        .style = static_cast<DWORD>(IsVertical() ? SBS_VERT : SBS_HORZ),
    });
    // The base class got the values before the native bar existed, so they are sent to it here.
    UpdateNativeBar();
}

CScrollBar::CScrollBar(CView& supervisor, const PaneSetup& setup, SliderOrientation orientation,
                       const ScrollValues& values)
    : CScrollBar(supervisor, setup, supervisor.GetThirdFont(), orientation, values)
{
}

CScrollBar::CScrollBar(CView& supervisor, const UlaLayoutRecord& record)
    : CScrollBar(supervisor, ReadPaneSetup(supervisor, record), ReadControlFontAttribute(record),
                 ReadSliderOrientationAttribute(record, kSlider_AutoOrient), ReadScrollValues(record))
{
}

void CScrollBar::PrepareLayout(CContext&, UlaLayoutRecord& record)
{
    SetDefaultScrollBarSize(record, GetScrollBarThickness());
}

CPoint CScrollBar::GetMinimumSize() const
{
    return mAxis.Point(GetDefaultScrollBarLength(), GetScrollBarThickness());
}

void CScrollBar::SetScrollValues(double value, double minimum, double maximum, double pageSize)
{
    if (!StoreScrollValues(value, minimum, maximum, pageSize))
        return;
    UpdateNativeBar();
    // UpdateNativeBar tells the system not to redraw, so a visible bar has to be invalidated here.
    if (IsVisible())
        InvalidateExposed();
}

bool CScrollBar::ShouldEnableNativeWindow() const
{
    // A bar with an empty range has nowhere to scroll and stays disabled, whatever the base class
    // answers.
    return mMaximum > mMinimum && CSystemControl::ShouldEnableNativeWindow();
}

// The native range

int32_t CScrollBar::GetNativeRange() const
{
    // A range of 2.5 gets 3 steps, and one of 100000 is cut to 32767, so that a step then stands
    // for more than one unit.
    return static_cast<int32_t>(std::fmin(std::ceil(mMaximum - mMinimum), kLargestNativeRange));
}

int32_t CScrollBar::PageToNative(double length) const
{
    // Also keeps the division below from dividing by zero.
    if (mMaximum <= mMinimum)
        return 0;
    // In a range of 100000, a length of 50000 gives 16383.5 steps, rounded to 16384. NativeToValue
    // turns that into about 50001.5, so a round trip may be off by part of a step.
    const double steps = RoundHalfAwayFromZero(GetNativeRange() * length / (mMaximum - mMinimum));
    return static_cast<int32_t>(std::fmin(std::fmax(steps, 0), kLargestNativePage));
}

double CScrollBar::NativeToValue(int32_t position) const
{
    const int32_t range = GetNativeRange();
    // With no steps, the minimum is the only position, and dividing by the range would fail.
    return range == 0 ? mMinimum : mMinimum + (mMaximum - mMinimum) * position / range;
}

void CScrollBar::UpdateNativeBar()
{
    if (!GetNativeWindow())
        return;
    // The native maximum is that of the thumb's far end.
    const int32_t page = PageToNative(GetPageSize());
    // The system lets the thumb go no further than nMax - nPage + 1. With a range of 100 and a
    // page of 10, nMax is 109 and the last position is 100, the range itself. A page of 0 adds
    // nothing.
    const SCROLLINFO info{
        .cbSize = sizeof info,
        .fMask = SIF_RANGE | SIF_PAGE | SIF_POS | SIF_DISABLENOSCROLL,
        .nMax = GetNativeRange() + std::max(page - 1, 0),
        .nPage = static_cast<UINT>(page),
        .nPos = ValueToNative(mValue),
    };
    ::SetScrollInfo(GetNativeWindow(), SB_CTL, &info, FALSE);
    // Whether the bar is enabled depends on the range, which may just have changed.
    UpdateNativeEnabling();
}

// Scrolling

bool CScrollBar::HandleScrollNotification(uint16_t code, uint16_t position)
{
    HandleScroll(code, position);
    return true;
}

// Changes nothing, and may answer a value beyond the limits, which HandleScroll clamps. The
// position counts only for the two thumb codes. Codes that move nothing, such as SB_ENDSCROLL,
// give no value.
std::optional<double> CScrollBar::FindValueAfter(uint16_t code, uint16_t position) const
{
    switch (code) {
    case SB_LINEUP:
        return mValue - GetLineIncrement();
    case SB_LINEDOWN:
        return mValue + GetLineIncrement();
    case SB_PAGEUP:
        return mValue - GetPageIncrement();
    case SB_PAGEDOWN:
        return mValue + GetPageIncrement();
    case SB_THUMBPOSITION:
    case SB_THUMBTRACK:
        return NativeToValue(position);
    case SB_TOP:
        return mMinimum;
    case SB_BOTTOM:
        return mMaximum;
    default:
        return std::nullopt;
    }
}

void CScrollBar::HandleScroll(uint16_t code, uint16_t position)
{
    const std::optional<double> wanted = FindValueAfter(code, position);
    // Taken out before the early return, so it is cleared for every code. Only another
    // SB_THUMBTRACK puts it back.
    const std::optional<double> dragStart = std::exchange(mDragStartValue, std::nullopt);
    if (!wanted)
        return;

    // The new value is stored before any message goes out, so the parent already finds it when
    // asked to react.
    const double oldValue = std::exchange(mValue, ClampNumber(*wanted, mMinimum, mMaximum));
    const double newValue = mValue;
    const double startValue = dragStart.value_or(oldValue);
    const bool goesOn = code == SB_THUMBTRACK;
    // During a drag the system moves the thumb itself. For the other codes it leaves the thumb
    // where it was until the position is set.
    if (goesOn)
        mDragStartValue = startValue;
    else
        ::SetScrollPos(GetNativeWindow(), SB_CTL, ValueToNative(newValue), TRUE);

    const CContextPortSaver saved(GetContext());
    // A receiver may destroy this bar between two messages. The reference then becomes null and
    // later sends do nothing, and the steps below read only local values.
    const auto send = [self = ViewRef(this), startValue](EValuePhase phase, double to, double from) {
        if (self)
            self->PassValueToParent(CValMsg<CNumber>(self.Get(), self->GetId(), phase, to, from, startValue));
    };
    // A click that moves 5 to 6 sends all four phases at once. A drag from 10 over 12 to 15 sends
    // the start once and a tracking message for each move; the release at 15 then sends the change
    // from 10 to 15 and the end.
    if (!dragStart)
        send(kPhase_TrackStart, startValue, startValue);
    if (newValue != oldValue)
        send(kPhase_Tracking, newValue, oldValue);
    if (goesOn)
        return;
    // A drag that returns to its first value reports no change, only its end.
    if (newValue != startValue)
        send(kPhase_Changed, newValue, startValue);
    send(kPhase_TrackEnd, newValue, oldValue);
}

} // namespace Orvalo
