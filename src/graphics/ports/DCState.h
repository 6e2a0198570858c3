// The tools and modes of a device context, kept so that they can be put back after foreign code has drawn.
#pragma once

#include "runtime/Win32.h"

namespace Orvalo {

class CDCState {
public:
    void Save(HDC dc);
    void Restore(HDC dc) const;

private:
    HGDIOBJ mBrush = nullptr;
    HGDIOBJ mPen = nullptr;
    HGDIOBJ mFont = nullptr;
    COLORREF mTextColor = 0;
    COLORREF mBackColor = 0;
    POINT mBrushOrigin{};
    int mRop2 = R2_COPYPEN;
    int mBackgroundMode = OPAQUE;
};

} // namespace Orvalo
