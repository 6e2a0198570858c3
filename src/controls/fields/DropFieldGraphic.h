// An empty field with a drop button at its right end, for the controls that look like a combo box without being one.
#pragma once

#include "graphics/Graphic.h"
#include "graphics/skin/StateImageSet.h"

namespace Orvalo {

class CDropFieldGraphic : public CGraphic {
public:
    static constexpr int32_t kButtonWidth = 17;

    // The state is the button's; in an inactive or a disabled one the field looks disabled too.
    CDropFieldGraphic(const CRect& rect, SkinState state) : mRect(rect), mState(state) {}

    // A theme may leave the corners unpainted.
    void Draw(CSystemPort& port) const override;

private:
    bool LooksEnabled() const;
    // False when the port has no theme.
    bool DrawThemed(CSystemPort& port) const;
    void DrawClassic(CSystemPort& port) const;

    CRect mRect;
    SkinState mState;
};

} // namespace Orvalo
