// The host's windows, and the names by which ours are told from them.
#include "host/adapter/TavenirPlugin.h"

using namespace Tavenir;

namespace Orvalo {
namespace {

constexpr wchar_t kPaletteClass[] = L"TVFLOATC";
constexpr wchar_t kBarClass[] = L"TAVENBARWCLASS";

bool IsOfClass(HWND window, const wchar_t* className)
{
    wchar_t name[256] = {};
    ::GetClassNameW(window, name, std::size(name));
    return ::lstrcmpiW(name, className) == 0;
}

bool IsOfAnotherProcess(HWND window)
{
    DWORD process = 0;
    ::GetWindowThreadProcessId(window, &process);
    return process != ::GetCurrentProcessId();
}

// Below the parent at any depth; without a parent, the top-level windows of the desktop.
std::vector<HWND> ListVisibleWindows(HWND parent, const wchar_t* className)
{
    std::vector<HWND> windows;
    const auto collect = [](HWND window, LPARAM list) noexcept -> BOOL {
        reinterpret_cast<std::vector<HWND>*>(list)->push_back(window);
        return TRUE;
    };
    if (parent)
        ::EnumChildWindows(parent, collect, reinterpret_cast<LPARAM>(&windows));
    else
        ::EnumWindows(collect, reinterpret_cast<LPARAM>(&windows));
    std::erase_if(windows, [&](HWND window) { return !::IsWindowVisible(window) || !IsOfClass(window, className); });
    return windows;
}

const char* GetWindowCodeEnding(WindowCategory category)
{
    switch (category) {
    case WindowCategory::kView:
        return "iVw";
    case WindowCategory::kControl:
        return "iCo";
    case WindowCategory::kPopup:
        return "iRp";
    case WindowCategory::kComboBox:
        return "iCb";
    default:
        return "iWi";
    }
}

} // namespace

HWND CTavenirPlugin::GetHostMainWindow() const
{
    if (const PlatformData* platform = GetPlatformData(); platform && platform->mainWindow)
        return static_cast<HWND>(platform->mainWindow);
    const UIHooksSuite* hooks = GetUIHooksSuite();
    return hooks && hooks->getMainWindow ? static_cast<HWND>(hooks->getMainWindow()) : nullptr;
}

HWND CTavenirPlugin::GetWindowHandle() const
{
    const HWND mainWindow = GetHostMainWindow();
    return mainWindow ? mainWindow : CProcess::GetWindowHandle();
}

// The framework's own name, under another prefix.
CString CTavenirPlugin::GetWindowClassName(WindowClassKind kind) const
{
    const CString framework = GetFrameworkWindowClassName(kind);
    const std::string_view name = framework.GetUtf8Bytes();
    return GetWindowClassPrefix() + CString::FromUtf8(name.substr(name.find('_')));
}

uint32_t CTavenirPlugin::GetWindowKindCode(WindowCategory category) const
{
    return Code(GetWindowCodeInitial() + std::string(GetWindowCodeEnding(category)));
}

void CTavenirPlugin::HideHostPalettes()
{
    if (const PaletteSuite* palettes = GetPaletteSuite(); palettes && palettes->setHidden) {
        palettes->setHidden(true);
        return;
    }

    std::vector<HWND> windows = ListVisibleWindows(nullptr, kPaletteClass);
    std::erase_if(windows, IsOfAnotherProcess);
    if (const HWND mainWindow = GetHostMainWindow())
        std::ranges::copy(ListVisibleWindows(mainWindow, kBarClass), std::back_inserter(windows));
    for (const HWND window : windows) {
        mHiddenHostWindows.push_back(window);
        ::ShowWindow(window, SW_HIDE);
    }
}

void CTavenirPlugin::ShowHostPalettes()
{
    if (const PaletteSuite* palettes = GetPaletteSuite(); palettes && palettes->setHidden)
        palettes->setHidden(false);
    for (const HWND window : std::exchange(mHiddenHostWindows, {}))
        ::ShowWindow(window, SW_SHOWNA);
}

} // namespace Orvalo
