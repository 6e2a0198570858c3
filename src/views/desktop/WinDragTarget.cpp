/*
 * Receives OLE's drag calls for one window and passes them on to its views. Each call that carries
 * a point goes through Answer, which stores the drag's state, builds a CDrop from it and hands
 * back the effect that the views leave in it. DragOnto moves the shared drop target from view to
 * view, with leave, enter and over calls in that order. The data object is kept from DragEnter
 * until DragLeave or Drop ends the drag, and the window pointer goes null when the registration is
 * let go.
 */
#include "views/desktop/WinDragTarget.h"

#include "graphics/GdiHandles.h"
#include "runtime/ScopeGuard.h"
#include "runtime/errors/Reporter.h"
#include "views/desktop/Desktop.h"
#include "views/window/Window.h"

#include <utility>

namespace Orvalo {
namespace {

// Makes the view the current target, and tells it and the one before.
void DragOnto(CView* target, CDrop& drop)
{
    // The new target is set before the old one hears that the drop left, so a view that asks
    // during OnDropLeave finds its successor.
    CView* previous = GetDropTargetView();
    SetDropTargetView(target);
    if (previous && previous != target)
        previous->OnDropLeave(drop);
    // This overrides the effect chosen before the search for a target, so the source sees that
    // nothing here takes the drop.
    if (!target) {
        drop.SetEffect(DropEffect::kNone);
        return;
    }
    if (previous != target)
        target->OnDropEnter(drop);
    // A new target gets this right after OnDropEnter, so it can set the effect in OnDropOver
    // alone.
    target->OnDropOver(drop);
}

} // namespace

CWinDragTarget::Registration CWinDragTarget::Register(CWindow& window)
{
    // The count starts at 1, and that reference belongs to the registration. RegisterDragDrop
    // takes another for OLE.
    Registration target(new CWinDragTarget(window));
    if (HWND handle = window.GetNativeWindow()) {
        ::CoCreateInstance(CLSID_DragDropHelper, nullptr, CLSCTX_INPROC_SERVER, IID_IDropTargetHelper,
                           reinterpret_cast<void**>(target->mDragImage.GetAddressOf()));
        ::RegisterDragDrop(handle, target.get());
    }
    return target;
}

void CWinDragTarget::Revoker::operator()(CWinDragTarget* target) const
{
    if (HWND handle = target->mWindow->GetNativeWindow())
        ::RevokeDragDrop(handle);
    if (CDesktop* desktop = CDesktop::Get(false); desktop && desktop->GetDragWindow() == target->mWindow)
        desktop->SetDragWindow(nullptr);
    // OLE may still hold the object after this. With a null window, Answer replies DROPEFFECT_NONE
    // to later calls.
    target->mWindow = nullptr;
    target->mDragImage = nullptr;
    target->Release();
}

HRESULT CWinDragTarget::QueryInterface(REFIID id, void** object)
{
    if (id != IID_IUnknown && id != IID_IDropTarget) {
        *object = nullptr;
        return E_NOINTERFACE;
    }
    *object = static_cast<IDropTarget*>(this);
    AddRef();
    return S_OK;
}

ULONG CWinDragTarget::Release()
{
    // The count is copied first, since the member is gone after the delete.
    const ULONG left = --mReferences;
    if (left == 0)
        delete this;
    return left;
}

// The effect comes in as those that the source allows, and goes out as the one that the handler chose.
template <typename Handler>
HRESULT CWinDragTarget::Answer(DWORD keyState, POINTL point, DWORD& effect, Handler handler)
{
    mKeyState = keyState;
    mPoint = {point.x, point.y};
    // The reply is set to none at once, so it stays none if the window is gone or the handler does
    // not finish.
    mAllowedEffects = std::exchange(effect, DROPEFFECT_NONE);
    if (!mWindow || !mWindow->GetNativeWindow())
        return S_OK;
    RunAndReport([&] {
        CDrop drop = MakeDrop();
        POINT screenPoint = ToNative(mPoint);
        handler(drop, &screenPoint);
        effect = drop.GetSystemEffect();
    });
    return S_OK;
}

HRESULT CWinDragTarget::DragEnter(IDataObject* data, DWORD keyState, POINTL point, DWORD* effect)
{
    mData = data;
    return Answer(keyState, point, *effect, [&](CDrop& drop, POINT* screenPoint) {
        if (mDragImage)
            mDragImage->DragEnter(mWindow->GetNativeWindow(), data, screenPoint, mAllowedEffects);
        // While this is set, mouse tracking sends the window no hover moves.
        CDesktop::Get()->SetDragWindow(mWindow);
        DragOnto(FindTargetView(drop), drop);
    });
}

HRESULT CWinDragTarget::DragOver(DWORD keyState, POINTL point, DWORD* effect)
{
    return Answer(keyState, point, *effect, [&](CDrop& drop, POINT* screenPoint) {
        if (mDragImage)
            mDragImage->DragOver(screenPoint, mAllowedEffects);
        CView* target = FindTargetView(drop);
        // A view that holds the drag may refuse to let it go when no view under the pointer takes
        // it. The effect is chosen afresh, as the views just asked may have changed it, and the
        // holder then names the target, which can still be null.
        if (CView* holder = GetCurrentTargetView(); !target && holder && !holder->AllowsDropLeave(drop)) {
            drop.ChooseEffect();
            target = holder->FindDropTarget(drop);
        }
        DragOnto(target, drop);
    });
}

HRESULT CWinDragTarget::DragLeave()
{
    if (mDragImage)
        mDragImage->DragLeave();
    // The leaving view still gets the data, so EndDrag has to come after this.
    if (GetCurrentTargetView()) {
        RunAndReport([&] {
            CDrop drop = MakeDrop();
            DragOnto(nullptr, drop);
        });
    }
    EndDrag();
    return S_OK;
}

HRESULT CWinDragTarget::Drop(IDataObject* data, DWORD keyState, POINTL point, DWORD* effect)
{
    // The view that takes the drop may close the window, which lets go of this object.
    const Microsoft::WRL::ComPtr<IDropTarget> keepAlive(this);
    // Runs before keepAlive is released, so the object still exists. The target is cleared without
    // OnDropLeave, because the view was given OnDrop instead.
    const ScopeGuard end([&] {
        SetDropTargetView(nullptr);
        EndDrag();
    });
    mData = data;
    return Answer(keyState, point, *effect, [&](CDrop& drop, POINT* screenPoint) {
        if (mDragImage)
            mDragImage->Drop(data, screenPoint, mAllowedEffects);
        if (CView* target = FindTargetView(drop))
            target->OnDrop(drop);
        else
            drop.SetEffect(DropEffect::kNone);
    });
}

CView* CWinDragTarget::FindTargetView(CDrop& drop) const
{
    drop.ChooseEffect();
    CView* view = mWindow->FindViewAt(mWindow->ScreenToLocalPoint(mPoint));
    return view ? view->FindDropTarget(drop) : nullptr;
}

CView* CWinDragTarget::GetCurrentTargetView() const
{
    CView* target = GetDropTargetView();
    // The drop target is shared by the windows, so one in another window does not count here.
    return mWindow && target && GetViewWindow(*target) == mWindow ? target : nullptr;
}

void CWinDragTarget::EndDrag()
{
    if (CDesktop* desktop = CDesktop::Get(false))
        desktop->SetDragWindow(nullptr);
    mData = nullptr;
}

} // namespace Orvalo
