// What areas are painted with. The copies of a fill share their GDI objects until one of them changes.
#pragma once

#include "graphics/tools/Ink.h"

namespace Orvalo {

class CPen;

class CFill {
public:
    CFill() : CFill(kBlackInk) {}
    explicit CFill(CColor color, TransferMode mode = TransferMode::kCopy);
    explicit CFill(BitPattern pattern, TransferMode mode = TransferMode::kCopy);
    explicit CFill(const CBitmapPattern& bitmap, TransferMode mode = TransferMode::kCopy);

    const Ink& GetInk() const { return mRep->ink; }
    CColor GetColor() const { return GetInk().color; }
    void SetColor(CColor color);

    HBRUSH GetBrush() const { return mRep->brush.get(); }
    // Also selects a pen in the fill's own ink, since GDI outlines every shape that it fills.
    void SelectInto(HDC dc) const;
    // The transfer mode is the fill's, for the outline too.
    void SelectWithPen(HDC dc, const CPen& pen) const;

private:
    struct Rep {
        Ink ink;
        BrushHandle brush;
        PenHandle edgePen;
    };

    explicit CFill(Ink ink);
    void SelectIntoWithColors(HDC dc, HPEN pen, const Ink& colors) const;

    std::shared_ptr<const Rep> mRep;
};

} // namespace Orvalo
