// The faces of controls that open something: a raised button with an arrow, and the glyph of a flyout menu.
#pragma once

#include "graphics/Graphic.h"
#include "graphics/skin/StateImageSet.h"
#include "layout/options/ControlOptions.h"

namespace Orvalo {

enum class ArrowDirection { kDown, kUp, kRight, kLeft };

class CPopupGraphic : public CGraphic {
public:
    CPopupGraphic(const CRect& rect, ArrowDirection direction, SkinState state = SkinState::kNormal)
        : mRect(rect), mDirection(direction), mState(state)
    {
    }

    void Draw(CSystemPort& port) const override;

private:
    void DrawFace(CSystemPort& port) const;
    CPoint GetArrowCenter() const;

    CRect mRect;
    ArrowDirection mDirection;
    SkinState mState;
};

constexpr CPoint GetFlyoutGraphicSize(ControlSize size)
{
    return size == kControlSize_Small ? CPoint{14, 7} : CPoint{18, 13};
}

class CFlyoutGraphic : public CGraphic {
public:
    CFlyoutGraphic(const CRect& rect, SkinState state, ControlSize size) : mRect(rect), mState(state), mSize(size) {}

    void Draw(CSystemPort& port) const override;

private:
    CRect mRect;
    SkinState mState;
    ControlSize mSize;
};

} // namespace Orvalo
