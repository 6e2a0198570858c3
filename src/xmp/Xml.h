// The XML beneath a packet, as a tree with its namespaces resolved. Private to the XMP layer.
#pragma once

#include "xmp/Name.h"

#include <string>
#include <vector>

namespace Xmp {

struct XmlName {
    std::string uri;
    std::string local;
    std::string prefix;

    bool Is(const Name& name) const { return local == name.local && name.space.Matches(uri); }
    Name AsName() const { return {{uri, prefix}, local}; }
};

struct XmlAttribute {
    XmlName name;
    std::string value;
};

struct XmlElement {
    XmlName name;
    std::vector<XmlAttribute> attributes;
    std::vector<XmlElement> children;
    std::string text;
};

// Returns the root element. Throws Error for malformed XML, for a DOCTYPE (whose entities could expand without
// bound), and for nesting so deep that walking the tree might overflow the stack.
XmlElement ParseXml(std::string_view text);

} // namespace Xmp
