// The port over a native window's client area. The window supplies its handle and its device context.
#pragma once

#include "graphics/ports/ScreenPort.h"

namespace Orvalo {

class CWindowPort : public CScreenPort {
public:
    virtual HWND GetWindowHandle() const = 0;

    CRect GetBounds() const override;
    CRect GetLocalBounds() const override { return GetBounds().Offset(GetOrigin()); }
    CPoint GetScreenOffset() const override;

    // The part of the client area that the window's shape leaves, in device coordinates.
    CRegion GetWindowRegion() const;
};

} // namespace Orvalo
