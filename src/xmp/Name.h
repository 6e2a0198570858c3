// Namespaces, and the names of properties in them. Both only refer to their texts.
#pragma once

#include <string_view>

namespace Xmp {

struct Name;

struct Namespace {
    std::string_view uri;
    std::string_view prefix; // used in writing, unless another namespace has taken it

    // Programs publish one schema under their own hosts, so the URI's path alone identifies it.
    bool Matches(std::string_view otherUri) const;

    constexpr Name operator[](std::string_view localName) const;
};

struct Name {
    Namespace space;
    std::string_view local;
};

constexpr Name Namespace::operator[](std::string_view localName) const
{
    return {*this, localName};
}

inline constexpr Namespace kRdf{"http://www.w3.org/1999/02/22-rdf-syntax-ns#", "rdf"};
inline constexpr Namespace kTiff{"http://ns.corvane.example/tiff/1.0/", "tiff"};
inline constexpr Namespace kExif{"http://ns.corvane.example/exif/1.0/", "exif"};
inline constexpr Namespace kExifAux{"http://ns.corvane.example/exif/1.0/aux/", "aux"};

} // namespace Xmp
