// A switch pane with a strip of tabs across its top, one for each of its tabbed panes. A press on a tab switches the
// page, which is reported as a plain `CValueMessage`; the receiver asks the frame for the current case. While the
// current page has a menu, a button at the right end of the strip opens it.
//
// The bodies are in TabbedFrame.cpp (the tabs, their layout and drawing) and TabbedFrameMouse.cpp.
#pragma once

#include "controls/buttons/CustomButton.h"
#include "layout/options/PaneOptions.h"
#include "panes/tabs/TabLook.h"
#include "panes/tabs/TabbedPane.h"

namespace Orvalo {

class CTabbedFrame : public CSwitchPane {
public:
    CTabbedFrame(CView& supervisor, const PaneSetup& setup, TabStyle style, const TabFonts& fonts, CObjID caseId = {});
    CTabbedFrame(CView& supervisor, const UlaLayoutRecord& record);

    static void PrepareLayout(CContext& context, UlaLayoutRecord& record);

    // A tab's index is that of its case. A case that is no tabbed pane is passed over, as a hidden tab is.

    uint32_t CountTabs() const { return CountCases(); }
    uint32_t CountShownTabs() const { return static_cast<uint32_t>(ListShownTabs().size()); }
    CTabbedPane* GetTabAt(uint32_t index) const { return dynamic_cast<CTabbedPane*>(GetCaseAt(index)); }
    CTabbedPane* GetCurrentTab() const { return dynamic_cast<CTabbedPane*>(GetCurrentCase()); }
    uint32_t GetCurrentTabIndex() const { return GetCurrentIndex(); }

    // These report a change, just as a click does. A null tab, though, hides every page in silence.
    void SelectTabById(CObjID id);
    void SelectTabAt(uint32_t index) { SelectTabById(GetCaseIdAt(index)); }
    void SelectTab(const CTabbedPane* tab);

    // Hiding the current tab selects the nearest one to its left, or else to its right.
    void ShowTabById(CObjID id, bool shown) { ShowTab(dynamic_cast<CTabbedPane*>(FindCase(id)), shown); }
    void ShowTabAt(uint32_t index, bool shown) { ShowTab(GetTabAt(index), shown); }
    void ShowTab(CTabbedPane* tab, bool shown);

    // Geometry

    CRect GetFrameInterior() const { return GetImage().Inset(kOutlineWidth); }
    CRect GetStripRect() const;
    CRect GetOptionButtonRect() const;
    CRect GetContentArea(InteriorKind) const override;

    // The tabs are laid out when next needed. A new size does this by itself; a new title or a new case does not.
    void InvalidateTabLayout() { mLaidOutInterior.reset(); }
    void LayoutTabs();
    CTabbedPane* FindTabAt(CPoint point);

    ViewBackground GetBackgroundFill() const override;
    void DrawContent(const CDrawRequest& request) override;

    // The mouse

    // How the option button looks: pressed, or with the mouse over it.
    ButtonFlags GetStripState() const { return mStripState; }

    void OnMouseEnter(const InputEvent& event) override;
    void OnMouseMoved(const InputEvent& event) override { OnMouseEnter(event); }
    void OnMouseHover(const InputEvent& event) override { OnMouseEnter(event); }
    void OnMouseExit() override;
    void UpdateTip(const InputEvent& event) override;
    void OnPrimaryDown(const MouseEvent& event) override;

protected:
    virtual void DrawTabStrip(CSystemPort& port) const;
    virtual void DrawPage(const CDrawRequest& request) const;

    virtual void HandleStripClick(const MouseEvent& event);
    virtual void TrackTab(const MouseEvent& event, CTabbedPane& tab);
    virtual void PopUpTabMenu(const MouseEvent& event, CMenu& menu);

    void OnActivated() override;
    void OnDeactivated() override;

private:
    static constexpr int32_t kOutlineWidth = 1;

    std::vector<CTabbedPane*> ListShownTabs() const;
    // The front tab, then those to its left and those to its right, each from the nearest on.
    std::vector<CTabbedPane*> ListTabsOutwards() const;
    std::vector<CTabbedPane*> ListTabsBackToFront() const;
    // The current tab, unless it is hidden.
    CTabbedPane* GetFrontTab() const;
    CMenu* GetOptionMenu() const;
    TabStrip DescribeStrip() const;

    CTabbedPane* HitTestTabs(CPoint point);
    void SetPressedTab(CTabbedPane* tab);
    void SetHotTab(CTabbedPane* tab);
    void UpdateHotTab(CPoint point) { SetHotTab(FindTabAt(point)); }
    void SetStripState(ButtonFlags state);
    void UpdateOptionButtonHover(CPoint point);

    std::unique_ptr<const CTabLook> mLook;
    std::optional<CRect> mLaidOutInterior;
    ViewRef<CTabbedPane> mPressedTab;
    ViewRef<CTabbedPane> mHotTab;
    ButtonFlags mStripState;
};

} // namespace Orvalo
