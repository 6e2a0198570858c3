// A top-level window: a native window, the root of a tree of views, and an executable, which is opened, run and closed.
// The native window and the views exist from `Create` to `Close`; a closed window can be opened again.
//
// Geometry is that of the client area unless a name says "window", and global coordinates are the screen's, or for an
// MDI document its MDI client's. A derived class that overrides a hook of closing calls `Dispose` in its destructor.
//
// The bodies are in Window.cpp (opening and closing) and, by topic, in WindowActivation, WindowMessages, WindowMouse,
// WindowKeys, WindowDrawing, WindowGeometry and WindowPositioning.cpp.
#pragma once

#include "runtime/messages/ValueMessage.h"
#include "runtime/process/Executable.h"
#include "views/desktop/WinDragTarget.h"
#include "views/tree/Context.h"
#include "views/window/NativeWindow.h"
#include "views/window/WindowControls.h"
#include "views/window/WindowPlacement.h"
#include "views/window/WindowStyling.h"

namespace Orvalo {

class CBlock;

enum class CenterOn { kMainScreen, kOwner };

class CWindow : public CContext, public CExecutable {
public:
    CWindow(CExecutable* parent, WindowStyle kind, WindowFeatures features, const WindowPlacement& placement,
            CObjID id = {}, bool autoOpen = false);
    CWindow(CExecutable* parent, WindowStyle kind, const UlaLayoutRecord& record);
    CWindow(CExecutable* parent, const UlaLayoutRecord& record);
    ~CWindow() override;

    // Null for a window that is not one of ours.
    static CWindow* FromHandle(HWND handle);
    static CWindow* FromHandleOrAncestor(HWND handle);
    static CWindow* FromPoint(CPoint screenPoint);

    // Opening and closing

    // Each lays the text's views into the window, unless that has been created already, and opens it.
    void OpenFromLayoutText(const char* text);
    void OpenFromLayoutBlock(const CBlock& block);
    void OpenFromLayoutResourceId(uint16_t id);
    void OpenFromLayoutResourceName(const CString& name);

    // Makes the native window, hidden. Opening does this if nobody has.
    void Create();
    // Also takes down a window that was created but never opened.
    void Close() override;
    // A view that will not give up the keyboard target keeps the window open.
    bool CanClose() override { return PassTargetUp(); }
    // Closes the window and lets go of its menu bar. Safe to call twice.
    void Dispose() noexcept;

    // What the window is

    HWND GetNativeWindow() const { return mNativeWindow; }
    HWND GetOwnerHandle() const { return mOwnerHandle; }
    CWindow* GetOwnerWindow() const { return FromHandleOrAncestor(mOwnerHandle); }
    HWND GetNativeHandle() const override;
    HWND GetWindowHandle() const override;
    CMessenger* FindChildById(CObjID id) override;
    // An MDI frame answers with the native parent of its documents.
    virtual HWND GetMDIClientHandle() const { return nullptr; }

    WindowStyle GetKind() const { return mKind; }
    // What the kind has made of the features that were asked for; none before the window is created.
    bool HasFeature(WindowFeature feature) const { return mActualFeatures.Has(feature); }
    bool IsPopup() const { return mKind == kWin_Popup; }
    bool IsFloating() const { return mKind == kWin_Palette || mKind == kWin_Toolbar; }
    bool IsTopmostTool() const { return mKind == kWin_TopmostTool; }
    bool IsMDIFrame() const { return mKind == kWin_MDIFrame; }
    bool IsMDIDocument() const { return mKind == kWin_MDIDocument; }
    bool IsFrameOrOwned() const { return IsFloating() || IsTopmostTool() || IsMDIFrame(); }
    bool AcceptsKeyboardTarget() const { return !IsFrameOrOwned() && !IsPopup(); }

    // A modal window holds the desktop and disables its owner while it is shown. Creation resets it by the kind.
    bool IsModal() const { return mStatus.Has(kModal); }
    void SetModal(bool modal);
    bool AcceptsDroppedFiles() const { return mFeatures.Has(kWin_DropFiles); }
    void SetAcceptsDroppedFiles(bool accepts);

    CString GetTitle() const { return GetNativeText(mNativeWindow); }
    // The title may be a localized-string key.
    void SetTitle(const CString& title);
    void SetLargeIcon(HICON icon) { Send(WM_SETICON, ICON_BIG, reinterpret_cast<LPARAM>(icon)); }
    void SetSmallIcon(HICON icon) { Send(WM_SETICON, ICON_SMALL, reinterpret_cast<LPARAM>(icon)); }
    // For a window with a status line; an empty text when the mouse is over nothing that has help.
    virtual void ShowHelpText(const CString&) {}

    // Showing, enabling and activating

