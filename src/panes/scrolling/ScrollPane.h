// A white pane whose image may be larger than its frame. It scrolls by the wheel, and tells its parents of each scroll
// with a `CScrollMessage`. If it has an id, the bars of the nearest scroller around it follow it.
#pragma once

#include "views/tree/Pane.h"

namespace Orvalo {

// What a scroll pane needs of the view that holds its scroll bars.
class CScrollContainer {
public:
    virtual void SetScrolledPane(CObjID id) = 0;
    // Brings the bars up to date with the pane's position and range.
    virtual void SyncBars() = 0;

protected:
    ~CScrollContainer() = default;
};

struct ScrollSteps {
    CPoint line;
    CPoint page;
};

class CScrollPane : public CPane {
public:
    using CPane::CPane;

    // Without `anyLevel`, only the supervisor itself is considered.
    CScrollContainer* FindScroller(bool anyLevel = true) const;
    void AttachToScroller();

    virtual ScrollSteps GetScrollSteps() const;
    // Where Home and End lead.
    virtual CPoint GetScrollMinimum() const { return {}; }
    virtual CPoint GetScrollMaximum() const { return GetScrollRange(); }

    void SetImageRectAt(const CRect& image, CPoint anchor, double xFraction, double yFraction, RoundingFunction round,
                        bool redraw) override;

    ViewBackground GetBackgroundFill() const override;
    void DrawContent(const CDrawRequest& request) override;

    bool DoWheel(const InputEvent& event, CAxis axis, int32_t steps) override;
    bool DoScrollDelta(const InputEvent& event, CPoint delta) override;

protected:
    ScrollSteps GetStepsForLine(CPoint line) const;
    // Has the last word on how far a turn of the wheel scrolls. Only the part along the axis counts.
    virtual CPoint AdjustWheelDelta(CPoint delta, CAxis, int32_t /*steps*/, KeyModifiers) const { return delta; }

    void OnAdded() override { AttachToScroller(); }
    void OnScrollStateChanged(const ScrollState& state) override;
};

} // namespace Orvalo
