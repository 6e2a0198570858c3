// The parts of picture files, found by hand, so that a test sees what a file holds without the code that it tests.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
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

// The payloads of the PNG's chunks with that name, up to its pixels.
inline std::vector<std::string> PngChunks(const std::string& png, std::string_view name)
{
    std::vector<std::string> payloads;
    for (size_t at = 8; at + 8 <= png.size() && png.substr(at + 4, 4) != "IDAT";) {
        const uint32_t length = static_cast<uint8_t>(png[at]) << 24 | static_cast<uint8_t>(png[at + 1]) << 16 |
                                static_cast<uint8_t>(png[at + 2]) << 8 | static_cast<uint8_t>(png[at + 3]);
        if (png.substr(at + 4, 4) == name)
            payloads.push_back(png.substr(at + 8, length));
        at += 12 + length;
    }
    return payloads;
}

} // namespace Testing
