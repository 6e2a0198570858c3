// A pane that is shown by a native child window. It keeps the child's place, visibility and enabling in step with its
// own, and turns the child's messages into virtual calls: keys go to the framework, and the focus makes it the target.
//
// A derived constructor calls `CreateNativeWindow` once it is ready for messages. Until then, and in a window that has
// no native window itself, there is no child, and whatever concerns it does nothing.
//
// The child's own procedure sends notifications, whose handlers may delete the pane: to go on after `CallDefaultProc`,
// hold a `ViewRef`.
#pragma once

#include "controls/native/WindowSubclass.h"
#include "views/tree/Pane.h"
#include "views/window/WindowControls.h"

namespace Orvalo {

struct NativeWindowSetup {
    const wchar_t* className;
    uint32_t code;   // the child's id: a window kind code
    DWORD style = 0; // besides WS_CHILD and WS_CLIPSIBLINGS
    DWORD extendedStyle = 0;
    int32_t extraHeight = 0;   // a combo box is made with room for its open list
    void* parameter = nullptr; // for the class's WM_CREATE
};

class CNativePane : public CPane, public CNativeControl {
public:
    ~CNativePane() override;

    HWND GetNativeWindow() const { return mSubclass ? mSubclass->GetHandle() : nullptr; }
    HWND GetNativeHandle() const override;

    // Has the child paint itself at once.
    void DrawContent(const CDrawRequest& request) override;

protected:
    CNativePane(CView& supervisor, const PaneSetup& setup);

    // Makes the child over `GetNativeRect`, subclasses it, and shows and enables it as the pane is.
    void CreateNativeWindow(const NativeWindowSetup& setup);
    // For a destructor that must be rid of the child before the class's members go.
    void DestroyNativeWindow();
    // Answers 0 without a child.
    LRESULT SendNative(UINT id, WPARAM wParam = 0, LPARAM lParam = 0) const;

    // In local coordinates.
    virtual CRect GetNativeRect() const { return GetImage(); }
    // Puts the child over its rectangle, or out of sight while the supervisor shows none of that.
    virtual void MoveNativeWindow();
    virtual bool ShouldEnableNativeWindow() const { return IsEnabled() && IsActive(); }
    void UpdateNativeEnabling();
    // The child exists and is ours, but has not been shown yet.
    virtual void OnNativeWindowCreated() {}

    // The child's messages

    virtual LRESULT HandleNativeMessage(const NativeMessage& message);
    virtual LRESULT CallDefaultProc(const NativeMessage& message);

    // Swallows the click if the keyboard target refuses to resign.
    virtual LRESULT OnNativeMouseButton(const NativeMessage& message);
    virtual LRESULT OnNativeLeftButtonDown(const NativeMessage& m) { return OnNativeMouseButton(m); }
    virtual LRESULT OnNativeLeftButtonUp(const NativeMessage& m) { return OnNativeMouseButton(m); }
    virtual LRESULT OnNativeLeftButtonDoubleClick(const NativeMessage& m) { return OnNativeMouseButton(m); }
    virtual LRESULT OnNativeRightButtonDown(const NativeMessage& m) { return OnNativeMouseButton(m); }
    virtual LRESULT OnNativeRightButtonUp(const NativeMessage& m) { return OnNativeMouseButton(m); }
    virtual LRESULT OnNativeRightButtonDoubleClick(const NativeMessage& m) { return OnNativeMouseButton(m); }
    // The framework sets the cursor.
    virtual LRESULT OnNativeSetCursor(const NativeMessage&) { return TRUE; }

    // The framework gets the key, and the child never does.
    virtual LRESULT OnNativeKey(const NativeMessage& message);
    // The framework gets the key first, and the child if nobody wants it.
    virtual LRESULT OnNativeSystemKey(const NativeMessage& message);
    LRESULT OfferKeyToFramework(const NativeMessage& message);
    // For an override that lets the child have a key, of which the framework then knows nothing.
    LRESULT PassKeyToChild(const NativeMessage& message);

    virtual LRESULT OnNativeSetFocus(const NativeMessage& message);
    virtual LRESULT OnNativeKillFocus(const NativeMessage& m) { return CallDefaultProc(m); }
    virtual LRESULT OnNativeCancelMode(const NativeMessage& m) { return CallDefaultProc(m); }
    virtual LRESULT OnNativeOtherMessage(const NativeMessage& m) { return CallDefaultProc(m); }

    // An override calls these.
    void FrameChanged(const EdgeDeltas& deltas) override;
    void OnShown() override;
    void OnHidden() override;
    void OnEnabled() override { UpdateNativeEnabling(); }
    void OnDisabled() override { UpdateNativeEnabling(); }
    void OnActivated() override;
    void OnDeactivated() override;
    void OnMouseExit() override;

    bool RefreshOnScroll(CPoint delta) override;

private:
    void SubclassNativeWindow(HWND child);
    void ShowNativeWindow(bool show);
    // Moves, hover and leave all reach the child; once it has asked to hear of the leave, the framework tells it.
    LRESULT OnNativePointer(const NativeMessage& message);
    void TakeOverLeaveTracking();

    std::optional<CWindowSubclass> mSubclass;
    // The child asked the system to say when the pointer leaves it, and we took that over.
    bool mChildAwaitsLeave = false;
};

} // namespace Orvalo
