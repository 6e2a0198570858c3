// The parts of picture files, found by hand, so that a test sees what a file holds without the code that it tests.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace Testing {

// The payloads of the JPEG's segments with that marker, up to its first scan.
inline std::vector<std::string> JpegSegments(const std::string& jpeg, uint8_t marker)
{
    std::vector<std::string> payloads;
    for (size_t at = 2; at + 4 <= jpeg.size() && static_cast<uint8_t>(jpeg[at + 1]) != 0xDA;) {
        const size_t length = static_cast<uint8_t>(jpeg[at + 2]) << 8 | static_cast<uint8_t>(jpeg[at + 3]);
        if (static_cast<uint8_t>(jpeg[at + 1]) == marker)
            payloads.push_back(jpeg.substr(at + 4, length - 2));
        at += 2 + length;
    }
    return payloads;
}

} // namespace Testing
