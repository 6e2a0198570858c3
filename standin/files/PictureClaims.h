// What a picture file claims of its size, read from its headers before a pixel is decoded. The decoders make room for
// every pixel that a file claims before they find out that its data runs short, and some of them then make up what is
// missing, so a claim is weighed here against the least that the file's coding could have spent on that many pixels.
// A claim that no file of its length could make good is refused as damage, having cost no more than the headers; so is
// a JPEG of far more scans than any writer makes, each of which would cost a pass over the picture.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace StandIn {

struct ClaimedSize {
    uint32_t width = 0;
    uint32_t height = 0;
};

// Each gives nothing when the headers cannot be read, which its decoder then reports, and throws BadInput when the
// claim is more than the file can hold. A PNG's rows are weighed by its decoder, before it makes room for them.
std::optional<ClaimedSize> CheckPngClaim(std::string_view bytes);
std::optional<ClaimedSize> CheckJpegClaim(std::string_view bytes);
std::optional<ClaimedSize> CheckTiffClaim(std::string_view bytes);

constexpr uint64_t DivideRoundingUp(uint64_t dividend, uint64_t divisor)
{
    return (dividend + divisor - 1) / divisor;
}

// The refusal of a claim that `fileBytes` cannot hold.
[[noreturn]] void RefuseClaim(const ClaimedSize& claim, uint64_t fileBytes);

} // namespace StandIn
