/*
 * Drawing lands in a 32-bit image, which the readers then walk pixel by pixel through At(). At()
 * forces full alpha on what it reads, and the background is stored the same way, so that
 * InkBounds() and Rows() can compare the two directly.
 */
#include "support/Canvas.h"

#include <iomanip>
#include <ostream>

using namespace Orvalo;

namespace Testing {
namespace {

// Goes row by row from the top, left to right, without the right and bottom edges; Rows() relies
// on this order.
template <typename Visit>
void ForEachPoint(const CRect& rect, Visit visit)
{
    for (int32_t y = rect.top; y < rect.bottom; ++y) {
        for (int32_t x = rect.left; x < rect.right; ++x)
            visit(CPoint{x, y});
    }
}

CColor Opaque(uint32_t word)
{
    // For example, 0x00FF0000 becomes 0xFFFF0000, which equals kRed.
    return CColor(word | kBlack.argb);
}

} // namespace

Canvas::Canvas(int32_t width, int32_t height, CColor background)
    : CImage(PaletteMode::kNone, 32, width, height), mBackground(Opaque(background.argb))
{
    EraseRectWith(GetLocalBounds(), CFill(background));
}

Canvas::Canvas(const CSystemPort& port, const CRect& rect) : Canvas(rect.Width(), rect.Height())
{
    // The origin must move first, so that the same rectangle names the same points in both ports.
    SetOrigin(rect.TopLeft());
    CopyBits(port, rect, rect);
}

CColor Canvas::At(CPoint point) const
{
    const CPixAccess pixel = GetPixmap().GetAccessInRect(CRect::At(point, {1, 1}));
    if (pixel.IsEmpty())
        throw std::out_of_range("the point lies outside the canvas");
    return Opaque(*pixel.GetPlane<uint32_t>(0));
}

int32_t Canvas::Count(CColor color) const
{
    int32_t count = 0;
    ForEachPoint(GetLocalBounds(), [&](CPoint point) { count += At(point) == Opaque(color.argb); });
    return count;
}

CRect Canvas::InkBounds() const
{
    CRect bounds;
    ForEachPoint(GetLocalBounds(), [&](CPoint point) {
        if (At(point) != mBackground)
            bounds = bounds.Union(CRect::At(point, {1, 1}));
    });
    return bounds;
}

Picture Canvas::Rows(Legend legend) const
{
    // The standard entries go last: the search takes the first match, so a caller's letter for
    // black wins over "#".
    legend.insert(legend.end(), {{'.', mBackground}, {'#', kBlack}, {'R', kRed}, {'G', kGreen}, {'B', kBlue}});
    Picture rows;
    ForEachPoint(GetLocalBounds(), [&](CPoint point) {
        if (point.x == GetLocalBounds().left)
            rows.emplace_back();
        const auto entry = std::ranges::find(legend, At(point), &Legend::value_type::second);
        rows.back() += entry != legend.end() ? entry->first : '?';
    });
    return rows;
}

} // namespace Testing

void Orvalo::PrintTo(const CColor& color, std::ostream* out)
{
    *out << '#' << std::hex << std::setfill('0') << std::setw(8) << color.argb << std::dec;
}
