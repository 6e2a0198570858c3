// An offscreen image: a port that GDI draws into and from, and a pixmap that the pixel kernels read and write.
#pragma once

#include "graphics/ports/DisplayPixmap.h"
#include "graphics/ports/ImagePort.h"

namespace Orvalo {

class CImage : public CImagePort {
public:
    CImage(PaletteMode paletteMode, int32_t depth, int32_t width, int32_t height)
        : CImagePort(paletteMode, depth), mOwnPixmap(depth, width, height)
    {
        mOwnPixmap.AttachToPort(this);
    }

    CDisplayPixmap& GetPixmap() { return mOwnPixmap; }
    const CDisplayPixmap& GetPixmap() const { return mOwnPixmap; }

private:
    CDisplayPixmap mOwnPixmap;
};

} // namespace Orvalo
