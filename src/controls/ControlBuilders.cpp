#include "controls/ControlBuilders.h"

#include "views/building/Builders.h"
#include "views/building/ViewBuilders.h"

namespace Orvalo {

void RegisterControlBuilders()
{
    RegisterViewBuilders();
}

} // namespace Orvalo
