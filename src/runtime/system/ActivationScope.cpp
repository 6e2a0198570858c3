/*
 * Each scope activates a context that is made once, from the module's manifest resource, and
 * shared by all scopes. Activations stack up per thread, so a scope must end on the thread where
 * it began, and nested ones in reverse order.
 */
#include "runtime/system/ActivationScope.h"

#include "runtime/UniqueHandle.h"
#include "runtime/system/Module.h"

namespace Orvalo {
namespace {

using ActivationContext = UniqueHandle<HANDLE, ::ReleaseActCtx>;

ActivationContext CreateModuleContext()
{
    constexpr WORD kLibraryManifestId = 2;
    ACTCTXW description{.cbSize = sizeof description,
                        .dwFlags = ACTCTX_FLAG_HMODULE_VALID | ACTCTX_FLAG_RESOURCE_NAME_VALID,
                        .lpResourceName = MAKEINTRESOURCEW(kLibraryManifestId),
                        .hModule = GetModuleInstance()};
    // Failure is reported as INVALID_HANDLE_VALUE, not null. Turning it into null lets the
    // constructor's plain test of the context skip the activation.
    const HANDLE context = ::CreateActCtxW(&description);
    return ActivationContext(context == INVALID_HANDLE_VALUE ? nullptr : context);
}

} // namespace

CActivationScope::CActivationScope()
{
    static const ActivationContext context = CreateModuleContext();
    mIsActive = context && ::ActivateActCtx(context.get(), &mCookie);
}

CActivationScope::~CActivationScope()
{
    if (!mIsActive)
        return;
    const DWORD lastError = ::GetLastError();
    ::DeactivateActCtx(0, mCookie);
    ::SetLastError(lastError);
}

} // namespace Orvalo
