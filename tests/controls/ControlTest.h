// The fixture for windows whose layout texts name controls.
#pragma once

#include "controls/ControlBuilders.h"
#include "support/ui/UiTest.h"

namespace Testing {

class ControlTest : public UiTest {
protected:
    ControlTest() { Orvalo::RegisterControlBuilders(); }
};

} // namespace Testing
