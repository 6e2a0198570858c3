/*
 * Reads a device context's tools, colours and modes into the object and later puts them back.
 * Restore needs a Save before it, and since only handles are kept, the saved tools must still
 * exist then.
 */
#include "graphics/ports/DCState.h"

namespace Orvalo {

void CDCState::Save(HDC dc)
{
    mBrush = ::GetCurrentObject(dc, OBJ_BRUSH);
    mPen = ::GetCurrentObject(dc, OBJ_PEN);
    mFont = ::GetCurrentObject(dc, OBJ_FONT);
    mTextColor = ::GetTextColor(dc);
    mBackColor = ::GetBkColor(dc);
    mRop2 = ::GetROP2(dc);
    mBackgroundMode = ::GetBkMode(dc);
    ::GetBrushOrgEx(dc, &mBrushOrigin);
}

void CDCState::Restore(HDC dc) const
{
    ::SetBrushOrgEx(dc, mBrushOrigin.x, mBrushOrigin.y, nullptr);
    ::SelectObject(dc, mBrush);
    ::SelectObject(dc, mPen);
    ::SelectObject(dc, mFont);
    ::SetTextColor(dc, mTextColor);
    ::SetBkColor(dc, mBackColor);
    ::SetROP2(dc, mRop2);
    ::SetBkMode(dc, mBackgroundMode);
}

} // namespace Orvalo
