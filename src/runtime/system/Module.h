// The module that the framework lives in, the program that loaded it, and the system both run on.
#pragma once

#include "runtime/Win32.h"

namespace Orvalo {

// The body of DllMain.
BOOL OnModuleAttach(HINSTANCE instance, DWORD reason, void* reserved);

// The module that holds this code and its resources, whether DLL or program.
HINSTANCE GetModuleInstance();
// The host's executable, to which native windows and their classes belong.
HMODULE GetHostModuleHandle();
HANDLE GetProcessHeapHandle();

const OSVERSIONINFOEXW& GetOSVersionInfo();
bool IsWindowsNT();
bool IsWindowsXPOrLater();

// Whether visual styles are in use.
bool IsApplicationThemed();

inline bool IsApplicationUnthemed()
{
    return !IsApplicationThemed();
}

} // namespace Orvalo
