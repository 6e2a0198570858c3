// Whether the filter can read every value of a lens profile: it refuses the whole file for a single number that is not
// one, so a profile that the user names is checked before the run.
#pragma once

#include <string_view>

namespace StandIn {

// Throws BadInput that names the property and quotes its value.
void CheckProfileValues(std::string_view document);

} // namespace StandIn
