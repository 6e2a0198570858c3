#include "runtime/process/Framework.h"

#include "runtime/system/ActivationScope.h"
#include "runtime/system/Service.h"

namespace Orvalo {
namespace {

constexpr DWORD kControlClasses = ICC_WIN95_CLASSES | ICC_DATE_CLASSES | ICC_USEREX_CLASSES | ICC_COOL_CLASSES;

// Loaded by name, so that it is the version that the active manifest asks for, whatever the host has loaded.
void InitializeCommonControls()
{
    const CActivationScope manifest;
    static const HMODULE library = ::LoadLibraryW(L"comctl32.dll");
    const auto entry = reinterpret_cast<void*>(::GetProcAddress(library, "InitCommonControlsEx"));
    const INITCOMMONCONTROLSEX request{sizeof request, kControlClasses};
    if (entry)
        reinterpret_cast<decltype(&::InitCommonControlsEx)>(entry)(&request);
}

} // namespace

void StartFramework()
{
    InitializeCommonControls();
}

void ShutdownFramework()
{
    CService::DestroyAll();
}

} // namespace Orvalo
