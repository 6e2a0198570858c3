// A port that knows where it lies on the screen: screen = device + screen offset.
#pragma once

#include "graphics/ports/SystemPort.h"

namespace Orvalo {

// Adds screen coordinates to a port by shifting points and rectangles with the offset that a
// derived port supplies.
class CScreenPort : public CSystemPort {
public:
    CPoint GetScreenOffset() const override = 0;

    CRect GetGlobalBounds() const { return GetBounds().Offset(GetScreenOffset()); }
    // Added to a screen point, this gives the local one: origin 10,0 and offset 100,50 make
    // -90,-50, so screen 105,55 is local 15,5.
    CPoint GetGlobalToLocalOffset() const { return GetOrigin() - GetScreenOffset(); }

    [[nodiscard]] CPoint DeviceToScreenPoint(CPoint point) const { return point + GetScreenOffset(); }
    [[nodiscard]] CPoint ScreenToDevicePoint(CPoint point) const { return point - GetScreenOffset(); }
    [[nodiscard]] CRect ScreenToDeviceRect(const CRect& rect) const { return rect.Offset(-GetScreenOffset()); }
    [[nodiscard]] CPoint LocalToScreenPoint(CPoint point) const { return point - GetGlobalToLocalOffset(); }
};

// Both ends count, and a low above high admits nothing.
constexpr bool IsInClosedRange(uint32_t value, uint32_t low, uint32_t high)
{
    return low <= value && value <= high;
}

} // namespace Orvalo
