// Spells out the bytes that a binary record is expected to have.
#pragma once

#include <string>

namespace Testing {

// Each value as it lies in memory, without padding.
std::string Packed(auto... values)
{
    std::string bytes;
    (bytes.append(reinterpret_cast<const char*>(&values), sizeof values), ...);
    return bytes;
}

} // namespace Testing
