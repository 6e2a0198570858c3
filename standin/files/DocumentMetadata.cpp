/*
 * Merges a camera's EXIF properties into an XMP packet, whose own values win.
 */
#include "standin/files/DocumentMetadata.h"

#include "xmp/Packet.h"

namespace StandIn {
namespace {

Xmp::Node ParseOrNothing(std::string_view packet)
{
    try {
        return Xmp::Parse(packet);
    } catch (const Xmp::Error&) {
        // A packet that fails to parse thus gives way to the EXIF properties alone.
        return Xmp::Node();
    }
}

} // namespace

std::string FillFromExif(std::string packet, const Xmp::Node& exifProperties)
{
    // With nothing to add, the packet goes back unparsed, byte for byte.
    if (exifProperties.Fields().empty())
        return packet;
    Xmp::Node document = ParseOrNothing(packet);
    for (const Xmp::Field& field : exifProperties.Fields()) {
        const Xmp::Name name = {{field.uri, field.prefix}, field.name};
        if (!document.Find(name))
            document.Set(name, field.value);
    }
    return Xmp::Serialize(document);
}

} // namespace StandIn
