// The frames of panes, groups and wells, and the dividers between them. A kind of frame says how much of a rectangle
// it takes on each side, and how that is painted. A number that names no kind takes and paints nothing.
#pragma once

#include "graphics/Graphic.h"
#include "runtime/Geometry.h"

namespace Orvalo {

enum FrameKind : int32_t {
    kFrameEmpty,
    kFramePrimaryGroup,
    kFrameSecondaryGroup,
    kFrameSolidDark,
    kFrameSolidGray,
    kFrameSolidLight,
    kFrameActiveBorder,
    kFrameDimBorder,
    kFrameOut3D,
    kFrameIn3D,
    kFrameScrollerWell,
    kFrameEtched,
    kFrameTargetRing,
    kFramePlacard,

    kDividerLeft = 50,
    kDividerTop,
    kDividerRight,
    kDividerBottom,
    kDividerLeftRight,
    kDividerTopBottom,
};

CInsets GetFrameInsets(FrameKind kind);
[[nodiscard]] CRect OutsetRectByFrame(const CRect& interior, FrameKind kind);
// Whether the kind is drawn as the theme's group box in a window. That has round corners, and needs a background.
bool IsThemedFrameKind(FrameKind kind);
void DrawFrameKind(CSystemPort& port, const CRect& rect, FrameKind kind);

class CFrameGraphic : public CGraphic {
public:
    explicit CFrameGraphic(FrameKind kind) : CFrameGraphic({}, kind) {}
    CFrameGraphic(const CRect& rect, FrameKind kind) : mRect(rect), mKind(kind) {}

    void Draw(CSystemPort& port) const override { DrawFrameKind(port, mRect, mKind); }
    bool IsThemed() const { return IsThemedFrameKind(mKind); }
    CRect GetInteriorRect() const { return mRect.Inset(GetFrameInsets(mKind)); }

private:
    CRect mRect;
    FrameKind mKind;
};

} // namespace Orvalo
