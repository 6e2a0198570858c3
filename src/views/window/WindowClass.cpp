#include "views/window/WindowClass.h"

#include "runtime/errors/Reporter.h"
#include "runtime/errors/SystemError.h"
#include "runtime/system/Module.h"
#include "runtime/system/Service.h"
#include "views/window/Window.h"

namespace Orvalo {
namespace {

constexpr UINT kRedrawOnResize = CS_VREDRAW | CS_HREDRAW;

// The fallback takes the messages that arrive while the native window is being made or destroyed.
LRESULT RouteToWindow(HWND handle, const NativeMessage& message, WNDPROC fallback) noexcept
{
    LRESULT result = 0;
    RunAndReport([&] {
        CWindow* window = CWindow::FromHandle(handle);
        result = window ? window->WindowProc(message) : fallback(handle, message.id, message.wParam, message.lParam);
    });
    return result;
}

LRESULT CALLBACK WindowClassProc(HWND handle, UINT id, WPARAM wParam, LPARAM lParam)
{
    return RouteToWindow(handle, {id, wParam, lParam}, ::DefWindowProcW);
}

LRESULT CALLBACK MDIChildProc(HWND handle, UINT id, WPARAM wParam, LPARAM lParam)
{
    return RouteToWindow(handle, {id, wParam, lParam}, ::DefMDIChildProcW);
}

template <typename Class>
Class* GetService(bool create)
{
    static CServiceT<Class> service;
    return service.GetInstance(create);
}

} // namespace

CString GetWindowClassName(WindowClassKind kind)
{
    const CProcess* process = CProcess::GetCurrent();
    const CString name = process ? process->GetWindowClassName(kind) : CString();
    return name.IsEmpty() ? CProcess::GetFrameworkWindowClassName(kind) : name;
}

uint32_t GetWindowKindCode(WindowCategory category)
{
    const CProcess* process = CProcess::GetCurrent();
    return process ? process->GetWindowKindCode(category) : CProcess::GetFrameworkWindowKindCode(category);
}

CWinClass::CWinClass(const CString& name, UINT style, WNDPROC procedure) : mName(name.ToStdWString())
{
    const WNDCLASSW description{
        .style = style,
        .lpfnWndProc = procedure,
        .cbWndExtra = sizeof(void*),
        .hInstance = GetHostModuleHandle(),
        .lpszClassName = GetName(),
    };
    CSystemError::ThrowIfFailed(::RegisterClassW(&description));
}

CWinClass::~CWinClass()
{
    ::UnregisterClassW(GetName(), GetHostModuleHandle());
}

CWindowClass* CWindowClass::Get(bool create)
{
    return GetService<CWindowClass>(create);
}

CWindowClass::CWindowClass() : CWindowClass(GetWindowClassName(WindowClassKind::kWindow), kRedrawOnResize | CS_OWNDC) {}

CWindowClass::CWindowClass(const CString& name, UINT style) : CWinClass(name, style, WindowClassProc) {}

CLayeredWindowClass* CLayeredWindowClass::Get(bool create)
{
    return GetService<CLayeredWindowClass>(create);
}

CLayeredWindowClass::CLayeredWindowClass()
    : CWindowClass(GetWindowClassName(WindowClassKind::kLayered), kRedrawOnResize)
{
}

CMDIDocClass* CMDIDocClass::Get(bool create)
{
    return GetService<CMDIDocClass>(create);
}

CMDIDocClass::CMDIDocClass()
    : CWinClass(GetWindowClassName(WindowClassKind::kMDIChild), kRedrawOnResize | CS_OWNDC, MDIChildProc)
{
}

} // namespace Orvalo
