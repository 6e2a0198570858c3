/*
 * Builds the native pen and brush of a CPen once, at construction, and selects them for drawing.
 * The public constructors gather their arguments into an Ink and pass it to the private one, which
 * fills the shared Rep. SelectInto then sets the objects, the colours and the mode together.
 */
#include "graphics/tools/Pen.h"

#include "runtime/errors/SystemError.h"

namespace Orvalo {
namespace {

PenHandle MakePen(const Ink& ink, int32_t width)
{
    // A bit pattern reaches the stroke through the pen's brush.
    if (ink.IsBitPatterned())
        return Ink{.color = ink.color}.MakeGeometricPen(width);
    // Past this point the ink is solid and the width is 1, 0 or negative.
    if (!ink.IsSolid() || width > 1)
        return ink.MakeGeometricPen(width);

    // A width of -3 becomes 0, which CreatePen draws one pixel wide under any scaling.
    PenHandle thin(::CreatePen(PS_SOLID, std::max(width, 0), ink.color.ToPaletteColorRef()));
    CSystemError::ThrowIfNullHandle(thin.get());
    return thin;
}

} // namespace

CPen::CPen(CColor color, int32_t width, int32_t height, TransferMode mode)
    : CPen(Ink{.color = color, .mode = mode}, width, height)
{
}

CPen::CPen(BitPattern pattern, int32_t width, int32_t height, TransferMode mode)
    : CPen(Ink{.pattern = pattern, .mode = mode}, width, height)
{
}

CPen::CPen(const CBitmapPattern& bitmap, int32_t width, int32_t height, TransferMode mode)
    : CPen(Ink{.bitmap = bitmap, .mode = mode}, width, height)
{
}

CPen::CPen(Ink ink, int32_t width, int32_t height)
{
    PenHandle pen = MakePen(ink, width);
    BrushHandle brush = ink.MakeBrush();
    // Any negative height means a square pen: width 3 and height -1 give 3 by 3.
    const CPoint size{width, height < 0 ? width : height};
    // The ink is moved from here, so the pen and the brush have to be made first.
    mRep = std::make_shared<Rep>(std::move(ink), size, std::move(pen), std::move(brush));
}

// The objects selected before are not handed back, so a caller that needs them has to save the
// device context first.
void CPen::SelectInto(HDC dc) const
{
    ::SelectObject(dc, IsThin() ? ::GetStockObject(NULL_BRUSH) : GetBrush());
    ::SelectObject(dc, GetHandle());
    GetInk().SelectColors(dc);
    GetInk().SelectMode(dc);
}

} // namespace Orvalo
