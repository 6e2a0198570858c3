// The fixture for windows whose layout texts name panes.
#pragma once

#include "panes/PaneBuilders.h"
#include "support/ui/UiTest.h"

namespace Testing {

class PaneTest : public UiTest {
protected:
    PaneTest() { Orvalo::RegisterPaneBuilders(); }
};

} // namespace Testing
