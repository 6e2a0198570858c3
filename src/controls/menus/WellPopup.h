// A control in two parts that looks like a combo box. The well on the left is a push button, which sends a command
// under the pane's id; the arrow on the right pops up the menu. A derived class draws what lies in the well.
#pragma once

#include "controls/menus/MenuPopup.h"
#include "views/tracking/Tracker.h"

namespace Orvalo {

class CWellPopup : public CMenuPopup {
public:
    using CMenuPopup::CMenuPopup;

    // The well's frame and the arrow overlap.
    CRect GetWellRect() const;
    CRect GetWellContentRect() const { return GetWellRect().Inset(kFrameWidth); }
    CRect GetArrowRect() const { return GetImage().Inset({.left = GetWellRect().Width() - kFrameWidth}); }

    bool ContainsPoint(CPoint point) const override { return GetStateRegion().ContainsPoint(point); }
    bool IsInWell(CPoint point) const { return GetWellContentRegion().ContainsPoint(point); }
    bool IsInArrow(CPoint point) const { return GetArrowRegion().ContainsPoint(point); }

    // Shows the press for a moment, during which no event is handled. False when the pane does not respond.
    bool PerformClick();
    virtual void SendCommand(KeyModifiers modifiers, double time);

    void DrawContent(const CDrawRequest& request) override;
    void OnPrimaryDown(const MouseEvent& event) override;

protected:
    virtual CRegion GetWellContentRegion() const { return GetWellContentRect(); }
    virtual CRegion GetArrowRegion() const { return GetArrowRect(); }
    virtual void DrawWell(const CDrawRequest& request, const CRect& content);

private:
    static constexpr int32_t kFrameWidth = 2;
};

// Follows a press in the well, which looks pressed while the mouse is in it, and acts if it is released there.
class CWellPopupTracker : public CTracker {
public:
    explicit CWellPopupTracker(CWellPopup& well) : CTracker(well), mWell(well) {}

protected:
    bool TrackStart() override;
    bool TrackMove(bool moved, bool modifiersChanged) override;
    void TrackEnd(bool aborted) override;

private:
    CWellPopup& mWell;
};

} // namespace Orvalo
