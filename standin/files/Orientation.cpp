#include "standin/files/Orientation.h"

#include <cstring>

namespace StandIn {
namespace {

// Where the upright picture's pixel (u, v) is stored: at (v, u) when the sides are swapped, then counted from the
// right or from the bottom when mirrored.
struct Placement {
    bool swapsSides;
    bool fromRight;
    bool fromBottom;
};

constexpr Placement kPlacements[] = {
    {false, false, false}, // 1: upright
    {false, true, false},  // 2: mirrored
    {false, true, true},   // 3: upside down
    {false, false, true},  // 4: upside down and mirrored
    {true, false, false},  // 5: mirrored along the diagonal
    {true, false, true},   // 6: to be turned a quarter clockwise
    {true, true, true},    // 7: mirrored along the other diagonal
    {true, true, false},   // 8: to be turned a quarter anticlockwise
};

bool IsTurning(int orientation)
{
    return orientation > 1 && orientation <= static_cast<int>(std::size(kPlacements));
}

} // namespace

Picture TurnUpright(const Picture& stored, int orientation)
{
    if (!IsTurning(orientation))
        return stored;
    const Placement& placement = kPlacements[orientation - 1];
    const int32_t width = placement.swapsSides ? stored.Height() : stored.Width();
    const int32_t height = placement.swapsSides ? stored.Width() : stored.Height();
    Picture upright(width, height, stored.Format());
    const size_t pixelBytes = stored.Format().PixelBytes();
    for (int32_t v = 0; v < height; ++v) {
        for (int32_t u = 0; u < width; ++u) {
            const int32_t across = placement.swapsSides ? v : u;
            const int32_t down = placement.swapsSides ? u : v;
            const int32_t x = placement.fromRight ? stored.Width() - 1 - across : across;
            const int32_t y = placement.fromBottom ? stored.Height() - 1 - down : down;
            std::memcpy(upright.Pixel(u, v), stored.Pixel(x, y), pixelBytes);
        }
    }
    return upright;
}

bool SwapsSides(int orientation)
{
    return IsTurning(orientation) && kPlacements[orientation - 1].swapsSides;
}

} // namespace StandIn
