// Four-character codes, as used for descriptor keys, chunk tags, window kinds and status codes.
#pragma once

#include <cstdint>

namespace Orvalo {

// The first character is the most significant byte.
constexpr uint32_t FourCC(const char (&text)[5])
{
    uint32_t code = 0;
    for (int i = 0; i < 4; ++i)
        code = code << 8 | static_cast<uint8_t>(text[i]);
    return code;
}

} // namespace Orvalo
