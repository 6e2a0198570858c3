// An XMP document as text: RDF in UTF-8 XML.
#pragma once

#include "xmp/Node.h"

namespace Xmp {

// Reads the first rdf:RDF element, whatever wraps it, and merges its descriptions into one structure. Properties may
// be attributes or elements; their qualifiers are dropped. An empty text is an empty document. Throws Error.
Node Parse(std::string_view packet);

// Writes a bare rdf:RDF element. Throws Error for a text that XML cannot hold.
std::string Serialize(const Node& document);

} // namespace Xmp
