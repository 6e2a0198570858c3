// Shows a zoom as a percentage, in a field that pops up the zoom menu, with a minus and a plus button to its left. The
// buttons send `Ids::kZoomPanelDecButton` and `Ids::kZoomPanelIncButton`; acting on them is up to the panel's owner.
#pragma once

#include "controls/buttons/IconButton.h"
#include "controls/menus/MenuPopup.h"

namespace Orvalo {

constexpr int32_t kZoomPanel_DefaultWidth = 112;

class CZoomPanel : public CMenuPopup {
public:
    // In a scroll gap, the panel stands beside a scroll bar and is as thick as that.
    CZoomPanel(CView& supervisor, const PaneSetup& setup, bool inScrollGap = false);
    CZoomPanel(CView& supervisor, const UlaLayoutRecord& record);

    static CPoint GetNaturalSize(bool inScrollGap);
    static bool ReadInScrollGap(const UlaLayoutRecord& record);
    static void RegisterConstants(UlaLayoutRecord& record);
    static void PrepareLayout(CContext&, UlaLayoutRecord& record);

    // 1 is 100%.
    double GetZoom() const { return mZoom; }
    void SetZoom(double zoom);
    CString GetZoomText() const;
    bool IsUnderlined() const { return mIsUnderlined; }
    void SetUnderlined(bool underlined);

    CIconButton* GetDecButton() const;
    CIconButton* GetIncButton() const;

    CRect GetBounds() const { return GetImage(); }
    // Behind the buttons; the field; and the field's arrow.
    CRect GetBackImageRect() const;
    CRect GetTextRect() const;
    CRect GetDropDownRect() const;

    CPoint GetMinimumSize() const override { return GetNaturalSize(mInScrollGap); }
    ViewBackground GetBackgroundFill() const override;
    void DrawContent(const CDrawRequest& request) override;
    void OnPrimaryDown(const MouseEvent& event) override;
    void OnContextDown(const MouseEvent&) override {}

protected:
    CRegion GetStateRegion() const override { return GetDropDownRect(); }
    MenuAnchor ComputePopupPoint(const CRect&) const override { return {GetTextRect().TopLeft()}; }
    void UpdateHover(CPoint point) override { SetRollover(GetDropDownRect().Contains(point)); }

private:
    void AddButton(int32_t left, ViewBindings binding, CObjID id, const CString& icon, CPoint iconOffset);
    void DrawZoomText(CSystemPort& port) const;
    void InvalidateText();

    double mZoom = 1;
    CStateImageSet mBackImage{"ZoomBack.png"};
    bool mInScrollGap;
    bool mIsUnderlined = false;
};

} // namespace Orvalo
