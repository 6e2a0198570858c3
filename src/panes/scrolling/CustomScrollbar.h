// A scroll bar that the framework draws itself, in one of several styles. Only the user's presses send messages, each
// those of a whole drag. Without a range it shows a bare track, and takes no clicks.
#pragma once

#include "controls/sliders/ScrollbarControl.h"
#include "panes/scrolling/ScrollbarStyles.h"
#include "views/tree/Pane.h"

namespace Orvalo {

class CCustomScrollbar : public CPane, public CScrollbarControl {
public:
    // With `wholeValues`, dragging the thumb gives whole numbers only.
    CCustomScrollbar(CView& supervisor, const PaneSetup& setup, ScrollbarStyle style, SliderOrientation orientation,
                     const ScrollValues& values = {}, bool wholeValues = true);
    CCustomScrollbar(CView& supervisor, const UlaLayoutRecord& record);

    static void PrepareLayout(CContext&, UlaLayoutRecord& record);

    CAxis GetAxis() const { return mAxis; }
    bool IsVertical() const { return mAxis.IsVertical(); }
    bool IsHorizontal() const { return !IsVertical(); }
    bool HasRange() const { return mMaximum > mMinimum; }
    void SetScrollValues(double value, double minimum, double maximum, double pageSize) override;

    // As they would lie for the value.
    ScrollbarParts ComputeParts(double value) const;
    ScrollbarParts GetPartRects() const { return ComputeParts(mValue); }
    CRect GetPartRect(ScrollbarPart part, bool toCenter = false) const
    {
        return GetPartRects().GetRect(part, toCenter);
    }
    ScrollbarPart HitTestPart(CPoint point) const;
    // Offsets run from the track's start to the thumb's.
    int32_t ThumbOffsetForValue(double value) const { return ComputeParts(value).GetThumbOffset(); }
    double ValueForThumbOffset(int32_t offset) const;

    ScrollbarPart GetHotPart() const { return mHotPart; }
    ScrollbarPart GetPressedPart() const { return mPressedPart; }
    // These draw what they change at once, and send no message.
    void SetHotPart(ScrollbarPart hot) { SetHotAndPressedParts(hot, mPressedPart); }
    void SetPressedPart(ScrollbarPart pressed) { SetHotAndPressedParts(mHotPart, pressed); }
    void SetHotAndPressedParts(ScrollbarPart hot, ScrollbarPart pressed) { SetState(mValue, hot, pressed); }
    void SetState(double value, ScrollbarPart hot, ScrollbarPart pressed);

    CPoint GetMinimumSize() const override;
    void DrawContent(const CDrawRequest& request) override;

    void OnMouseEnter(const InputEvent& event) override { OnMouseMoved(event); }
    void OnMouseHover(const InputEvent& event) override { OnMouseMoved(event); }
    void OnMouseMoved(const InputEvent& event) override;
    void OnMouseExit() override { SetHotPart(ScrollbarPart::kNone); }
    void OnPrimaryDown(const MouseEvent& event) override;
    void OnContextDown(const MouseEvent& event) override { OnPrimaryDown(event); }
    void AdjustContextMenuCursor(const InputEvent& event) override { AdjustCursor(event); }

private:
    void RedrawPart(ScrollbarPart part);

    ScrollbarStyle mStyle;
    CAxis mAxis;
    bool mWholeValues;
    ScrollbarPart mHotPart = ScrollbarPart::kNone;
    ScrollbarPart mPressedPart = ScrollbarPart::kNone;
};

} // namespace Orvalo
