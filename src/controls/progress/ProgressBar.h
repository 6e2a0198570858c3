// A bar that is filled to a fraction from 0 to 1. A negative value stands for an unknown amount, and shows stripes,
// which move as long as the value keeps being set.
#pragma once

#include "views/tracking/MarchingStripes.h"
#include "views/tree/Pane.h"

namespace Orvalo {

class CProgressBar : public CPane {
public:
    // With `autoHide`, a full bar is not drawn.
    CProgressBar(CView& supervisor, const PaneSetup& setup, bool autoHide = false);
    CProgressBar(CView& supervisor, const UlaLayoutRecord& record);

    double GetValue() const { return mValue; }
    // Without `now` these only invalidate. Nothing to do counts as all done.
    virtual void SetValue(double value, bool now = false);
    void SetProgress(double done, double total, bool now = false) { SetValue(total == 0 ? 1 : done / total, now); }

    void DrawContent(const CDrawRequest& request) override;

protected:
    virtual void ValueChanged(double oldValue, double newValue, bool now);

    virtual CRegion GetBarRegion() const { return GetImage(); }
    virtual void DrawBar(const CDrawRequest& request);
    // All that lies outside the bar's region.
    virtual void DrawFrame(const CDrawRequest& request) { DrawSupervisorBehind(request); }
    void DrawBarIn(CSystemPort& port, const CRect& rect, const CFill& remainder) const;

private:
    bool IsHiddenAt(double value) const { return mAutoHide && value >= 1; }

    double mValue = 0;
    bool mAutoHide;
    CMarchingStripes mStripes;
};

} // namespace Orvalo
