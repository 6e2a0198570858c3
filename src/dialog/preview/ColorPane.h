// The swatch of the alignment grid's colour. A click opens the host's colour picker, and the colour chosen there
// becomes the grid's. In a grey image it shows, and picks, greys.
#pragma once

#include "pixels/ColorModel.h"
#include "runtime/Color.h"
#include "views/tree/Pane.h"

namespace Project {

class PColorPane final : public Orvalo::CPane {
public:
    PColorPane(Orvalo::CView& supervisor, const Orvalo::UlaLayoutRecord& record);

    static void PrepareLayout(Orvalo::CContext& context, Orvalo::UlaLayoutRecord& record);

    Orvalo::CColor GetColor() const { return mColor; }
    // Redraws when it changes.
    void SetColor(Orvalo::CColor color, bool now = false);
    // As the swatch shows the colour.
    Orvalo::CColor GetShownColor(Orvalo::CColor color) const;

    void DrawContent(const Orvalo::CDrawRequest& request) override;
    void OnPrimaryDown(const Orvalo::MouseEvent& event) override;

private:
    // Null when the user cancelled.
    std::optional<Orvalo::CColor> PickColor() const;
    bool IsGray() const { return mColorModel == Orvalo::ColorModel::kGray; }

    Orvalo::CColor mColor;
    Orvalo::ColorModel mColorModel;
    bool mIsPicking = false;
};

// The grey of the same lightness, opaque.
Orvalo::CColor GrayOf(Orvalo::CColor color);

} // namespace Project
