// The strokes that button faces are made of. Those that draw a ring, one pixel wide, answer the rectangle inside it.
#pragma once

#include "graphics/ports/SystemPort.h"
#include "graphics/skin/Theme.h"

namespace Orvalo {

CRect DrawRing(CSystemPort& port, const CRect& rect, const CFill& fill);
// The upper fill is for the left and top sides.
CRect DrawEdge(CSystemPort& port, const CRect& rect, const CFill& upper, const CFill& lower,
               FrameCorners corners = FrameCorners::kTopLeft);

// A tool-bar button in one of the theme's TS_ states. False, and nothing is drawn, when the theme is not open.
bool DrawThemedToolFace(CSystemPort& port, const CRect& rect, const CThemeHandle& theme, int themeState);
// The same without a theme.
void DrawFlatToolFace(CSystemPort& port, const CRect& rect);
void DrawRaisedToolFace(CSystemPort& port, const CRect& rect);
void DrawSunkenToolFace(CSystemPort& port, const CRect& rect, bool hot);

} // namespace Orvalo
