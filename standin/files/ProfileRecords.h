// Whether the filter can take a profile's records as the measurements of one lens on one camera. It passes over a
// record without models that it can use, and refuses a file that has no other, or where one of the rest disagrees with
// the first in its order on what they were measured with: so a profile that the user names is checked before the run.
#pragma once

#include <string_view>

namespace StandIn {

// For a document whose values the filter can read. Throws BadInput that says, in the profile's own terms, what keeps
// its records from being used.
void CheckProfileRecords(std::string_view document);

} // namespace StandIn
