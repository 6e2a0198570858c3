// What the XMP layer throws: a text that is no XMP, or a property of another form than was asked for.
#pragma once

#include <stdexcept>

namespace Xmp {

class Error : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

} // namespace Xmp
