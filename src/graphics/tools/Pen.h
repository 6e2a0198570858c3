// What lines and outlines are drawn with. A pen never changes, and its copies share their GDI objects.
#pragma once

#include "graphics/tools/Ink.h"

namespace Orvalo {

class CPen {
public:
    static constexpr int32_t kSameAsWidth = -1;

    CPen() : CPen(kBlackInk) {}
    explicit CPen(CColor color, int32_t width = 1, int32_t height = kSameAsWidth,
                  TransferMode mode = TransferMode::kCopy);
    explicit CPen(BitPattern pattern, int32_t width = 1, int32_t height = kSameAsWidth,
                  TransferMode mode = TransferMode::kCopy);
    explicit CPen(const CBitmapPattern& bitmap, int32_t width = 1, int32_t height = kSameAsWidth,
                  TransferMode mode = TransferMode::kCopy);

    const Ink& GetInk() const { return mRep->ink; }
    CColor GetColor() const { return GetInk().color; }
    CPoint GetSize() const { return mRep->size; }
    // A solid pen of one pixel. Any other is a geometric pen, with square ends and mitred corners.
    bool IsThin() const { return GetInk().IsSolid() && GetSize().x <= 1; }

    HPEN GetHandle() const { return mRep->pen.get(); }
    HBRUSH GetBrush() const { return mRep->brush.get(); }
    void SelectInto(HDC dc) const;

private:
    struct Rep {
        Ink ink;
        CPoint size;
        PenHandle pen;
        BrushHandle brush;
    };

    CPen(Ink ink, int32_t width, int32_t height);

    std::shared_ptr<const Rep> mRep;
};

} // namespace Orvalo
