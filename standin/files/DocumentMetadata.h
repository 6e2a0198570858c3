// The document's XMP as an editor makes it on opening a camera's file: the file's own packet, and what the camera's
// EXIF says wherever that packet is silent.
#pragma once

#include "xmp/Node.h"

#include <string>

namespace StandIn {

// The packet as it is when the EXIF says nothing, and else the two as one packet. A packet that cannot be read
// names nothing, so the EXIF alone makes it then.
std::string FillFromExif(std::string packet, const Xmp::Node& exifProperties);

} // namespace StandIn
