// What a run without the dialog tells its user, one line each: the camera and shot that it handed the filter, and
// the profile that the filter's returned settings hold.
#pragma once

#include "standin/Descriptor.h"

#include <optional>
#include <string>

namespace StandIn {

// "camera: Corvane C1, lens: 24-50mm f/4, 24 mm, f/4", with what the packet names ("camera: unknown, 24 mm" where it
// names no camera), or "no camera metadata".
std::string DescribeCamera(std::string_view packet);

// "profile: Corvane C1, 24-50mm f/4 (corvane-24-50.qvp)", or "no profile applied".
std::string DescribeProfile(const std::optional<Descriptor>& settings);

} // namespace StandIn
