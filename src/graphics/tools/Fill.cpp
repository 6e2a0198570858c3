#include "graphics/tools/Fill.h"

#include "graphics/tools/Pen.h"

namespace Orvalo {

CFill::CFill(CColor color, TransferMode mode) : CFill(Ink{.color = color, .mode = mode}) {}

CFill::CFill(BitPattern pattern, TransferMode mode) : CFill(Ink{.pattern = pattern, .mode = mode}) {}

CFill::CFill(const CBitmapPattern& bitmap, TransferMode mode) : CFill(Ink{.bitmap = bitmap, .mode = mode}) {}

CFill::CFill(Ink ink)
{
    BrushHandle brush = ink.MakeBrush();
    PenHandle edgePen = ink.MakeGeometricPen(1);
    mRep = std::make_shared<Rep>(std::move(ink), std::move(brush), std::move(edgePen));
}

void CFill::SetColor(CColor color)
{
    Ink ink = GetInk();
    ink.color = color;
    *this = CFill(std::move(ink));
}

void CFill::SelectInto(HDC dc) const
{
    SelectIntoWithColors(dc, mRep->edgePen.get(), GetInk());
}

void CFill::SelectWithPen(HDC dc, const CPen& pen) const
{
    const bool onlyPenNeedsColors = pen.GetInk().IsBitPatterned() && !GetInk().IsBitPatterned();
    SelectIntoWithColors(dc, pen.GetHandle(), onlyPenNeedsColors ? pen.GetInk() : GetInk());
}

void CFill::SelectIntoWithColors(HDC dc, HPEN pen, const Ink& colors) const
{
    ::SelectObject(dc, GetBrush());
    ::SelectObject(dc, pen);
    colors.SelectColors(dc);
    GetInk().SelectMode(dc);
}

} // namespace Orvalo
