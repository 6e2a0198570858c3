// The words that the whole of Tavenir's plug-in interface is written in: codes, errors, handles and geometry.
//
// Everything in this folder is shared with the host byte for byte. Members named `reserved...` and `other...` are the
// host's own; a plug-in neither reads nor writes them.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace Tavenir {

// A four-character code. The first character is the most significant byte.
constexpr uint32_t Code(std::string_view text)
{
    uint32_t code = 0;
    for (const char character : text)
        code = code << 8 | static_cast<uint8_t>(character);
    return code;
}

// Who is calling: the editor itself, or one of the programs that load its plug-ins.
namespace Signature {
constexpr uint32_t kTavenir = Code("TVNM");
constexpr uint32_t kAdapter = Code("TVAd"); // stands between the plug-in and a host that its properties name
constexpr uint32_t kSylvaro = Code("SyVo");
constexpr uint32_t kMinora = Code("MNR8");
constexpr uint32_t kUnknown = Code("????");
} // namespace Signature

// What selectors and procedures answer.
using Error = int16_t;
constexpr Error kNoError = 0;
constexpr Error kFailed = 1; // the plug-in has already told the user whatever there was to tell
constexpr Error kBadParameter = -50;
constexpr Error kOutOfMemory = -108;
constexpr Error kUserCancelled = -128;
constexpr Error kStopped = 1000;

// What the functions of suites answer; 0 is success.
using Status = int32_t;

// A resizable block of the host's memory, whose bytes are reached by locking it.
using Handle = struct OpaqueHandle*;
// Stands for the plug-in in calls to the host.
using PluginRef = struct OpaquePlugin*;

template <typename Coordinate>
struct BasicPoint {
    Coordinate v, h;

    bool operator==(const BasicPoint&) const = default;
};

// The bottom and right edges are outside.
template <typename Coordinate>
struct BasicRect {
    Coordinate top, left, bottom, right;

    bool operator==(const BasicRect&) const = default;
};

using Point16 = BasicPoint<int16_t>;
using Point32 = BasicPoint<int32_t>;
using Rect16 = BasicRect<int16_t>;
using Rect32 = BasicRect<int32_t>;

static_assert(sizeof(Point16) == 4 && sizeof(Point32) == 8 && sizeof(Rect16) == 8 && sizeof(Rect32) == 16);
static_assert(sizeof(void*) == 8 && sizeof(wchar_t) == 2);

enum class ImageMode : int16_t {
    kBitmap,
    kGray,
    kIndexed,
    kRgb,
    kCmyk,
    kHsl,
    kHsb,
    kMultichannel,
    kDuotone,
    kLab,
    kGray16,
    kRgb16,
    kLab16,
    kCmyk16,
    kMultichannel16,
    kDuotone16,
};

// White, and full opacity, in a 16-bit sample.
constexpr uint16_t kMaxSample16 = 32768;

} // namespace Tavenir
