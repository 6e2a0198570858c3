// The classes of this layer that a layout text may name.
#pragma once

namespace Orvalo {

// Registers the views of the layer below, too. Must have run before the first build.
void RegisterControlBuilders();

} // namespace Orvalo
