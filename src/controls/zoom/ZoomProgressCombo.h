// A zoom panel and a progress bar side by side, for the gap at the left end of a scroller's horizontal bar.
#pragma once

#include "controls/progress/SystemProgress.h"
#include "controls/zoom/ZoomPanel.h"

namespace Orvalo {

class CZoomProgressCombo : public CPane {
public:
    static constexpr int32_t kProgressWidth = 120;

    CZoomProgressCombo(CView& supervisor, const PaneSetup& setup, bool inScrollGap = false);
    CZoomProgressCombo(CView& supervisor, const UlaLayoutRecord& record);

    static void RegisterConstants(UlaLayoutRecord& record);
    static void PrepareLayout(CContext&, UlaLayoutRecord& record);

    CZoomPanel* GetZoomPanel() const;
    CSystemProgress* GetProgress() const;
    // In a scroll gap, its left side lies on the scroller's frame.
    CRect GetOutlineRect() const { return GetImage().Outset({.left = mInScrollGap ? 1 : 0}); }

    CPoint GetMinimumSize() const override { return GetNaturalSize(mInScrollGap); }
    void DrawContent(const CDrawRequest& request) override;

private:
    static CPoint GetNaturalSize(bool inScrollGap);

    bool mInScrollGap;
};

constexpr int32_t kZoomCombo_DefaultWidth = kZoomPanel_DefaultWidth + CZoomProgressCombo::kProgressWidth;

} // namespace Orvalo
