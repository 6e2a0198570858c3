// An image to draw into, and ways to look at what was drawn. Colours are read back opaque, whatever the clip.
//
//     Canvas canvas(4, 2);
//     canvas.FillRectWith({1, 0, 3, 1}, CFill(kBlack));
//     EXPECT_EQ(canvas.Rows(), (Picture{".##.", "...."}));
#pragma once

#include "graphics/ports/Image.h"

#include <iosfwd>
#include <string>
#include <vector>

namespace Testing {

constexpr Orvalo::CColor kWhite{0xFFFFFFFF};
constexpr Orvalo::CColor kBlack{0xFF000000};
constexpr Orvalo::CColor kRed{0xFFFF0000};
constexpr Orvalo::CColor kGreen{0xFF00FF00};
constexpr Orvalo::CColor kBlue{0xFF0000FF};

// One character a pixel.
using Picture = std::vector<std::string>;
using Legend = std::vector<std::pair<char, Orvalo::CColor>>;

class Canvas : public Orvalo::CImage {
public:
    Canvas(int32_t width, int32_t height, Orvalo::CColor background = kWhite);
    // A copy of what another port, such as a window, shows in a rectangle. It keeps that port's coordinates.
    Canvas(const Orvalo::CSystemPort& port, const Orvalo::CRect& rect);

    // In local coordinates.
    Orvalo::CColor At(Orvalo::CPoint point) const;
    int32_t Count(Orvalo::CColor color) const;
    // The smallest rectangle around all that is not the background.
    Orvalo::CRect InkBounds() const;
    // The background is ".", black "#", red, green and blue "R", "G" and "B", and what the legend lacks "?".
    Picture Rows(Legend legend = {}) const;

private:
    Orvalo::CColor mBackground;
};

} // namespace Testing

namespace Orvalo {

void PrintTo(const CColor& color, std::ostream* out);

} // namespace Orvalo
