/*
 * Turns an ink into the GDI objects and device context state that draw with it. Brushes and
 * geometric pens share one path, MakeFromInk, which fills in a LOGBRUSH and leaves the creation
 * call to its caller. A bit pattern's bitmap holds no colours, so SelectColors must be called on
 * the device context before a brush made from one is used.
 */
#include "graphics/tools/Ink.h"

#include "runtime/errors/SystemError.h"

namespace Orvalo {
namespace {

BitmapHandle MakeBrushBitmap(BitPattern pattern)
{
    // CreateBitmap takes rows aligned to 16 bits, so eight pixels still need a whole uint16_t.
    return BitmapHandle(::CreateBitmap(BitPattern::kSide, BitPattern::kSide, 1, 1, PatternToBrushRows(pattern).data()));
}

// GDI describes the ink of a brush and of a geometric pen alike, and keeps its own copy of the bitmap.
template <typename Make>
auto MakeFromInk(const Ink& ink, Make make)
{
    // Kept in a local so that the bitmap outlives both calls to make. If it cannot be created,
    // both handles are null and the ink turns solid.
    const BitmapHandle rows = ink.IsBitPatterned() ? MakeBrushBitmap(ink.pattern) : nullptr;
    const HBITMAP bitmap = rows ? rows.get() : ink.bitmap.GetHandle();
    const COLORREF color = ink.color.ToPaletteColorRef();

    auto object = bitmap ? make(LOGBRUSH{BS_PATTERN, color, reinterpret_cast<ULONG_PTR>(bitmap)}) : nullptr;
    // Solid inks come straight here, and refused patterns come for a second try. Only a failure of
    // this one throws.
    if (!object)
        object = make(LOGBRUSH{BS_SOLID, color, 0});
    CSystemError::ThrowIfNullHandle(object);
    return object;
}

} // namespace

int TransferModeToRop2(TransferMode mode)
{
    using enum TransferMode;
    switch (mode) {
    case kOr:
    case kNotClear:
        return R2_MERGEPEN;
    // The result is ~(pen ^ destination): a pen bit of 0 turns a 1 into 0 and a 0 into 1, while a
    // pen bit of 1 changes nothing.
    case kInvert:
        return R2_NOTXORPEN;
    case kClear:
    case kNotOr:
        return R2_MERGENOTPEN;
    case kNotCopy:
        return R2_NOTCOPYPEN;
    case kXor:
        return R2_XORPEN;
    default:
        return R2_COPYPEN;
    }
}

BrushHandle Ink::MakeBrush() const
{
    return BrushHandle(MakeFromInk(*this, [](const LOGBRUSH& brush) { return ::CreateBrushIndirect(&brush); }));
}

PenHandle Ink::MakeGeometricPen(int32_t width) const
{
    constexpr DWORD kStyle = PS_GEOMETRIC | PS_INSIDEFRAME | PS_ENDCAP_SQUARE | PS_JOIN_MITER;
    return PenHandle(MakeFromInk(*this, [width](const LOGBRUSH& brush) {
        // Clamped before the cast, since a width of -1 would otherwise become 4294967295.
        return ::ExtCreatePen(kStyle, static_cast<DWORD>(std::max(width, 1)), &brush, 0, nullptr);
    }));
}

void Ink::SelectColors(HDC dc) const
{
    ::SetTextColor(dc, color.ToPaletteColorRef());
    ::SetBkColor(dc, backColor.ToPaletteColorRef());
}

void Ink::SelectMode(HDC dc) const
{
    ::SetROP2(dc, TransferModeToRop2(mode));
    ::SetBkMode(dc, OPAQUE);
}

} // namespace Orvalo
