#include "panes/scrolling/Scroller.h"

#include "controls/native/ScrollBar.h"
#include "layout/NamedAttributes.h"
#include "panes/scrolling/CustomScrollbar.h"
#include "runtime/ScopeGuard.h"
#include "runtime/input/KeyboardMessage.h"
#include "runtime/messages/FrameworkIds.h"
#include "runtime/messages/ScrollMessage.h"

namespace Orvalo {
namespace {

constexpr CAxis kHorizontal = CAxis::Horizontal();
constexpr CAxis kVertical = CAxis::Vertical();

// What differs between the two bars.
struct BarTraits {
    ScrollerAttribute attribute;
    CObjID id;
    ViewBindings binding;
    SliderOrientation orientation;
    int32_t CInsets::*gapBefore;
    int32_t CInsets::*gapAfter;
};

constexpr BarTraits TraitsOf(CAxis axis)
{
    if (axis.IsVertical()) {
        return {kScroller_YBar, Ids::kScrollerVerticalBar, kBind_YSizeable | kBind_Right, kSlider_Vertical,
                &CInsets::top,  &CInsets::bottom};
    }
    return {
        kScroller_XBar, Ids::kScrollerHorizontalBar, kBind_XSizeable | kBind_Bottom, kSlider_Horizontal, &CInsets::left,
        &CInsets::right};
}

// The room that the bars, or else the size box, need along an axis.
int32_t MeasureControls(const ScrollerSetup& setup, CAxis axis)
{
    if (setup.HasBar(axis))
        return GetScrollbarStyleLength(setup.style) + axis.Along(setup.gaps.Total());
    if (setup.HasBar(axis.Other()))
        return setup.GetBarThickness();
    return setup.attributes.Has(kScroller_SizeBox) ? axis.Along(CSizeBox::kSize) : 0;
}

} // namespace

int32_t ScrollerSetup::GetBarThickness() const
{
    return GetScrollbarStyleThickness(style) - GetScrollbarStyleOverlap(style);
}

CInsets ScrollerSetup::GetContentInsets() const
{
    CInsets insets = frame.GetInteriorInsets();
    if (HasBar(kVertical))
        insets.right += GetBarThickness();
    if (HasBar(kHorizontal))
        insets.bottom += GetBarThickness();
    return insets;
}

ScrollerSetup ReadScrollerSetup(const UlaLayoutRecord& record)
{
    ScrollerSetup setup{
        .attributes = ReadScrollerAttributesAttribute(record, kScroller_AllControls),
        .frame = ReadFrameSetup(record),
        .style = ReadScrollbarStyleAttribute(record, kScrollbarStyle_Default),
        .gaps = ReadScrollerGapAttributes(record),
    };
    if (setup.frame.kind == kFrameEmpty && setup.attributes.Has(kScroller_WellFrame))
        setup.frame.kind = kFrameScrollerWell;
    return setup;
}

CScroller::CScroller(CView& supervisor, const PaneSetup& setup, const ScrollerSetup& scroller)
    : CFramePane(supervisor, setup, scroller.frame), mSetup(scroller)
{
    CreateBars();
}

CScroller::CScroller(CView& supervisor, const UlaLayoutRecord& record)
    : CScroller(supervisor, ReadPaneSetup(supervisor, record), ReadScrollerSetup(record))
{
}

void CScroller::PrepareLayout(CContext&, UlaLayoutRecord& record)
{
    const ScrollerSetup setup = ReadScrollerSetup(record);
    const CPoint controls{MeasureControls(setup, kHorizontal), MeasureControls(setup, kVertical)};
    SetDefaultSize(record, setup.frame.GetInteriorInsets().Total() + controls);
    SetDefaultMargins(record, setup.GetContentInsets());
}

// The parts

void CScroller::CreateBars()
{
    for (const CAxis axis : {kHorizontal, kVertical}) {
        if (mSetup.HasBar(axis))
            CreateBar(axis);
    }

    const bool hasGrip = mSetup.attributes.Has(kScroller_SizeBox);
    if (hasGrip || (mSetup.HasBar(kHorizontal) && mSetup.HasBar(kVertical))) {
        const CPoint corner = GetInterior().BottomRight();
        const int32_t side = mSetup.GetBarThickness();
        const PaneSetup setup{.frame = CRect::Spanning(corner - CPoint{side, side}, corner),
                              .binding = kBind_FixedBottomRight,
                              .id = Ids::kScrollerSizeBox};
        AddChild<CSizeBox>(setup, /*live*/ false, /*filler*/ !hasGrip);
    }
}

void CScroller::CreateBar(CAxis axis)
{
    const BarTraits bar = TraitsOf(axis);
    const CRect slot = GetBarSlot(axis);
    const CRect frame = axis.WithSpan(slot, axis.Start(slot) + std::max(mSetup.gaps.*bar.gapBefore, 0),
                                      axis.End(slot) - std::max(mSetup.gaps.*bar.gapAfter, 0));
    const PaneSetup setup{.frame = frame, .binding = bar.binding, .id = bar.id};
    if (mSetup.style == kScrollbarStyle_Default)
        AddChild<CScrollBar>(setup, bar.orientation);
    else
        AddChild<CCustomScrollbar>(setup, mSetup.style, bar.orientation);
}

CRect CScroller::GetBarSlot(CAxis axis) const
{
    const CRect interior = GetInterior();
    const int32_t thickness = mSetup.GetBarThickness();
    const CAxis across = axis.Other();
    const CRect edge = across.WithSpan(interior, across.End(interior) - thickness, across.End(interior));
    const bool leavesCorner = mSetup.HasBar(across) || mSetup.attributes.Has(kScroller_SizeBox);
    return axis.WithSpan(edge, axis.Start(edge), axis.End(edge) - (leavesCorner ? thickness : 0));
}

CRect CScroller::GetGapRect(CAxis axis, bool afterBar) const
{
    const BarTraits bar = TraitsOf(axis);
    const CRect slot = GetBarSlot(axis);
    return afterBar ? axis.WithSpan(slot, axis.End(slot) - mSetup.gaps.*bar.gapAfter, axis.End(slot))
                    : axis.WithSpan(slot, axis.Start(slot), axis.Start(slot) + mSetup.gaps.*bar.gapBefore);
}

CRect CScroller::GetContentArea(InteriorKind kind) const
{
    switch (kind) {
    case kInterior_FrameInsertTop:
    case kInterior_FrameInsertLeft:
    case kInterior_FrameInsertBottom:
    case kInterior_FrameInsertRight:
        return CFramePane::GetContentArea(kind);
    case kInterior_ScrollerGapLeft:
    case kInterior_ScrollerGapRight:
        return GetGapRect(kHorizontal, kind == kInterior_ScrollerGapRight);
    case kInterior_ScrollerGapTop:
    case kInterior_ScrollerGapBottom:
        return GetGapRect(kVertical, kind == kInterior_ScrollerGapBottom);
    default:
        return GetLocalFrame().Inset(mSetup.GetContentInsets());
    }
}

// A scroller further in has parts of the same ids, so only the children are searched.
CPane* CScroller::GetBarPane(CAxis axis) const
{
    return FindDescendantById(TraitsOf(axis).id, false);
}

CScrollbarControl* CScroller::GetBar(CAxis axis) const
{
    return dynamic_cast<CScrollbarControl*>(GetBarPane(axis));
}

CSizeBox* CScroller::GetSizeBox() const
{
    return dynamic_cast<CSizeBox*>(FindDescendantById(Ids::kScrollerSizeBox, false));
}

CScrollPane* CScroller::GetScrolledPane() const
{
    return mScrolledPaneId ? FindDescendant<CScrollPane>(mScrolledPaneId) : nullptr;
}

// The bars follow the pane

void CScroller::SetScrolledPane(CObjID id)
{
    mScrolledPaneId = id;
    SyncBars();
}

void CScroller::FrameChanged(const EdgeDeltas& deltas)
{
    CFramePane::FrameChanged(deltas);
    SyncBars();
}

void CScroller::SyncBars()
{
    CScrollPane* pane = GetScrolledPane();
    if (pane && mSetup.attributes.Has(kScroller_AutoHideScrollBars) && !mAutoHiding)
        AutoHideBars(*pane);
    for (const CAxis axis : {kHorizontal, kVertical})
        SyncBar(axis, pane);
}

void CScroller::SyncBar(CAxis axis, const CScrollPane* pane)
{
    CScrollbarControl* bar = GetBar(axis);
    if (!bar)
        return;
    if (!pane)
        return bar->SetScrollValues(0, 0, 0, 0);

    const ScrollSteps steps = pane->GetScrollSteps();
    bar->SetScrollValues(axis.Along(pane->GetScrollPosition()), 0, axis.Along(pane->GetScrollRange()),
                         axis.Length(pane->GetLocalFrame()));
    bar->SetLineIncrement(axis.Along(steps.line));
    bar->SetPageIncrement(axis.Along(steps.page));
}

void CScroller::AutoHideBars(CScrollPane& pane)
{
    // A pane that lays itself out anew in its new frame asks for the bars to be brought up to date again.
    const ScopedValue hiding(mAutoHiding, true);
    // The vertical bar, as it comes or goes, changes the need for the horizontal one.
    for (const CAxis axis : {kHorizontal, kVertical, kHorizontal})
        AutoHideBar(axis, pane);
    if (CSizeBox* corner = GetSizeBox())
        corner->SetShown(!IsAutoHidden(kHorizontal) || !IsAutoHidden(kVertical));
}

void CScroller::AutoHideBar(CAxis axis, CScrollPane& pane)
{
    CPane* bar = GetBarPane(axis);
    const bool hide = axis.Along(pane.GetScrollRange()) <= 0;
    if (!bar || hide == IsAutoHidden(axis))
        return;

    bar->SetShown(!hide);
    mAutoHiddenBars.Set(TraitsOf(axis).attribute, hide);
    const int32_t thickness = mSetup.GetBarThickness();
    pane.ChangeFrameBy(EdgeDeltas::FromSize(axis.Point(0, hide ? thickness : -thickness)));
}

bool CScroller::IsAutoHidden(CAxis axis) const
{
    return mAutoHiddenBars.Has(TraitsOf(axis).attribute);
}

bool CScroller::DoMessage(const CMessage& message)
{
    const auto* scroll = dynamic_cast<const CScrollMessage*>(&message);
    const CScrollPane* pane = GetScrolledPane();
    if (!scroll || !pane || scroll->GetSender() != pane)
        return false;

    for (const CAxis axis : {kHorizontal, kVertical}) {
        CScrollbarControl* bar = GetBar(axis);
        if (!bar || axis.Along(scroll->GetChange()) == 0)
            continue;
        bar->SetValue(axis.Along(scroll->GetPosition()));
        GetBarPane(axis)->UpdateVisible();
    }
    return true;
}

// The pane follows the bars, the keys and the wheel

bool CScroller::DoValue(const CValueMessage& message)
{
    const CAxis axis = message.GetCode() == Ids::kScrollerVerticalBar ? kVertical : kHorizontal;
    const auto* value = message.As<CNumber>();
    if (!value || message.GetCode() != TraitsOf(axis).id)
        return false;

    if (CScrollPane* pane = GetScrolledPane()) {
        const int32_t position = RoundToInteger(value->GetNewValue());
        pane->ScrollTo(axis.Point(position, axis.Across(pane->GetScrollPosition())), /*notify*/ false);
    }
    return true;
}

void CScroller::StepVertically(CPoint ScrollSteps::*step, int32_t direction)
{
    if (CScrollPane* pane = GetScrolledPane())
        pane->ScrollTo(pane->GetScrollPosition() + CPoint{0, direction * (pane->GetScrollSteps().*step).y});
}

void CScroller::ScrollToStart()
{
    if (CScrollPane* pane = GetScrolledPane())
        pane->ScrollTo(pane->GetScrollMinimum());
}

void CScroller::ScrollToEnd()
{
    if (CScrollPane* pane = GetScrolledPane())
        pane->ScrollTo(pane->GetScrollMaximum());
}

bool CScroller::DoKey(const CKeyboardMessage& message)
{
    constexpr std::pair<KeyCode, void (CScroller::*)()> kScrollKeys[] = {
        {kKey_PageUp, &CScroller::ScrollPageUp},
        {kKey_PageDown, &CScroller::ScrollPageDown},
        {kKey_Home, &CScroller::ScrollToStart},
        {kKey_End, &CScroller::ScrollToEnd},
    };
    for (const auto& [key, scroll] : kScrollKeys) {
        if (message.IsKeyDown(key)) {
            (this->*scroll)();
            return true;
        }
    }
    return CFramePane::DoKey(message);
}

bool CScroller::DoWheel(const InputEvent& event, CAxis axis, int32_t steps)
{
    CScrollPane* pane = GetScrolledPane();
    return pane && pane->DoWheel(event, axis, steps);
}

bool CScroller::DoScrollDelta(const InputEvent& event, CPoint delta)
{
    CScrollPane* pane = GetScrolledPane();
    return pane && pane->DoScrollDelta(event, delta);
}

} // namespace Orvalo
