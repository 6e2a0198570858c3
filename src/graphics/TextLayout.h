// The words in which a port is told how to place, colour and shorten a text.
#pragma once

#include "runtime/Flags.h"

#include <cstdint>

namespace Orvalo {

// Serves both directions. A port takes kAlign_Default and kAlign_Full for left or top.
enum TextAlign : int32_t {
    kAlign_Default = 0,
    kAlign_Left = 1,
    kAlign_Top = 1,
    kAlign_Center = 2,
    kAlign_Right = 3,
    kAlign_Bottom = 3,
    kAlign_Full = 4,
};

// Where the ellipsis goes in a text that is too wide.
enum TextTrim : int32_t { kTrim_None, kTrim_Start, kTrim_Middle, kTrim_End };

// The height in a line of text that is put on a given point. A line is its character cell with the font's leading.
enum class TextAnchor { kLineTop, kCellTop, kCellMiddle, kBaseline, kCellBottom, kLineBottom };

// Of the three colours the first that is asked for holds; with none, the text has the font's colour.
enum class TextOption : uint32_t {
    kDisabled = 2,
    kFillColor = 8,
    kPenColor = 16,
    kWrap = 4,          // When measuring a size.
    kMnemonics = 32,    // "&" underlines the next character, and "&&" shows as "&".
    kHideMnemonics = 64 // With kMnemonics: leaves the underline out.
};
ORVALO_FLAGS(TextOption)
using TextOptions = Flags<TextOption>;

struct FontMetrics {
    int32_t ascent = 0;
    int32_t descent = 0;
    int32_t leading = 0;
    int32_t widestCharacter = 0;
    int32_t averageCharacter = 0;

    constexpr int32_t CellHeight() const { return ascent + descent; }
    constexpr int32_t LineHeight() const { return CellHeight() + leading; }
};

} // namespace Orvalo
