#include "runtime/process/Process.h"

#include "runtime/FourCC.h"
#include "runtime/errors/SystemError.h"
#include "runtime/process/UserInterface.h"
#include "runtime/system/Module.h"
#include "runtime/text/UILanguage.h"

namespace Orvalo {
namespace {

// The longest that the event loop waits for a message before it polls the timers.
constexpr double kHeartbeatSeconds = 0.1;

} // namespace

CProcess::CProcess() : CExecutable(nullptr), mHeartbeat(kHeartbeatSeconds)
{
    mHeartbeat.Start();
    sCurrent = this;
    InitTargeting(true, true);
    SetIsTarget(true);
}

CProcess::~CProcess()
{
    // Their destructors may still call on the process.
    while (GetNextTask())
        TakeNextTask();
    mUndoHandler.reset();
    mMenuBar.reset();
    mTileCache.reset();
    sCurrent = nullptr;
}

void CProcess::Suspend()
{
    if (IsActive()) {
        CExecutable::Suspend();
        mIsActive = false;
        CUserInterface::Get().SetBatchingEnabled(false);
    }
    CUserInterface::Get().EndHoverTracking();
}

void CProcess::Resume()
{
    if (IsActive())
        return;
    mIsActive = true;
    CExecutable::Resume();
    RefocusTarget();
    CUserInterface::Get().SetBatchingEnabled(true);
    UpdateMenuBar(false, true);
}

void CProcess::BringToFront()
{
    const HWND window = GetWindowHandle();
    if (!window)
        return;
    if (::IsIconic(window))
        ::ShowWindow(window, SW_RESTORE);
    else
        ::SetForegroundWindow(window);
}

void CProcess::RefocusTarget()
{
    if (CMessenger* target = GetCurrentTarget())
        target->HandleTargetGained();
}

CProcessMenuBar* CProcess::GetMenuBar()
{
    if (!mMenuBar)
        mMenuBar = CreateMenuBar();
    return mMenuBar.get();
}

CUndoHandler* CProcess::GetLazyObject()
{
    if (!mUndoHandler)
        mUndoHandler = CreateLazyObject();
    return mUndoHandler.get();
}

CPixmapPool* CProcess::GetTileCache()
{
    if (!mTileCache)
        mTileCache = CreateTileCache();
    return mTileCache.get();
}

void CProcess::UpdateMenuBar(bool keysOnly, bool titlesOnly)
{
    if (mMenuBar)
        mMenuBar->UpdateFromTarget(keysOnly, titlesOnly);
}

CString CProcess::GetFrameworkWindowClassName(WindowClassKind kind)
{
    switch (kind) {
    case WindowClassKind::kModal:
        return "Orvalo_ModalClass";
    case WindowClassKind::kFloating:
        return "Orvalo_FloatingClass";
    case WindowClassKind::kPopup:
        return "Orvalo_PopupClass";
    case WindowClassKind::kLayered:
        return "Orvalo_LayeredClass";
    case WindowClassKind::kMDIFrame:
        return "Orvalo_MDIFrameClass";
    case WindowClassKind::kMDIChild:
        return "Orvalo_MDIChildClass";
    default:
        return "Orvalo_WindowClass";
    }
}

uint32_t CProcess::GetFrameworkWindowKindCode(WindowCategory category)
{
    switch (category) {
    case WindowCategory::kView:
        return FourCC("Omvw");
    case WindowCategory::kControl:
        return FourCC("Octl");
    case WindowCategory::kPopup:
        return FourCC("Opop");
    case WindowCategory::kComboBox:
        return FourCC("Ocbx");
    default:
        return FourCC("Owin");
    }
}

CString CProcess::GetLanguage() const
{
    return GetUILanguage();
}

bool CProcess::UsesLocalStringsOnly()
{
    if (!mUsesLocalStringsOnly)
        mUsesLocalStringsOnly = QueryLocalStringsOnly();
    return *mUsesLocalStringsOnly;
}

void CProcess::ShowHelpText(const CString& text, CView* view)
{
    if (view)
        CUserInterface::Get().ShowHelpText(text, *view);
}

CFile CProcess::GetApplicationFile() const
{
    wchar_t path[MAX_PATH];
    const DWORD length = ::GetModuleFileNameW(GetModuleInstance(), path, MAX_PATH);
    CSystemError::ThrowIfFailed(length != 0 && length < MAX_PATH);
    return CFile(std::wstring(path, length));
}

} // namespace Orvalo
