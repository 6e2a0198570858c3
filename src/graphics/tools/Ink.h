// What pens and fills have in common: the colour or pattern they lay down, and how it meets what is already there.
#pragma once

#include "graphics/tools/Pattern.h"
#include "runtime/Color.h"

namespace Orvalo {

// GDI ignores alpha.
constexpr CColor kBlackInk{0x00000000};
constexpr CColor kWhiteInk{0x00FFFFFF};

enum class TransferMode : uint32_t {
    kCopy,
    kOr,
    kInvert, // Black inverts the destination, and white leaves it.
    kClear,
    kNotCopy,
    kNotOr,
    kXor,
    kNotClear,
};

int TransferModeToRop2(TransferMode mode);

struct Ink {
    CColor color = kBlackInk;
    CColor backColor = kWhiteInk;
    BitPattern pattern = kSolidPattern;
    CBitmapPattern bitmap = {}; // Takes precedence over the bit pattern.
    TransferMode mode = TransferMode::kCopy;

    bool IsSolid() const { return !bitmap.GetHandle() && pattern == kSolidPattern; }
    bool IsBitPatterned() const { return !bitmap.GetHandle() && pattern != kSolidPattern; }

    // These fall back on the plain colour when GDI refuses the pattern.
    BrushHandle MakeBrush() const;
    PenHandle MakeGeometricPen(int32_t width) const;

    // A bit pattern takes its two colours from the device context.
    void SelectColors(HDC dc) const;
    void SelectMode(HDC dc) const;
};

} // namespace Orvalo
