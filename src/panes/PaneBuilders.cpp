#include "panes/PaneBuilders.h"

#include "controls/ControlBuilders.h"
#include "panes/hosting/MDIFrame.h"
#include "panes/hosting/MDIPane.h"
#include "panes/hosting/SystemPane.h"
#include "panes/lists/ListBox.h"
#include "panes/lists/ListSheet.h"
#include "panes/scrolling/CustomScrollbar.h"
#include "panes/scrolling/Scroller.h"
#include "panes/scrolling/Sheet.h"
#include "panes/sizebars/SizeBar.h"
#include "panes/tabs/SwitchPopup.h"
#include "panes/tabs/TabPanels.h"
#include "panes/tabs/TabbedFrame.h"
#include "panes/zooming/ZoomPane.h"
#include "views/building/Builders.h"

namespace Orvalo {

void RegisterPaneBuilders()
{
    RegisterControlBuilders();

    RegisterBuilder<CCasePane>("CCasePane");
    RegisterBuilder<CSwitchPane>("CSwitchPane");
    RegisterBuilder<CSwitchPopup>("CSwitchPopup");
    RegisterBuilder<CTabbedPane>("CTabbedPane");
    RegisterBuilder<CTabbedFrame>("CTabbedFrame");
    RegisterBuilder<CTabPane>("CTabPane");
    RegisterBuilder<CTabEnclosurePane>("CTabEnclosurePane");

    RegisterBuilder<CCellSheet>("CCellSheet");
    RegisterBuilder<CListBox>("CListBox");
    RegisterBuilder<CListSheet>("CListSheet");

    RegisterBuilder<CScrollPane>("CScrollPane");
    RegisterBuilder<CSheet>("CSheet");
    RegisterBuilder<CScroller>("CScroller");
    RegisterBuilder<CCustomScrollbar>("CCustomScrollbar");
    RegisterBuilder<CScalePane>("CScalePane");
    RegisterBuilder<CZoomPane>("CZoomPane");

    RegisterBuilder<CSizeBar>("CSizeBar");
    RegisterBuilder<CVerticalSizeBar>("CVerticalSizeBar");
    RegisterBuilder<CHorizontalSizeBar>("CHorizontalSizeBar");

    RegisterBuilder<CSystemPane>("CSystemPane");
    RegisterBuilder<CMDIPane>("CMDIPane");
    RegisterBuilder<CMDIFrame>("CMDIFrame");
}

} // namespace Orvalo
