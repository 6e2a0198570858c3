/*
 * Paints the bar inside a sunken frame: DrawFrame draws the frame graphic and a one-pixel rim
 * along its interior, DrawBar the area that GetBarRect leaves within them.
 */
#include "controls/progress/SystemProgress.h"

#include "graphics/skin/DrawTools.h"
#include "graphics/skin/FrameGraphic.h"

namespace Orvalo {

void CSystemProgress::DrawBar(const CDrawRequest& request)
{
    DrawBarIn(request.port, GetBarRect(), GetDrawTools().GetFaceFill());
}

void CSystemProgress::DrawFrame(const CDrawRequest& request)
{
    const CFrameGraphic frame(GetImage(), kFrameIn3D);
    request.port.DrawGraphicObject(frame);
    request.port.FillFrame(frame.GetInteriorRect(), CInsets::All(1), GetDrawTools().GetFaceFill());
}

} // namespace Orvalo
