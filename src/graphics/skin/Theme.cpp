#include "graphics/skin/Theme.h"

#include "graphics/ports/WindowPort.h"

namespace Orvalo {
namespace {

template <typename Function>
void LookUp(HMODULE library, const char* name, Function*& entry)
{
    entry = reinterpret_cast<Function*>(reinterpret_cast<void*>(::GetProcAddress(library, name)));
}

void CloseTheme(HTHEME theme)
{
    if (const auto close = GetUxThemeApi().CloseThemeData)
        close(theme);
}

} // namespace

UxThemeApi UxThemeApi::Load()
{
    UxThemeApi api;
    api.library.reset(::LoadLibraryExW(L"UxTheme.dll", nullptr, LOAD_LIBRARY_SEARCH_SYSTEM32));
    if (const HMODULE library = api.library.get()) {
        LookUp(library, "IsAppThemed", api.IsAppThemed);
        LookUp(library, "OpenThemeData", api.OpenThemeData);
        LookUp(library, "CloseThemeData", api.CloseThemeData);
        LookUp(library, "GetWindowTheme", api.GetWindowTheme);
        LookUp(library, "DrawThemeBackground", api.DrawThemeBackground);
        LookUp(library, "GetThemePartSize", api.GetThemePartSize);
        LookUp(library, "GetThemeBackgroundContentRect", api.GetThemeBackgroundContentRect);
        LookUp(library, "GetThemeBackgroundExtent", api.GetThemeBackgroundExtent);
        LookUp(library, "GetThemeColor", api.GetThemeColor);
    }
    return api;
}

const UxThemeApi& GetUxThemeApi()
{
    static const UxThemeApi api = UxThemeApi::Load();
    return api;
}

bool IsAppThemed()
{
    const auto isThemed = GetUxThemeApi().IsAppThemed;
    return isThemed && isThemed();
}

CThemeHandle::CThemeHandle(HWND window, const wchar_t* classList)
{
    Open(window, classList);
}

CThemeHandle::CThemeHandle(const CSystemPort& port, const wchar_t* classList)
{
    if (const auto* windowPort = dynamic_cast<const CWindowPort*>(&port))
        Open(windowPort->GetWindowHandle(), classList);
}

void CThemeHandle::Open(HWND window, const wchar_t* classList)
{
    const auto open = GetUxThemeApi().OpenThemeData;
    if (const HTHEME theme = open ? open(window, classList) : nullptr)
        mTheme.reset(theme, CloseTheme);
}

CColor CThemeHandle::GetColor(int part, int state, int property, CColor fallback) const
{
    const auto getColor = GetUxThemeApi().GetThemeColor;
    COLORREF color;
    if (!IsOpen() || !getColor || FAILED(getColor(mTheme.get(), part, state, property, &color)))
        return fallback;
    return CColor::FromColorRef(color);
}

void CThemeHandle::DrawBackground(HDC dc, int part, int state, const CRect& rect,
                                  const std::optional<CRect>& clip) const
{
    const auto draw = GetUxThemeApi().DrawThemeBackground;
    if (!IsOpen() || !draw)
        return;
    const RECT nativeRect = ToNative(rect);
    const RECT nativeClip = ToNative(clip.value_or(rect));
    draw(mTheme.get(), dc, part, state, &nativeRect, clip ? &nativeClip : nullptr);
}

} // namespace Orvalo
