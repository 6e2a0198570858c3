// A lens profile as an XMP document: one array, with a structure for each record. The same document serves profile
// files, settings, lens defaults, recorded actions and the online service. docs/formats.md describes it.
#pragma once

#include "correction/profiles/CameraProfile.h"
#include "xmp/Node.h"

namespace Project {

inline constexpr Xmp::Namespace kTavenirSchema{"http://ns.corvane.example/tavenir/1.0/", "tavenir"};
inline constexpr Xmp::Name kCameraProfiles = kTavenirSchema["CameraProfiles"];

// From and to one item of that array. Both throw Xmp::Error. A record that was read need not be valid.
TCameraProfile ReadCameraProfile(const Xmp::Node& item);
Xmp::Node WriteCameraProfile(const TCameraProfile& record);

} // namespace Project
