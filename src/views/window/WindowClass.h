// The native window classes. Each is a service: registered on first use and unregistered when the framework shuts down,
// so that no class outlives the module that holds its procedure. The process names them, and gives the codes by which
// our native windows are told from the host's.
#pragma once

#include "runtime/process/Process.h"

#include <string>

namespace Orvalo {

CString GetWindowClassName(WindowClassKind kind);
uint32_t GetWindowKindCode(WindowCategory category);

class CWinClass {
public:
    // Windows of the class have room for one pointer.
    CWinClass(const CString& name, UINT style, WNDPROC procedure);
    CWinClass(const CWinClass&) = delete;
    CWinClass& operator=(const CWinClass&) = delete;
    ~CWinClass();

    const wchar_t* GetName() const { return mName.c_str(); }

private:
    std::wstring mName;
};

class CWindowClass : public CWinClass {
public:
    static CWindowClass* Get(bool create = true);
    CWindowClass();

protected:
    CWindowClass(const CString& name, UINT style);
};

// Layered windows cannot own their device context.
class CLayeredWindowClass : public CWindowClass {
public:
    static CLayeredWindowClass* Get(bool create = true);
    CLayeredWindowClass();
};

class CMDIDocClass : public CWinClass {
public:
    static CMDIDocClass* Get(bool create = true);
    CMDIDocClass();
};

} // namespace Orvalo
