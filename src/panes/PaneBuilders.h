// The classes of this layer that a layout text may name.
#pragma once

namespace Orvalo {

// Registers the controls and views of the layers below, too. Must have run before the first build.
void RegisterPaneBuilders();

} // namespace Orvalo
