// The two kinds of pattern that a pen or a fill can repeat.
#pragma once

#include "graphics/GdiHandles.h"

#include <array>

namespace Orvalo {

// Eight rows of eight pixels, read from the most significant bit. A set bit is drawn in the colour, a clear one in
// the back colour.
struct BitPattern {
    static constexpr int32_t kSide = 8;

    uint32_t upperRows;
    uint32_t lowerRows;

    friend constexpr bool operator==(BitPattern, BitPattern) = default;
};

constexpr BitPattern kSolidPattern{0xFFFFFFFF, 0xFFFFFFFF};
constexpr BitPattern kCheckerPattern{0xAA55AA55, 0xAA55AA55};

// The rows of the one-bit bitmap from which GDI makes a brush of the pattern.
std::array<uint16_t, BitPattern::kSide> PatternToBrushRows(BitPattern pattern);

// Null for null.
BitmapHandle CopyBitmapHandle(HBITMAP bitmap);

// A GDI bitmap with its size. Each copy owns a bitmap of its own.
class CBitmapPattern {
public:
    CBitmapPattern() = default;
    CBitmapPattern(BitmapHandle bitmap, CPoint size) : mBitmap(std::move(bitmap)), mSize(size) {}
    CBitmapPattern(const CBitmapPattern& other) : CBitmapPattern(CopyBitmapHandle(other.GetHandle()), other.mSize) {}
    CBitmapPattern(CBitmapPattern&&) = default;
    CBitmapPattern& operator=(const CBitmapPattern& other) { return *this = CBitmapPattern(other); }
    CBitmapPattern& operator=(CBitmapPattern&&) = default;

    HBITMAP GetHandle() const { return mBitmap.get(); }
    CPoint GetSize() const { return mSize; }

private:
    BitmapHandle mBitmap;
    CPoint mSize;
};

} // namespace Orvalo