    void Show() override;
    void Hide() override;
    void Enable() override;
    void Disable() override;
    void Activate() override;
    void Deactivate() override;
    // Shows the window in front, with the keyboard target on its first tab stop.
    virtual void ShowAndSelect();
    void BringToFront();
    void ActivateAndTarget();
    // Changes the frame's look, and not the system's active window.
    void DrawActiveFrame(bool active);

    // The keyboard

    // Offers a native key message to the running tracker, or else to the target chain. The character of a key that was
    // handled counts as handled too, unless `keepCharacters` is set.
    bool PreTranslateKeyMessage(const NativeMessage& message, bool keepCharacters = false);
    static void ResetKeyRepeatTracking();

    bool ShowsKeyboardAccelerators() const { return ShowsCue(UISF_HIDEACCEL); }
    void SetShowKeyboardAccelerators(bool show);
    bool ShowsFocusRectangles() const { return ShowsCue(UISF_HIDEFOCUS); }
    void SetShowFocusRectangles(bool show) { ShowCue(UISF_HIDEFOCUS, show); }

    // Key commands work only while the accelerators show.
    void AddKeyCommandView(CPane& view) override { mKeyCommandViews.push_back(&view); }
    void RemoveKeyCommandView(CPane& view) override { std::erase(mKeyCommandViews, &view); }
    bool HandleKeyCommand(const CKeyboardMessage& message);
    bool HandleKeyCommandInOwnedWindows(const CKeyboardMessage& message);
    static bool HandleKeyCommandInFloatingWindows(const CKeyboardMessage& message);

    void AddPushButton(CWindowButton& button);
    void RemovePushButton(CWindowButton& button);
    // These three pass over buttons that are hidden, disabled or inactive.
    CWindowButton* GetDefaultButton() const;
    virtual CWindowButton* GetCancelButton() const;
    CWindowButton* GetEnterKeyButton() const { return FindEnterKeyButton(true); }
    // The focused button, unless that cancels; else the default button.
    CWindowButton* FindEnterKeyButton(bool usableOnly) const;
    void SetDefaultButton(const CWindowButton* button);
    void SetCancelButton(const CWindowButton* button);
    // Null stands for the button that Enter presses.
    void HighlightDefaultButton(const CWindowButton* button);
    void UpdateDefaultButtonHighlight() { HighlightDefaultButton(nullptr); }
    void SwapDefaultAndCancelButtons();

    // The menu bar

    CWindowMenuBar* GetMenuBar() const { return mMenuBar; }
    void SetMenuBar(CWindowMenuBar* bar);
    CWindowMenuBar* DetachMenuBar();
    void RefreshMenuBar(bool keysOnly, bool titlesOnly);
    void RedrawMenuBar();

    // Drawing

    bool IsDrawBuffered() const { return mStatus.Has(kDrawBuffered); }
    void SetDrawBuffered(bool buffered);
    // Views whose native child window paints them: their pending paints survive our own drawing.
    void AddExcludedView(CView& view) { mExcludedViews.push_back(&view); }
    void RemoveExcludedView(CView& view) { std::erase(mExcludedViews, &view); }
    static void UpdateAllWindowsNow();
    // The system puts what the thread's windows have drawn on the screen when the thread next waits for messages. A
    // caller that is about to keep it from them for a while, as a request to a server does, has it shown now.
    static void ShowDrawingNow();

    ViewBackground GetBackgroundFill() const override;
    void DrawAll(const CDrawRequest& request) override;
    CRegion GetInvalidRegion() const override;
    void ValidateContextRegion(const CRegion& region) override;
    void InvalidateContextRegion(const CRegion& region) override;

    // Geometry

    CPoint GetGlobalOrigin() const;
    CPoint GetClientOriginOnScreen() const { return GetGlobalOrigin(); }
    CPoint GetPortSize() const;
    CRect GetGlobalClientBounds() const { return CRect::At(GetGlobalOrigin(), GetPortSize()); }
    // On the screen, also for an MDI document.
    CRect GetWindowBounds() const;
    CRect GetGlobalWindowBounds() const;
    CPoint GetWindowSize() const { return GetWindowBounds().Size(); }
    // The thickness of the frame, with caption and menu bar, around the client area.
    CInsets GetFrameInsets();
    CPoint GetMinimumSize() const override { return {16, 16}; }

    // All of these leave full-screen mode.
    void SetGlobalClientBounds(const CRect& bounds);
    void SetGlobalWindowBounds(const CRect& bounds);
    void InsetBounds(const EdgeDeltas& deltas);
    // Ignores a size that is not positive.
    void SetSize(CPoint size);
    void ResizeBy(CPoint delta) { InsetBounds({0, 0, delta.x, delta.y}); }
    void ApplySizeLimits();
    void MoveTo(CPoint topLeft);
    void MoveWindowTo(CPoint topLeft);
    void MoveBy(CPoint delta) { MoveTo(GetGlobalOrigin() + delta); }

