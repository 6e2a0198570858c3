// A frame pane with scroll bars along its inner edges, which it keeps in step with the scroll pane inside it. Gaps at
// the ends of the bars leave room for other controls. Home, End, Page Up and Page Down scroll the pane.
#pragma once

#include "controls/frames/FramePane.h"
#include "layout/options/PaneOptions.h"
#include "layout/options/SliderOptions.h"
#include "panes/scrolling/ScrollPane.h"

namespace Orvalo {

class CScrollbarControl;
class CSizeBox;

struct ScrollerSetup {
    ScrollerAttributes attributes = kScroller_AllControls;
    FrameSetup frame{};
    ScrollbarStyle style = kScrollbarStyle_Default; // which stands for the system's own bars
    CInsets gaps{}; // left and right at the ends of the horizontal bar, top and bottom at those of the vertical one

    bool HasBar(CAxis axis) const { return attributes.Has(axis.IsVertical() ? kScroller_YBar : kScroller_XBar); }
    int32_t GetBarThickness() const;
    // What the frame and the bars leave no room in for the pane.
    CInsets GetContentInsets() const;
};

ScrollerSetup ReadScrollerSetup(const UlaLayoutRecord& record);

class CScroller : public CFramePane, public CScrollContainer {
public:
    CScroller(CView& supervisor, const PaneSetup& setup, const ScrollerSetup& scroller = {});
    CScroller(CView& supervisor, const UlaLayoutRecord& record);

    static void PrepareLayout(CContext&, UlaLayoutRecord& record);

    void SetScrolledPane(CObjID id) override;
    void SyncBars() override;

    // Each is null when the scroller has none.
    CScrollPane* GetScrolledPane() const;
    CScrollbarControl* GetHorizontalBar() const { return GetBar(CAxis::Horizontal()); }
    CScrollbarControl* GetVerticalBar() const { return GetBar(CAxis::Vertical()); }
    CSizeBox* GetSizeBox() const;

    void ScrollLineUp() { StepVertically(&ScrollSteps::line, -1); }
    void ScrollLineDown() { StepVertically(&ScrollSteps::line, 1); }
    void ScrollPageUp() { StepVertically(&ScrollSteps::page, -1); }
    void ScrollPageDown() { StepVertically(&ScrollSteps::page, 1); }
    void ScrollToStart();
    void ScrollToEnd();

    // The pane's area, a band of the frame's margin, or a gap.
    CRect GetContentArea(InteriorKind kind) const override;
    bool DoWheel(const InputEvent& event, CAxis axis, int32_t steps) override;
    bool DoScrollDelta(const InputEvent& event, CPoint delta) override;

protected:
    void FrameChanged(const EdgeDeltas& deltas) override;
    bool DoKey(const CKeyboardMessage& message) override;
    bool DoValue(const CValueMessage& message) override;
    bool DoMessage(const CMessage& message) override;

private:
    void CreateBars();
    void CreateBar(CAxis axis);
    CPane* GetBarPane(CAxis axis) const;
    CScrollbarControl* GetBar(CAxis axis) const;
    CRect GetInterior() const { return GetLocalFrame().Inset(GetInteriorInsets()); }
    // The strip that a bar shares with its gaps.
    CRect GetBarSlot(CAxis axis) const;
    CRect GetGapRect(CAxis axis, bool afterBar) const;

    void SyncBar(CAxis axis, const CScrollPane* pane);
    void AutoHideBars(CScrollPane& pane);
    void AutoHideBar(CAxis axis, CScrollPane& pane);
    bool IsAutoHidden(CAxis axis) const;
    void StepVertically(CPoint ScrollSteps::*step, int32_t direction);

    ScrollerSetup mSetup;
    CObjID mScrolledPaneId;
    ScrollerAttributes mAutoHiddenBars;
    bool mAutoHiding = false;
};

} // namespace Orvalo
