// The system's visual themes. Their library is looked up at run time, and where it is missing or themes are off,
// nothing opens and nothing is drawn, so callers fall back on their own drawing.
#pragma once

#include "runtime/Color.h"
#include "runtime/Geometry.h"
#include "runtime/UniqueHandle.h"
#include "runtime/Win32.h"

#include <optional>

namespace Orvalo {

class CSystemPort;

// Any entry may be null.
struct UxThemeApi {
    static UxThemeApi Load();

    UniqueHandle<HMODULE, ::FreeLibrary> library;
    decltype(&::IsAppThemed) IsAppThemed = nullptr;
    decltype(&::OpenThemeData) OpenThemeData = nullptr;
    decltype(&::CloseThemeData) CloseThemeData = nullptr;
    decltype(&::GetWindowTheme) GetWindowTheme = nullptr;
    decltype(&::DrawThemeBackground) DrawThemeBackground = nullptr;
    decltype(&::GetThemePartSize) GetThemePartSize = nullptr;
    decltype(&::GetThemeBackgroundContentRect) GetThemeBackgroundContentRect = nullptr;
    decltype(&::GetThemeBackgroundExtent) GetThemeBackgroundExtent = nullptr;
    decltype(&::GetThemeColor) GetThemeColor = nullptr;
};

const UxThemeApi& GetUxThemeApi();

// Windows has a function of this name too: outside the namespace, write Orvalo::IsAppThemed.
bool IsAppThemed();

// One opened theme, which copies share.
class CThemeHandle {
public:
    // The class list is such as L"BUTTON" or L"TOOLBAR".
    CThemeHandle(HWND window, const wchar_t* classList);
    // Opens the theme of the port's window, and none for any other kind of port.
    CThemeHandle(const CSystemPort& port, const wchar_t* classList);

    bool IsOpen() const { return mTheme != nullptr; }
    // Themes need not define every colour, so give a fallback where black would not do.
    CColor GetColor(int part, int state, int property, CColor fallback = CColor(0xFF000000)) const;
    void DrawBackground(HDC dc, int part, int state, const CRect& rect, const std::optional<CRect>& clip = {}) const;

private:
    void Open(HWND window, const wchar_t* classList);

    std::shared_ptr<std::remove_pointer_t<HTHEME>> mTheme;
};

} // namespace Orvalo
