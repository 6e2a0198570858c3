// The service that hands out the skin: its colours, fills, pens, fonts and images, and four offscreen images to draw
// through. Catalogue.h lists the tools. Each is made on first request by a virtual factory, so that a derived skin
// can replace it, and then kept.
//
// A reference to a tool ends with the next theme change. Copy the tool to keep it; that is cheap.
#pragma once

#include "graphics/skin/RoleFonts.h"
#include "graphics/skin/StateImageSet.h"
#include "graphics/tools/Fill.h"
#include "graphics/tools/Pen.h"

namespace Orvalo {

class CImage;

class CDrawTools {
public:
    CDrawTools();
    CDrawTools(const CDrawTools&) = delete;
    CDrawTools& operator=(const CDrawTools&) = delete;
    virtual ~CDrawTools();

#define ORVALO_TOOL(Type, Get, Create, ...) const Type& Get();
#include "graphics/skin/Catalogue.h"
#undef ORVALO_TOOL

    // Each offscreen comes with its origin and clip on the rectangle, and with whatever pixels it held before.
    CImage& GetPixmapOffscreen(const CRect& rect); // For colour pixmaps and masks.
    CImage& GetGrayOffscreen(const CRect& rect);   // For grey pixmaps: 8 bits, on the inverted grey palette.
    CImage& GetViewOffscreen(const CRect& rect);   // For a view that draws itself through a buffer.
    CImage& GetCopyOffscreen(const CRect& rect);   // For buffered copies between ports.

protected:
#define ORVALO_TOOL(Type, Get, Create, ...) virtual Type Create();
#include "graphics/skin/Catalogue.h"
#undef ORVALO_TOOL

private:
    struct Cache;

    std::unique_ptr<Cache> mCache;
};

CDrawTools& GetDrawTools();

// Drops every tool, so that colours, fonts and images follow a change of theme.
void RecreateDrawTools();

} // namespace Orvalo
