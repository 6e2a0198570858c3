/*
 * Reads the size that a PNG states in its header, leaving its pixels alone, and words the refusal
 * of a size that a file's length cannot bear out.
 */
#include "standin/files/PictureClaims.h"

#include "standin/BadInput.h"

#include <string>

namespace StandIn {

std::optional<ClaimedSize> CheckPngClaim(std::string_view bytes)
{
    // The signature, then the header chunk's length and name, and then its width and height.
    constexpr size_t kSizeAt = 16;
    constexpr size_t kHeaderName = 12;
    if (bytes.size() < kSizeAt + 8 || bytes.substr(kHeaderName, 4) != "IHDR")
        return std::nullopt;
    // Most significant byte first, so 00 00 01 2C gives 1 * 256 + 44 = 300. The length check above
    // keeps both reads within the bytes.
    const auto numberAt = [&](size_t at) {
        uint32_t number = 0;
        for (size_t i = at; i < at + 4; ++i)
            number = number << 8 | static_cast<uint8_t>(bytes[i]);
        return number;
    };
    return ClaimedSize{numberAt(kSizeAt), numberAt(kSizeAt + 4)};
}

void RefuseClaim(const ClaimedSize& claim, uint64_t fileBytes)
{
    throw BadInput("is damaged: it claims " + std::to_string(claim.width) + " by " + std::to_string(claim.height) +
                   " pixels, more than " + std::to_string(fileBytes) + " bytes can hold");
}

} // namespace StandIn
