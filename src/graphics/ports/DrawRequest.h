// What a view is handed when it must draw: the port, and the area that is wanted.
#pragma once

#include "graphics/ports/SystemPort.h"

namespace Orvalo {

struct CDrawRequest {
    CDrawRequest(CSystemPort& into, const CRegion& area) : port(into), region(area) {}
    CDrawRequest(const CDrawRequest& other, const CRegion& area) : CDrawRequest(other.port, area) {}

    CRect GetBounds() const { return region.GetBounds(); }

    CSystemPort& port;
    CRegion region;
};

} // namespace Orvalo
