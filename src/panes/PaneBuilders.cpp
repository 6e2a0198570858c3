#include "panes/PaneBuilders.h"

#include "controls/ControlBuilders.h"
#include "panes/scrolling/CustomScrollbar.h"
#include "panes/scrolling/Scroller.h"
#include "panes/scrolling/Sheet.h"
#include "panes/zooming/ZoomPane.h"
#include "views/building/Builders.h"

namespace Orvalo {

void RegisterPaneBuilders()
{
    RegisterControlBuilders();

    RegisterBuilder<CScrollPane>("CScrollPane");
    RegisterBuilder<CSheet>("CSheet");
    RegisterBuilder<CScroller>("CScroller");
    RegisterBuilder<CCustomScrollbar>("CCustomScrollbar");
    RegisterBuilder<CScalePane>("CScalePane");
    RegisterBuilder<CZoomPane>("CZoomPane");
}

} // namespace Orvalo
