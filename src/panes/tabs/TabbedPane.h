// A page of a tabbed frame, with all that its tab shows. Its tip, which is its title unless it has been given another,
// belongs to the tab and not to the page.
#pragma once

#include "controls/menus/Menu.h"
#include "graphics/skin/StateImageSet.h"
#include "panes/tabs/SwitchPane.h"

namespace Orvalo {

class CTabbedPane : public CCasePane {
public:
    CTabbedPane(CView& supervisor, const PaneSetup& setup, const CString& title, const CStateImageSet& icon = {});
    CTabbedPane(CView& supervisor, const UlaLayoutRecord& record);

    const CStateImageSet& GetIcon() const { return mIcon; }
    void SetIcon(const CStateImageSet& icon) { mIcon = icon; }
    // What the strip's option button offers while this page is in front. The pane does not own it.
    CMenu* GetMenu() const { return mMenu; }
    void SetMenu(CMenu* menu) { mMenu = menu; }
    void ResetTipFromTitle();

    bool IsTabShown() const { return mTabShown; }
    // In the frame's coordinates, as of its last `LayoutTabs`.
    const CRect& GetTabRect() const { return mTabRect; }

    void UpdateTip(const InputEvent& event) override;
    CRect GetTipRect(const CTip&) const override { return SupervisorToLocalRect(mTabRect); }

private:
    friend class CTabbedFrame;

    ViewRef<CMenu> mMenu;
    CStateImageSet mIcon;
    CRect mTabRect;
    CRegion mTabRegion; // what a click may hit
    bool mTabShown = true;
};

} // namespace Orvalo
