#include "runtime/system/Module.h"

#include <utility>

// The C++ runtime's arena for exceptions thrown when memory runs out. Linked statically, it is made anew with every
// load of the module, and only this gives it back.
namespace __gnu_cxx {
void __freeres() noexcept;
}

namespace Orvalo {
namespace {

HINSTANCE gInstance = nullptr;

HINSTANCE FindOwnModule()
{
    HMODULE module = nullptr;
    ::GetModuleHandleExW(GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS | GET_MODULE_HANDLE_EX_FLAG_UNCHANGED_REFCOUNT,
                         reinterpret_cast<const wchar_t*>(&gInstance), &module);
    return module;
}

OSVERSIONINFOEXW ReadOSVersion()
{
    OSVERSIONINFOEXW version{};
    for (const DWORD size : {sizeof(OSVERSIONINFOEXW), sizeof(OSVERSIONINFOW)}) {
        version.dwOSVersionInfoSize = size;
        if (::GetVersionExW(reinterpret_cast<OSVERSIONINFOW*>(&version)))
            break;
    }
    return version;
}

} // namespace

BOOL OnModuleAttach(HINSTANCE instance, DWORD reason, void* reserved)
{
    if (reason == DLL_PROCESS_ATTACH)
        gInstance = instance;
    // Unloaded while the process goes on; at its end the system takes everything back anyway.
    if (reason == DLL_PROCESS_DETACH && !reserved)
        __gnu_cxx::__freeres();
    return TRUE;
}

HINSTANCE GetModuleInstance()
{
    // Static initializers run before the module is attached, and a program is never attached at all.
    if (!gInstance)
        gInstance = FindOwnModule();
    return gInstance;
}

HMODULE GetHostModuleHandle()
{
    static const HMODULE host = ::GetModuleHandleW(nullptr);
    return host;
}

HANDLE GetProcessHeapHandle()
{
    static const HANDLE heap = ::GetProcessHeap();
    return heap;
}

const OSVERSIONINFOEXW& GetOSVersionInfo()
{
    static const OSVERSIONINFOEXW version = ReadOSVersion();
    return version;
}

bool IsWindowsNT()
{
    return GetOSVersionInfo().dwPlatformId == VER_PLATFORM_WIN32_NT;
}

bool IsWindowsXPOrLater()
{
    constexpr std::pair<DWORD, DWORD> kWindowsXP{5, 1};
    const OSVERSIONINFOEXW& version = GetOSVersionInfo();
    return IsWindowsNT() && std::pair(version.dwMajorVersion, version.dwMinorVersion) >= kWindowsXP;
}

bool IsApplicationThemed()
{
    return ::IsAppThemed();
}

} // namespace Orvalo