    void Maximize() { ShowAs(SW_SHOWMAXIMIZED); }
    void Minimize() { ShowAs(SW_SHOWMINIMIZED); }
    void Restore() { ShowAs(SW_SHOWNORMAL); }
    void Zoom() { Maximize(); }
    void Collapse() { Minimize(); }
    bool IsZoomed() const { return IsMaximized(); }
    bool IsCollapsed() const { return IsMinimized(); }

    // The client area covers the monitor, and the frame lies outside it.
    bool IsFullScreen() const { return mStatus.Has(kFullScreen); }
    void EnterFullScreen();
    void ExitFullScreen();
    void ToggleFullScreen() { IsFullScreen() ? ExitFullScreen() : EnterFullScreen(); }

    // The window tells itself and its parents of each change, as `Ids::kWindowResize` and `Ids::kWindowMove`, with the
    // phases of a drag. A live change is one drag from start to end; any other is a whole drag by itself.
    bool IsLiveResizing() const { return mStatus.Has(kLiveResizing); }
    bool IsLiveMoving() const { return mStatus.Has(kLiveMoving); }
    void SetLiveResizing(bool live);
    void SetLiveMoving(bool live);

    // Placement

    const WindowPlacement& GetPlacement() const { return mPlacement; }
    void SetPlacement(const WindowPlacement& placement) { mPlacement = placement; }
    // Where the placement's rule would put the window.
    CRect GetPlacementBounds();
    // Takes the placement's bounds; its state takes effect when the window is shown.
    void ApplyPlacement();
    void SavePlacement();

    // For an MDI document, the first two answer its MDI client's area.
    CRect GetMonitorWorkArea(int32_t monitor) const;
    CRect GetCurrentMonitorWorkArea() const;
    CRect GetScreenWorkArea() const;
    virtual CInsets GetConstrainMargins() const { return CInsets::All(2); }
    // The largest client rectangle that the work area and the maximum size allow, as near as may be to the present one.
    CRect ConstrainBounds();
    // Moves a window that is partly off the screens onto one, and with `shrink` also makes it fit.
    void ConstrainToScreen(bool shrink);
    void Center(CenterOn where);
    // At fractions of the free space: 0.5 is the middle.
    void PositionOnScreen(double xFraction, double yFraction);

    // Every native message comes through here. An override takes those it wants, and passes the others on to this.
    virtual LRESULT WindowProc(const NativeMessage& message);

protected:
    // Once the native window exists, and before its views are deleted.
    virtual void CreateContents() {}
    virtual void WillClose() {}
    virtual LRESULT CallDefaultWindowProc(const NativeMessage& message);

    bool DoCommand(const CCommandMessage& message) override;
    bool DoKey(const CKeyboardMessage& message) override;
    void OnLeaveTargetChain() override { UpdateDefaultButtonHighlight(); }
    void OnTargetChanged() override;

    void OnOpen() override;
    void OnClose() override { Destroy(); }
    void OnSuspend() override;
    void OnResume() override;

    void OnShown() override { UpdateDefaultButtonHighlight(); }
    void OnEnabled() override { RefreshMenuBar(false, true); }
    void OnDisabled() override { RefreshMenuBar(false, true); }
    void OnActivated() override { RefreshMenuBar(false, false); }
    void OnDeactivated() override { RefreshMenuBar(false, false); }

private:
    // All of it goes with the native window.
    enum Status : uint32_t {
        kModal = 1 << 0,
        kHoldsDesktop = 1 << 1,
        kOwnerWasAsked = 1 << 2,
        kOwnerWasDisabled = 1 << 3,
        kInSizeMoveLoop = 1 << 4,
        kLiveResizing = 1 << 5,
        kLiveMoving = 1 << 6,
        kShowOnResume = 1 << 7,
        kActivateOnResume = 1 << 8,
        kDrawBuffered = 1 << 9,
        kFullScreen = 1 << 10,
        kHoldsBatch = 1 << 11,
    };

    // Resizing or moving.
    struct Change {
        CObjID code;
        Status live;
    };
    static const Change kResize, kMove;

    // False when the status already has the value.
    bool ChangeStatus(Status status, bool on);
    LRESULT Send(UINT message, WPARAM wParam = 0, LPARAM lParam = 0) const;

    template <typename Build, typename Source>
    void OpenFromLayout(Build build, const Source& source);
    void CreateNativeWindowOfKind();
    void CreateNativeWindow(DWORD style, DWORD extendedStyle);
    HWND FindMDIClient() const;
    void AddSizeBox();
    void Destroy();
    void DestroyNativeWindow() noexcept;

