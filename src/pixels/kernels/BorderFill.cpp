/*
 * Fills the part of a window outside an inner rectangle, with a constant for each plane or with
 * the nearest inner samples. The entry points choose a kernel by sample width, do nothing if there
 * is none, and shift the rectangle to the window's own origin. Samples of 32 bits are handled as
 * unsigned integers, since nothing here calculates with them.
 */
#include "pixels/kernels/BorderFill.h"

namespace Orvalo {
namespace {

// In these kernels the inner rectangle counts from the window's top-left.

template <typename Sample>
void FillMargins(std::span<Sample> row, const CRect& inner, Sample left, Sample right)
{
    std::fill(row.begin(), row.begin() + inner.left, left);
    std::fill(row.begin() + inner.right, row.end(), right);
}

template <typename Sample>
void FillWithConstant(const CPixAccess& window, const CRect& inner, PlaneValues values)
{
    for (int32_t plane = 0; plane < window.GetPlaneCount(); ++plane) {
        const Sample value = GetPlaneValue<Sample>(values, plane);
        for (int32_t y = 0; y < window.GetHeight(); ++y) {
            // Rows that cross the inner rectangle keep their middle; the others are filled from
            // end to end.
            if (y >= inner.top && y < inner.bottom)
                FillMargins(window.GetRow<Sample>(plane, y), inner, value, value);
            else
                std::ranges::fill(window.GetRow<Sample>(plane, y), value);
        }
    }
}

template <typename Sample>
void FillWithNearest(const CPixAccess& window, const CRect& inner)
{
    for (int32_t plane = 0; plane < window.GetPlaneCount(); ++plane) {
        const auto row = [&](int32_t y) { return window.GetRow<Sample>(plane, y); };
        // The sides must come first. The rows above and below are then copied whole from the first
        // and last inner rows, margins included, which puts the nearest corner sample into each
        // corner. An inner rectangle without width or height would make the last column or row
        // here fall outside it.
        for (int32_t y = inner.top; y < inner.bottom; ++y)
            FillMargins(row(y), inner, row(y).begin()[inner.left], row(y).begin()[inner.right - 1]);
        for (int32_t y = 0; y < inner.top; ++y)
            std::ranges::copy(row(inner.top), row(y).begin());
        for (int32_t y = inner.bottom; y < window.GetHeight(); ++y)
            std::ranges::copy(row(inner.bottom - 1), row(y).begin());
    }
}

// Each name fixes one specialisation, so that ChooseKernel is given plain functions to pick from.
constexpr auto FillBorderConstant8 = FillWithConstant<uint8_t>;
constexpr auto FillBorderConstant16 = FillWithConstant<uint16_t>;
constexpr auto FillBorderConstant32 = FillWithConstant<uint32_t>;
constexpr auto FillBorderReplicate8 = FillWithNearest<uint8_t>;
constexpr auto FillBorderReplicate16 = FillWithNearest<uint16_t>;
constexpr auto FillBorderReplicate32 = FillWithNearest<uint32_t>;

} // namespace

void FillBorderConstant(const CPixAccess& window, const CRect& inner, PlaneValues values)
{
    // The kernel gets offsets, not the descriptor's coordinates: a window starting at 100 with an
    // inner left of 110 passes 10.
    const int32_t bits = window.GetBitsPerSample();
    if (const auto fill = ChooseKernel(bits, FillBorderConstant8, FillBorderConstant16, FillBorderConstant32))
        fill(window, inner.Offset(-window.GetRect().TopLeft()), values);
}

void FillBorderReplicate(const CPixAccess& window, const CRect& inner)
{
    const int32_t bits = window.GetBitsPerSample();
    if (const auto fill = ChooseKernel(bits, FillBorderReplicate8, FillBorderReplicate16, FillBorderReplicate32))
        fill(window, inner.Offset(-window.GetRect().TopLeft()));
}

} // namespace Orvalo
