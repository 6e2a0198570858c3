// The classes of this layer that a layout text may name.
#pragma once

namespace Orvalo {

// Must have run before the first build.
void RegisterViewBuilders();

} // namespace Orvalo
