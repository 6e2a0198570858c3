// Something that the user named cannot be used: an option, a key, a value or a file. The text is one line.
#pragma once

#include <stdexcept>

namespace StandIn {

class BadInput : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

} // namespace StandIn