    int GetShowCommand() const;
    bool ShowAsFirstWindow();
    void SelectFirstTabStop();
    void DisableOwner();
    void EnableOwner();
    std::vector<ViewRef<CWindow>> ListOwnedFloatingWindows() const;
    void EnableOwnedWindows(bool enable);
    void BroadcastActivation(bool activating, HWND other);
    void UpdateActivation(const CWindow& activated, const CWindow* previous);
    void UpdateDeactivation(const CWindow& deactivated, const CWindow* next);
    bool SharesActivationWith(const CWindow* other) const;
    static void SuspendApplication();
    static void ResumeApplication();

    LRESULT OnActivate(const NativeMessage& message);
    LRESULT OnActivateApp(const NativeMessage& message);
    LRESULT OnNcActivate(const NativeMessage& message);
    LRESULT OnMDIActivate(const NativeMessage& message);
    LRESULT OnSetFocus(const NativeMessage& message);
    LRESULT OnEnable(const NativeMessage& message);
    LRESULT OnShowWindow(const NativeMessage& message);
    LRESULT OnCancelMode(const NativeMessage& message);
    LRESULT OnCloseRequest();
    LRESULT OnInitMenu();
    LRESULT OnCommand(const NativeMessage& message);
    LRESULT OnScroll(const NativeMessage& message);
    LRESULT OnDrawItem(const NativeMessage& message);
    LRESULT OnNotify(const NativeMessage& message);
    LRESULT OnUpdateUIState(const NativeMessage& message);
    LRESULT OnDisplayChange(const NativeMessage& message);
    LRESULT OnThemeChanged(const NativeMessage& message);
    LRESULT OnPaint();

    LRESULT OnEnterSizeMove(const NativeMessage& message);
    LRESULT OnExitSizeMove(const NativeMessage& message);
    LRESULT OnSize(const NativeMessage& message);
    LRESULT OnMove(const NativeMessage& message);
    LRESULT OnWindowPosChanging(const NativeMessage& message);
    LRESULT OnRestateSize();
    LRESULT OnWindowPosChanged(const NativeMessage& message);
    LRESULT OnGetMinMaxInfo(const NativeMessage& message);
    void EndLiveChanges();
    void SetLive(const Change& change, bool live);
    void AnnounceStep(const Change& change);
    void Notify(const Change& change, std::initializer_list<EValuePhase> phases);

    LRESULT OnMouseMove(const NativeMessage& message);
    LRESULT OnButtonDown(const NativeMessage& message, CObjID button);
    LRESULT OnButtonUp(const NativeMessage& message, CObjID button);
    LRESULT OnMouseWheel(const NativeMessage& message);
    LRESULT OnSetCursor(const NativeMessage& message);
    void Hover(CPoint clientPoint);
    void DispatchButton(MouseEvent event, void (CView::*dispatch)(const MouseEvent&));

    LRESULT OnKey(const NativeMessage& message);
    LRESULT OnSystemKey(const NativeMessage& message);
    bool DoShortcut(const CKeyboardMessage& message);
    bool IsCloseKey(const CKeyboardMessage& message) const;
    void SendCloseCommand();
    bool ShowsCue(WORD hideFlag) const;
    void ShowCue(WORD hideFlag, bool show);
    void PropagateKeyboardAccelerators(bool show);
    CWindowButton* FindButton(bool (CWindowButton::*isMarked)() const, bool usableOnly) const;

    static void UpdateAllWindows();
    void RedrawNow(UINT children);

    CRect GetClientBoundsOnScreen() const;
    CRect GetMDIClientArea() const;
    void UpdateFrameInsets();
    void MoveNativeWindow(const CRect& outer);
    void FitFrameTo(CPoint size);
    void SyncFrameToWindow() { FitFrameTo(GetPortSize()); }
    void FinishBoundsChange();
    void ShowAs(int showCommand);

    const WindowStyle mKind;
    WindowFeatures mFeatures;
    WindowFeatures mActualFeatures;
    Flags<Status> mStatus;

    HWND mNativeWindow = nullptr;
    HWND mOwnerHandle = nullptr;
    CWinDragTarget::Registration mDropTarget;
    std::optional<int32_t> mStartupShowCommand;

    WindowPlacement mPlacement;
    CRect mBoundsBeforeFullScreen;
    CInsets mFrameInsets;
    // The last size from outside that the window would not take, and how often in a row it was asked for.
    CPoint mRefusedSize;
    int mRefusals = 0;

    std::vector<CPane*> mKeyCommandViews;
    std::vector<CWindowButton*> mPushButtons;
    std::vector<CView*> mExcludedViews;
    CWindowMenuBar* mMenuBar = nullptr;
};

} // namespace Orvalo
