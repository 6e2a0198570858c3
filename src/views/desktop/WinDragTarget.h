// A window's side of OLE drag and drop: it finds the view that takes the drop, tells views of the drag's comings and
// goings, and answers OLE with the effect they chose.
#pragma once

#include "views/desktop/Drop.h"

#include <memory>

namespace Orvalo {

class CView;
class CWindow;

class CWinDragTarget final : public IDropTarget {
public:
    // OLE holds references of its own, so the window cannot simply delete the target: it lets go of it with this.
    struct Revoker {
        void operator()(CWinDragTarget* target) const;
    };
    using Registration = std::unique_ptr<CWinDragTarget, Revoker>;

    // Where OLE is not initialised, the target just never hears of a drag.
    static Registration Register(CWindow& window);

    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID id, void** object) override;
    ULONG STDMETHODCALLTYPE AddRef() override { return ++mReferences; }
    ULONG STDMETHODCALLTYPE Release() override;

    HRESULT STDMETHODCALLTYPE DragEnter(IDataObject* data, DWORD keyState, POINTL point, DWORD* effect) override;
    HRESULT STDMETHODCALLTYPE DragOver(DWORD keyState, POINTL point, DWORD* effect) override;
    HRESULT STDMETHODCALLTYPE DragLeave() override;
    HRESULT STDMETHODCALLTYPE Drop(IDataObject* data, DWORD keyState, POINTL point, DWORD* effect) override;

private:
    explicit CWinDragTarget(CWindow& window) : mWindow(&window) {}
    ~CWinDragTarget() = default;

    template <typename Handler>
    HRESULT Answer(DWORD keyState, POINTL point, DWORD& effect, Handler handler);
    CDrop MakeDrop() const { return CDrop(mData.Get(), mKeyState, mPoint, mAllowedEffects); }
    CView* FindTargetView(CDrop& drop) const;
    CView* GetCurrentTargetView() const;
    void EndDrag();

    CWindow* mWindow; // Null once revoked.
    ULONG mReferences = 1;
    Microsoft::WRL::ComPtr<IDropTargetHelper> mDragImage;

    Microsoft::WRL::ComPtr<IDataObject> mData;
    DWORD mKeyState = 0;
    CPoint mPoint;
    DWORD mAllowedEffects = DROPEFFECT_NONE;
};

} // namespace Orvalo
