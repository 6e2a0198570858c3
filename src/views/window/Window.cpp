// A window's life: building, creating, opening and closing.
#include "views/window/Window.h"

#include "layout/NamedAttributes.h"
#include "runtime/ScopeGuard.h"
#include "runtime/errors/Reporter.h"
#include "runtime/errors/SystemError.h"
#include "runtime/messages/CommandMessage.h"
#include "runtime/messages/FrameworkIds.h"
#include "runtime/system/Module.h"
#include "views/building/ViewAttributes.h"
#include "views/desktop/Desktop.h"
#include "views/tree/SizeBox.h"
#include "views/window/BuildWindow.h"
#include "views/window/WindowClass.h"

#include <utility>

namespace Orvalo {
namespace {

// Out of sight, until the placement is applied.
constexpr CRect kBirthplace = CRect::At({10000, 10000}, {100, 100});
// Byte offset into the extra memory of the native window, where `Mark` keeps the pointer to its
// object.
constexpr int kWindowPointerWord = 0;

const CWinClass& ClassFor(WindowStyle kind)
{
    if (kind == kWin_MDIDocument)
        return *CMDIDocClass::Get();
    return kind == kWin_Layered ? *CLayeredWindowClass::Get() : *CWindowClass::Get();
}

// The code is written before the pointer, in setting and in clearing. `FromHandle` tests the code
// first, so in clearing the handle is disowned before its pointer goes.
void Mark(HWND handle, uint32_t code, CWindow* window)
{
    ::SetWindowLongPtrW(handle, GWLP_USERDATA, code);
    ::SetWindowLongPtrW(handle, kWindowPointerWord, reinterpret_cast<LONG_PTR>(window));
}

// With FALSE the system gives this window a menu copy of its own, so deleting from it leaves other
// windows' menus alone. Moving and closing stay.
void RemoveSizingCommands(HWND handle)
{
    HMENU menu = ::GetSystemMenu(handle, FALSE);
    for (UINT command : {SC_RESTORE, SC_MAXIMIZE, SC_MINIMIZE, SC_SIZE})
        ::DeleteMenu(menu, command, MF_BYCOMMAND);
}

} // namespace

CWindow::CWindow(CExecutable* parent, WindowStyle kind, WindowFeatures features, const WindowPlacement& placement,
                 CObjID id, bool autoOpen)
    : CContext(parent, {}, kView_Invisible | kView_Disabled | kView_InvalidOnActivate, id),
      CExecutable(parent, autoOpen, features.Has(kWin_AutoDelete)),
      mKind(kind),
      mFeatures(features),
      mPlacement(placement)
{
    CDesktop::Get();
}

CWindow::CWindow(CExecutable* parent, WindowStyle kind, const UlaLayoutRecord& record)
    : CWindow(parent, kind, ReadWindowFeaturesAttribute(record), WindowPlacement::FromLayout(record),
              ReadViewIdAttribute(record), ReadWindowAutoOpenAttribute(record))
{
    ApplyViewTipAttributes(record, *this);
}

CWindow::CWindow(CExecutable* parent, const UlaLayoutRecord& record)
    : CWindow(parent, ReadWindowStyleAttribute(record, kWin_Document), record)
{
}

CWindow::~CWindow()
{
    // A derived part is gone by now, so hooks called from here run in this class's version, not in
    // an override.
    Dispose();
}

CWindow* CWindow::FromHandle(HWND handle)
{
    // The order matters: a pointer from another process would mean nothing here, and a window of a
    // foreign class need not have the extra word at all. A null handle fails the first test.
    if (!IsWindowOfThisProcess(handle) ||
        ::GetWindowLongPtrW(handle, GWLP_USERDATA) != GetWindowKindCode(WindowCategory::kWindow))
        return nullptr;
    return reinterpret_cast<CWindow*>(::GetWindowLongPtrW(handle, kWindowPointerWord));
}

// Starts with the handle itself and climbs by parent, not by owner: a native control leads to the
// window around it, but an owned popup does not lead to its owner.
CWindow* CWindow::FromHandleOrAncestor(HWND handle)
{
    for (; handle; handle = ::GetAncestor(handle, GA_PARENT)) {
        if (CWindow* window = FromHandle(handle))
            return window;
    }
    return nullptr;
}

CWindow* CWindow::FromPoint(CPoint screenPoint)
{
    return FromHandleOrAncestor(::WindowFromPoint(ToNative(screenPoint)));
}

// A window that is created already ignores the source and is just opened. If the build throws, the
// half-built window is taken down first; otherwise the next call would find a native window, skip
// the build and open the fragment.
template <typename Build, typename Source>
void CWindow::OpenFromLayout(Build build, const Source& source)
{
    if (!mNativeWindow) {
        try {
            UlaLayoutRecord record;
            build(record, source, *this);
        } catch (...) {
            Destroy();
            throw;
        }
    }
    Open();
}

void CWindow::OpenFromLayoutText(const char* text)
{
    OpenFromLayout(BuildWindowFromText, text);
}

void CWindow::OpenFromLayoutBlock(const CBlock& block)
{
    OpenFromLayout(BuildWindowFromBlock, block);
}

void CWindow::OpenFromLayoutResourceId(uint16_t id)
{
    OpenFromLayout(BuildWindowFromResourceId, id);
}

void CWindow::OpenFromLayoutResourceName(const CString& name)
{
    OpenFromLayout(BuildWindowFromResourceName, name);
}

// For a window built from a layout, `Create` returns at once and `Prepare` has been done. A
// failure at any step destroys the native window before the exception goes on.
void CWindow::OnOpen()
{
    try {
        Create();
        if (!IsPrepared())
            Prepare();
        // A floating window starts with its owner's accelerator state, so that the two show the
        // same cues.
        if (CWindow* owner = GetOwnerWindow(); owner && IsFloating())
            SetShowKeyboardAccelerators(owner->ShowsKeyboardAccelerators());
        if (!mFeatures.Has(kWin_OpenHidden))
            ShowAndSelect();
    } catch (...) {
        Destroy();
        throw;
    }
}

void CWindow::Create()
{
    if (mNativeWindow)
        return;
    try {
        CreateNativeWindowOfKind();
        // Placement comes before the size box and the contents, which thus do not start from the
        // 100 by 100 birthplace. `HasFeature` can be asked only after the native window is made,
        // as that step fills in the actual features.
        ApplyPlacement();
        if (HasFeature(kWin_HasSizeBox))
            AddSizeBox();
        CreateContents();
    } catch (...) {
        Destroy();
        throw;
    }
}

void CWindow::CreateNativeWindowOfKind()
{
    const WindowStyling styling = GetWindowStyling(mKind, mFeatures);
    CreateNativeWindow(styling.style, styling.extendedStyle);
    // The features asked for stay untouched in `mFeatures`, so that closing and creating again
    // starts from the same wishes.
    mActualFeatures = styling.features;
    // Replaces the whole status, so flags set earlier, during native creation too, are dropped.
    mStatus = Flags<Status>().With(kModal, mKind == kWin_Alert || mKind == kWin_Dialog);
    SetTargetOptions(mFeatures.Has(kWin_CanTarget), mFeatures.Has(kWin_CanBullseye), mFeatures.Has(kWin_CanTabStop));
}

void CWindow::CreateNativeWindow(DWORD style, DWORD extendedStyle)
{
    HWND owner = IsMDIDocument() ? FindMDIClient() : GetOwnerWindowHandle();
    HWND handle = ::CreateWindowExW(extendedStyle, ClassFor(mKind).GetName(), L"", style, kBirthplace.left,
                                    kBirthplace.top, kBirthplace.Width(), kBirthplace.Height(), owner,
                                    mMenuBar ? mMenuBar->GetNativeMenu() : nullptr, GetHostModuleHandle(), nullptr);
    // Nothing is stored until the handle is known to be good. After a failure here `mNativeWindow`
    // is still null, and `Destroy` has nothing to do; after a later one it finds the handle and
    // cleans up.
    CSystemError::ThrowIfNullHandle(handle);
    mNativeWindow = handle;
    mOwnerHandle = owner;

    if (!(style & WS_THICKFRAME))
        RemoveSizingCommands(handle);
    ::ShowWindow(handle, SW_HIDE);
    SetSurface(handle, ::GetDC(handle));
    InitRootState();
    UpdateFrameInsets();
    // `FromHandle` finds this window only from here on, when its surface, root state and frame
    // insets are set.
    Mark(handle, GetWindowKindCode(WindowCategory::kWindow), this);

    mDropTarget = CWinDragTarget::Register(*this);
    if (AcceptsDroppedFiles())
        ::DragAcceptFiles(handle, TRUE);
}

// The parent's window must be one of ours that has an MDI client, as an MDI frame does; anything
// else throws.
HWND CWindow::FindMDIClient() const
{
    const CMessenger* parent = GetParentMessenger();
    const CWindow* frame = parent ? FromHandle(parent->GetWindowHandle()) : nullptr;
    HWND client = frame ? frame->GetMDIClientHandle() : nullptr;
    CSystemError::ThrowIfFailedWithCode(client != nullptr, ERROR_TLW_WITH_WSCHILD);
    return client;
}

void CWindow::AddSizeBox()
{
    // The top left is the image's far corner less the box's size: with a corner at (300, 200) and
    // a box of 15 by 15, it is (285, 185).
    const CRect corner = CRect::At(GetImage().BottomRight() - CSizeBox::kSize, CSizeBox::kSize);
    AddChild<CSizeBox>(PaneSetup{.frame = corner, .binding = kBind_FixedBottomRight, .id = Ids::kWindowSizeBox},
                       HasFeature(kWin_LiveResize));
}

void CWindow::Close()
{
    CExecutable::Close();
    Destroy();
}

// `Close` leaves the menu bar attached, so that a reopened window gets it again; only here is it
// let go, after the native window is gone.
void CWindow::Dispose() noexcept
{
    RunAndReport([&] { Close(); });
    DetachMenuBar();
}

void CWindow::Destroy()
{
    // Makes a second call harmless, as when `OnClose` has already destroyed the window and `Close`
    // comes to its own call.
    if (!mNativeWindow)
        return;
    // Whatever a hook throws, no native window may be left pointing at this object.
    const ScopeGuard finish([&] {
        // The views go first, while the window's surface and handle still exist for them.
        DeleteChildren();
        Reset();
        DestroyNativeWindow();
    });
    Hide();
    SetTargetOptions(false, false, false);
    WillClose();
}

void CWindow::DestroyNativeWindow() noexcept
{
    mKeyCommandViews.clear();
    mPushButtons.clear();
    mExcludedViews.clear();
    mDropTarget.reset();
    // Read before the surface is cleared, since the layered case below still has to release it.
    HDC deviceContext = GetWindowPort().GetDC();
    SetSurface(nullptr, nullptr);

    HWND handle = std::exchange(mNativeWindow, nullptr);
    HWND owner = std::exchange(mOwnerHandle, nullptr);
    mActualFeatures = {};
    mStatus = {};
    mFrameInsets = {};

    // From here `FromHandle` answers null, so messages sent during the destruction no longer lead
    // to this object.
    Mark(handle, 0, nullptr);
    // An MDI child has to be destroyed by its client, which is what the owner handle holds for a
    // document.
    if (IsMDIDocument()) {
        ::SendMessageW(owner, WM_MDIDESTROY, reinterpret_cast<WPARAM>(handle), 0);
        return;
    }
    if (mKind == kWin_Layered)
        ::ReleaseDC(handle, deviceContext);
    // The menu is the bar's, and would be destroyed with the window.
    ::SetMenu(handle, nullptr);
    ::DestroyWindow(handle);
}

bool CWindow::DoCommand(const CCommandMessage& message)
{
    if (message.GetCode() != Ids::kWindowCloseBox)
        return false;
    // Records the request and leaves the window standing, as a view of it may still be handling
    // the command.
    SetCloseRequested(true);
    return true;
}

void CWindow::SendCloseCommand()
{
    HandleCommand(CCommandMessage(this, Ids::kWindowCloseBox));
}

HWND CWindow::GetNativeHandle() const
{
    return mNativeWindow ? mNativeWindow : CMessenger::GetNativeHandle();
}

HWND CWindow::GetWindowHandle() const
{
    return mNativeWindow ? mNativeWindow : CMessenger::GetWindowHandle();
}

// Views are searched before the executable's children, so a view wins when both have the same id.
CMessenger* CWindow::FindChildById(CObjID id)
{
    CMessenger* view = FindDescendantById(id);
    return view ? view : CExecutable::FindChildById(id);
}

void CWindow::SetModal(bool modal)
{
    mStatus.Set(kModal, modal);
    mActualFeatures.Set(kWin_DisableOwner, modal);
}

void CWindow::SetAcceptsDroppedFiles(bool accepts)
{
    // The wish is kept without a native window too, and creation registers it; an existing window
    // is changed at once.
    mFeatures.Set(kWin_DropFiles, accepts);
    if (!mNativeWindow)
        return;
    mActualFeatures.Set(kWin_DropFiles, accepts);
    ::DragAcceptFiles(mNativeWindow, accepts);
}

// Without a native window the title is dropped, not kept for a later creation.
void CWindow::SetTitle(const CString& title)
{
    if (mNativeWindow)
        ::SetWindowTextW(mNativeWindow, Localized(title).ToStdWString().c_str());
}

bool CWindow::ChangeStatus(Status status, bool on)
{
    // The exchange stores the new status and yields the old one. Turning a clear flag on compares
    // false with true and answers true; doing so again compares true with true and answers false.
    return std::exchange(mStatus, mStatus.With(status, on)).Has(status) != on;
}

LRESULT CWindow::Send(UINT message, WPARAM wParam, LPARAM lParam) const
{
    // Zero also stands for having no native window, so callers cannot tell that from a reply of
    // zero.
    return mNativeWindow ? ::SendMessageW(mNativeWindow, message, wParam, lParam) : 0;
}

} // namespace Orvalo
