/*
 * Routes a native window's messages to a handler by replacing its window procedure. A window
 * property leads from the handle back to the object, because the system calls a static function.
 * Release undoes both steps and clears mWindow, so it may run twice: when the window goes, and
 * again in the destructor.
 */
#include "controls/native/WindowSubclass.h"

#include "runtime/errors/Reporter.h"
#include "runtime/errors/SystemError.h"

namespace Orvalo {
namespace {

constexpr const wchar_t* kOwnerProperty = L"Orvalo_Subclass";

WNDPROC ExchangeProcedure(HWND window, WNDPROC procedure)
{
    return reinterpret_cast<WNDPROC>(::SetWindowLongPtrW(window, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(procedure)));
}

} // namespace

CWindowSubclass::CWindowSubclass(HWND window, Handler handler) : mWindow(window), mHandler(std::move(handler))
{
    // The property must be there before the procedure is exchanged, since NativeWindowProc answers
    // 0 without it.
    CSystemError::ThrowIfFailed(::SetPropW(window, kOwnerProperty, this));
    mPrevious = ExchangeProcedure(window, NativeWindowProc);
}

void CWindowSubclass::Release()
{
    if (!mWindow)
        return;
    ExchangeProcedure(mWindow, mPrevious);
    ::RemovePropW(mWindow, kOwnerProperty);
    mWindow = nullptr;
}

LRESULT CWindowSubclass::CallPrevious(const NativeMessage& message) const
{
    return mWindow ? ::CallWindowProcW(mPrevious, mWindow, message.id, message.wParam, message.lParam) : 0;
}

LRESULT CALLBACK CWindowSubclass::NativeWindowProc(HWND window, UINT id, WPARAM wParam, LPARAM lParam)
{
    auto* self = static_cast<CWindowSubclass*>(::GetPropW(window, kOwnerProperty));
    if (!self)
        return 0;
    if (id == WM_NCDESTROY) {
        // This is the window's last message, and the handler does not see it. Release clears
        // mWindow, after which CallPrevious would answer 0, so the old procedure is called
        // directly.
        self->Release();
        return ::CallWindowProcW(self->mPrevious, window, id, wParam, lParam);
    }

    LRESULT result = 0;
    RunAndReport([&] {
        const Handler handler = self->mHandler; // the call may destroy the original
        result = handler({id, wParam, lParam});
    });
    return result;
}

} // namespace Orvalo
