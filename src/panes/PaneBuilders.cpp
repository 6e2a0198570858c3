#include "panes/PaneBuilders.h"

#include "controls/ControlBuilders.h"
#include "views/building/Builders.h"

namespace Orvalo {

void RegisterPaneBuilders()
{
    RegisterControlBuilders();
}

} // namespace Orvalo
