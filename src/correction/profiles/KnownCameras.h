// What we know about particular cameras' sensors, for metadata that says too little about them.
#pragma once

#include <string_view>

namespace Project {

// Both texts must match exactly. 0 for a camera that is not listed.
float LookUpCropFactor(std::string_view make, std::string_view model);

// The ratio of two rounded focal lengths only approximates a crop factor. Where the maker is known to build just
// two formats in that range, this gives the nearer one.
float SnapToSensorFormat(std::string_view make, float ratio);

} // namespace Project
