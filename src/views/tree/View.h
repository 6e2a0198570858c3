// The base of everything that occupies a rectangle in a window. A window's views form a tree with a `CContext` at the
// root; every other view is a `CPane`, owned by its supervisor. The first child is in front. To write a control, start
// with Pane.h.
//
// A view has three rectangles in its own, local coordinates: the image is the extent of its content, the local frame
// the part of it that shows, and the scroll bounds the area over which the local frame may move. On an axis that does
// not scroll all three agree. The frame is the local frame as the supervisor sees it.
#pragma once

#include "graphics/ports/DrawRequest.h"
#include "layout/options/ViewOptions.h"
#include "runtime/Rounding.h"
#include "runtime/input/InputEvent.h"
#include "runtime/messages/Messenger.h"
#include "runtime/text/String.h"
#include "views/tree/TipKind.h"
#include "views/tree/ViewRef.h"

#include <functional>
#include <memory>
#include <optional>
#include <ranges>
#include <vector>

namespace Orvalo {

class CContext;
class CDrop;
class CPane;
class CTip;
class CTracker;
class CWindow;
struct UlaLayoutRecord;

// How far each edge of a rectangle has moved. Its width and height are the change in size.
using EdgeDeltas = CRect;

struct ViewBackground {
    CFill fill;
    CPoint patternOrigin{};
};

struct ScrollState {
    CPoint delta;
    CPoint position;
    CPoint range;
    CPoint frameSize;
};

struct ScrollMode {
    bool entire = false; // redraw everything in place of moving pixels
    bool chunky = false; // draw the uncovered strips one by one
};

struct MouseWaitResult {
    bool dragged;
    CPoint point; // where the wait ended
};

class CView : public virtual CMessenger {
public:
    ~CView() override;

    // Hidden by a class that adds constants of its own to the layout language.
    static void RegisterConstants(UlaLayoutRecord&) {}

    std::weak_ptr<const void> GetLifetime() const { return mLifetime; }

    // The tree

    // Null while the view is in no window.
    CContext* GetContext() const { return mContext; }
    virtual CView* GetSupervisor() const { return nullptr; }
    // This view, or one of its descendants.
    bool IsOrContains(const CView* view) const;

    bool HasChildViews() const { return !mChildren.empty(); }
    size_t CountChildren() const { return mChildren.size(); }
    CPane& GetChild(size_t index) const { return *mChildren.at(index); }
    // The count, when it is no child.
    size_t IndexOfChild(const CView* child) const;
    // Front to back. The loop must not add or remove any; one that might uses `ForEachChild`.
    auto Children() const
    {
        return mChildren | std::views::transform([](const std::unique_ptr<CPane>& child) -> CPane& { return *child; });
    }
    void ForEachChild(const std::function<void(CPane&)>& visit);

    // Makes a `Pane(*this, arguments...)` behind the other children.
    template <typename Pane, typename... Arguments>
    Pane& AddChild(Arguments&&... arguments)
    {
        auto child = std::make_unique<Pane>(*this, std::forward<Arguments>(arguments)...);
        Pane& added = *child;
        Adopt(std::move(child));
        return added;
    }
    // Both end a drag that is running on a pane they delete.
    void DeleteChild(CPane& child);
    void DeleteChildren();

    // For moving a pane to another place in the tree. Null when it is no child.
    [[nodiscard]] std::unique_ptr<CPane> RemoveChild(CPane& child);
    void InsertChild(size_t index, std::unique_ptr<CPane> child);
    void AppendChild(std::unique_ptr<CPane> child);

    CView* FindAncestorById(CObjID id, bool deep = true) const;
    // A child is found before any grandchild, whereas `FindById` goes depth first.
    CPane* FindDescendantById(CObjID id, bool deep = true) const;
    CMessenger* FindChildById(CObjID id) override;

    // Null also when the view is of another class.
    template <typename View>
    View* FindDescendant(CObjID id) const
    {
        return dynamic_cast<View*>(FindDescendantById(id));
    }

    template <typename View>
    View* FindAncestor() const
    {
        for (CView* ancestor = GetSupervisor(); ancestor; ancestor = ancestor->GetSupervisor()) {
            if (auto* found = dynamic_cast<View*>(ancestor))
                return found;
        }
        return nullptr;
    }

    // As a messenger's, but safe when the view's own handler deletes it.
    bool HandleCommand(const CCommandMessage& message) override;
    bool HandleValue(const CValueMessage& message) override;
    bool HandleKey(const CKeyboardMessage& message) override;

    // Gives each view of the tree its one `OnPrepare`, children first.
    void Prepare();
    bool IsPrepared() const { return mState.Has(kPrepared); }
    // Forgets all options, states and geometry.
    virtual void Reset();

    // Options

    bool UsesDrawBuffer() const { return mOptions.Has(kView_DrawBuffer) && !IsDrawBufferSuppressed(); }
    // Also keeps the view from showing through its transparent children.
    virtual bool IsDrawBufferSuppressed() const { return false; }
    bool AcceptsMouseEvents() const { return !mOptions.Has(kView_IgnoreMouseEvents); }
    bool IsNoFocusOnClick() const { return mOptions.Has(kView_NoFocusOnClick); }
    bool IsNoTabNavigate() const { return mOptions.Has(kView_NoTabNavigate); }
    bool IsSupressSurrenders() const { return mOptions.Has(kView_SupressSurrenders); }

    void SetInvalidOnActivate(bool on) { mOptions.Set(kView_InvalidOnActivate, on); }
    void SetDrawBuffer(bool on) { mOptions.Set(kView_DrawBuffer, on); }
    void SetDrawParts(bool on) { mOptions.Set(kView_DrawParts, on); }
    void SetContextClick(bool on) { mOptions.Set(kView_ContextClick, on); }
    void SetIgnoreMouseEvents(bool on) { mOptions.Set(kView_IgnoreMouseEvents, on); }
    void SetMultiOnMouseUp(bool on) { mOptions.Set(kView_MultiOnMouseUp, on); }
    void SetNoFocusOnClick(bool on) { mOptions.Set(kView_NoFocusOnClick, on); }
    void SetNoTabNavigate(bool on) { mOptions.Set(kView_NoTabNavigate, on); }
    void SetSupressSurrenders(bool on) { mOptions.Set(kView_SupressSurrenders, on); }

    // States. Shown and enabled are the view's own wishes; it is visible and enabled when its ancestors agree.

    bool IsVisible() const { return IsShown() && IsParentVisible(); }
    bool IsShown() const { return mState.Has(kShown); }
    bool IsParentVisible() const { return mState.Has(kParentVisible); }
    void SetParentVisible(bool visible);
    void SetShown(bool shown) { shown ? Show() : Hide(); }
    virtual void Show();
    virtual void Hide();

    bool IsEnabled() const { return IsEnabledSelf() && IsParentEnabled(); }
    bool IsEnabledSelf() const { return mState.Has(kEnabled); }
    bool IsParentEnabled() const { return mState.Has(kParentEnabled); }
    void SetParentEnabled(bool enabled);
    void SetEnabled(bool enabled) { enabled ? Enable() : Disable(); }
    virtual void Enable();
    virtual void Disable();

    // The remaining states are those of the view's window.
    bool IsActive() const { return mState.Has(kActive); }
    void SetActive(bool active) { active ? Activate() : Deactivate(); }
    virtual void Activate();
    virtual void Deactivate();

    // Visible, active and enabled: what a view must be to act on a key.
    bool IsResponsive() const { return IsVisible() && IsActive() && IsEnabled(); }

    bool IsRestored() const { return !IsMinimized() && !IsMaximized(); }
    bool IsMinimized() const { return mState.Has(kMinimized); }
    bool IsMaximized() const { return mState.Has(kMaximized); }
    void SetRestored();
    void SetMinimized();
    void SetMaximized();

    // The keyboard target, and the Tab order: depth first, a view before its children

    bool IsTargetOption() const { return mOptions.Has(kView_Target); }
    bool IsBullseyeOption() const { return mOptions.Has(kView_Bullseye); }
    bool IsTabStop() const { return mOptions.Has(kView_TabStop); }
    bool HasTargetRing() const { return mOptions.Has(kView_TargetRing); }
    // Each implies those before it.
    void SetTargetOptions(bool target, bool bullseye, bool tabStop);
    // Keeps a hidden or disabled view from holding the target.
    void UpdateTargetability();

    virtual bool AcceptsTabFocus() const { return IsTabStop() && IsBullseye(); }
    CView* FindFirstTabStop();
    CView* FindLastTabStop();
    // Continues the search beyond the child `from`, or from this view itself. It wraps at the root.
    CView* FindNextTabStop(const CView* from, bool forward);
    virtual bool TakeTargetAndSelect() { return BecomeTargetAndSelect(); }
    bool TargetFirstTabStop(bool forward = true);

    // Coordinates. Each origin says where the local (0, 0) lies in the other system.

    CPoint GetLocalOrigin() const { return mFrameLocation - mLocalFrame.TopLeft(); }
    CPoint GetContextOrigin() const;
    CPoint GetScreenOrigin() const;
    CPoint GetImageOffset() const { return -mImage.TopLeft(); }

    CPoint LocalToSupervisorPoint(CPoint point) const { return point + GetLocalOrigin(); }
    CPoint SupervisorToLocalPoint(CPoint point) const { return point - GetLocalOrigin(); }
    CPoint LocalToContextPoint(CPoint point) const { return point + GetContextOrigin(); }
    CPoint ContextToLocalPoint(CPoint point) const { return point - GetContextOrigin(); }
    CPoint LocalToScreenPoint(CPoint point) const { return point + GetScreenOrigin(); }
    CPoint ScreenToLocalPoint(CPoint point) const { return point - GetScreenOrigin(); }

    CRect LocalToSupervisorRect(const CRect& rect) const { return rect.Offset(GetLocalOrigin()); }
    CRect SupervisorToLocalRect(const CRect& rect) const { return rect.Offset(-GetLocalOrigin()); }
    CRect LocalToContextRect(const CRect& rect) const { return rect.Offset(GetContextOrigin()); }
    CRect ContextToLocalRect(const CRect& rect) const { return rect.Offset(-GetContextOrigin()); }
    CRect LocalToScreenRect(const CRect& rect) const { return rect.Offset(GetScreenOrigin()); }
    CRect ScreenToLocalRect(const CRect& rect) const { return rect.Offset(-GetScreenOrigin()); }

    CRegion LocalToSupervisorRegion(const CRegion& region) const { return region.Moved(GetLocalOrigin()); }
    CRegion SupervisorToLocalRegion(const CRegion& region) const { return region.Moved(-GetLocalOrigin()); }
    CRegion LocalToContextRegion(const CRegion& region) const { return region.Moved(GetContextOrigin()); }
    CRegion ContextToLocalRegion(const CRegion& region) const { return region.Moved(-GetContextOrigin()); }
    CRegion LocalToScreenRegion(const CRegion& region) const { return region.Moved(GetScreenOrigin()); }
    CRegion ScreenToLocalRegion(const CRegion& region) const { return region.Moved(-GetScreenOrigin()); }

    // The frame

    const CRect& GetLocalFrame() const { return mLocalFrame; }
    int32_t GetFrameWidth() const { return mLocalFrame.Width(); }
    int32_t GetFrameHeight() const { return mLocalFrame.Height(); }
    virtual CRect GetFrame() const { return CRect::At(mFrameLocation, mLocalFrame.Size()); }
    void SetFrame(const CRect& frame);
    void SetFrameSize(CPoint size);
    void ChangeFrameBy(const EdgeDeltas& deltas);

    virtual CPoint GetMinimumSize() const { return {}; }
    virtual CPoint GetMaximumSize() const { return {INT32_MAX, INT32_MAX}; }
    virtual CPoint GetPreferredSize() const { return GetMinimumSize(); }

    ViewBindings GetBinding() const { return mBinding; }
    // Takes effect at the next change of size.
    void SetBinding(ViewBindings binding) { mBinding = binding; }
    virtual CRect GetParentImage() const = 0;
    // Moves and sizes the view as its binding says.
    virtual void ParentImageChanged(const EdgeDeltas& deltas);

    // The image, and scrolling

    const CRect& GetImage() const { return mImage; }
    // Keeps the scroll position where it can.
    void SetImageRect(const CRect& image, bool redraw = true);
    // Brings `anchor` to the given fractions of the frame. An axis that does not scroll keeps its extent.
    virtual void SetImageRectAt(const CRect& image, CPoint anchor, double xFraction, double yFraction,
                                RoundingFunction round, bool redraw);
    // The area that the view offers to its children.
    virtual CRect GetContentArea(InteriorKind) const { return mImage; }
    CRect GetImageAdjusted(InteriorKind kind) const { return GetContentArea(kind); }

    bool IsXScrollable() const { return mBinding.Has(kBind_XScrollable); }
    bool IsYScrollable() const { return mBinding.Has(kBind_YScrollable); }
    // Scrolling moves the local frame over the image, or, with big coordinates, the image under the local frame.
    bool UsesSmallCoordinates() const { return !UsesBigCoordinates(); }
    bool UsesBigCoordinates() const { return mOptions.Has(kView_BigCoordinates); }

    ScrollMode GetScrollMode() const;
    void SetScrollMode(ScrollMode mode);
    void SetSmoothScroll() { SetScrollMode({}); }
    void SetChunkyScroll() { SetScrollMode({.chunky = true}); }
    void SetEntireScroll() { SetScrollMode({.entire = true}); }

    const CRect& GetScrollBounds() const { return mScrollBounds; }
    CPoint GetScrollPosition() const { return mLocalFrame.TopLeft() - mScrollBounds.TopLeft(); }
    CPoint GetScrollRange() const { return mScrollBounds.Size() - mLocalFrame.Size(); }
    int32_t GetScrollX() const { return GetScrollPosition().x; }
    int32_t GetScrollY() const { return GetScrollPosition().y; }
    int32_t GetScrollRangeX() const { return GetScrollRange().x; }
    int32_t GetScrollRangeY() const { return GetScrollRange().y; }
    [[nodiscard]] CPoint ClampScrollPosition(CPoint position) const;
    bool IsOutsideFrame(CPoint point) const { return !mLocalFrame.Contains(point); }

    // Jumps there and invalidates, telling nobody.
    void SetScrollPosition(CPoint position);
    // These move the pixels and draw the rest at once. `notify` asks for `OnScrollStateChanged`; with `keepPort`, the
    // caller has set the port's origin and clip. `ScrollBy` alone does not stop at the scroll bounds.
    void ScrollBy(CPoint delta, bool notify = true, bool keepPort = false);
    void ScrollTo(CPoint position, bool notify = true, bool keepPort = false);
    // Scrolls to a rectangle of which nothing shows; with `partial`, also to one that is cut off.
    void RevealRect(const CRect& rect, bool notify = true, bool keepPort = false);
    void RevealRectEx(const CRect& rect, bool partial, bool notify = true, bool keepPort = false);
    void RevealRectCentered(const CRect& rect, bool notify = true, bool keepPort = false);

    // Regions, in local coordinates. Visible is what ancestors and siblings leave of the frame; exposed is that less
    // the visible children.

    virtual CRegion GetFrameRegion() const { return mLocalFrame; }
    virtual CRegion GetVisibleRegion() const { return mLocalFrame; }
    CRegion GetExposedFrameRegion() const;
    CRegion GetExposedRegion() const;
    // Takes out the visible children in front of `except`, or all of them.
    void ExcludeChildren(CRegion& region, const CView* except = nullptr) const;

    // The port and the look. These need the view to be in a window.

    // The window's port, or the buffer while the view draws through one.
    CSystemPort& GetPort() const;
    CPoint GetPortOffset() const { return -GetContextOrigin(); }
    void FocusPort() const;
    // From this view's coordinates to a child's.
    void FocusPortFor(const CView& child) const;
    void ClipToVisible() const;
    void ClipToExposed() const;
    void ClipToExposedFrame() const;

    virtual ViewBackground GetBackgroundFill() const;
    // Makes it the port's back fill.
    void ApplyBackground() const;
    virtual CFont GetFont() const;
    // The bold one.
    virtual CFont GetSecondFont() const;
    virtual CFont GetThirdFont() const;
    virtual CFont GetFourthFont() const;

    // Invalidating marks an area to be drawn later.

    virtual void Refresh() { InvalidateVisible(); }
    void ValidateRegion(const CRegion& region);
    void InvalidateRegion(const CRegion& region);
    void InvalidateVisibleRegion(const CRegion& region);
    void InvalidateVisible();
    virtual void InvalidateExposedRegion(const CRegion& region);
    virtual void InvalidateExposed();

    // Updating draws what is invalid of an area, and validates it.

    virtual void UpdateAlias(bool /*now*/ = true) { UpdateVisible(); }
    void UpdateRegion(const CRegion& region);
    virtual void UpdateVisible();
    void UpdateExposed();

    // Redrawing draws an area whether it is invalid or not, and leaves it so. Without `now`, it only invalidates.

    virtual void RedrawAlias(bool now) { DrawVisibleNow(now); }
    void DrawVisibleRegionNow(const CRegion& region, bool now = true);
    void DrawVisibleNow(bool now = true);
    void DrawExposedRegionNow(const CRegion& region, bool now = true);
    void DrawExposedNow(bool now = true);
    void DrawImageRegionNow(const CRegion& region, bool now = true);
    void DrawImageNow(bool now = true);

    // Drawing. Each step covers exactly the request's region, in the request's port, whose origin is set for this view.
    // The `Dispatch` forms go through the tracker that is running on the view, if there is one.

    void DispatchDrawAll(const CDrawRequest& request);
    // The children from front to back, then the view itself where they left room: no pixel is painted twice.
    virtual void DrawAll(const CDrawRequest& request);
    // The view without its children.
    void DrawSelfBuffered(const CDrawRequest& request);
    virtual void DrawSelf(const CDrawRequest& request);
    virtual void DrawContent(const CDrawRequest& request);
    // With `kView_DrawParts` these two take the place of `DrawContent`: inside the image, and around it.
    virtual void DrawImagePart(const CDrawRequest& request);
    virtual void DrawMarginPart(const CDrawRequest& request);

    // Tips and help texts

    void AddTip(const CString& text, TipKind kind = TipKind::kTip);
    void AddTipAt(const CString& text, CPoint point, TipKind kind = TipKind::kTip);
    void AddTipInRect(const CString& text, TipPlacement placement, TipKind kind = TipKind::kTip);
    void InsertTip(std::unique_ptr<CTip> tip);
    void DeleteTips();
    // The newest tip of the kind, else the oldest of the fallback kind.
    CTip* FindTip(TipKind kind, std::optional<TipKind> fallback = {}) const;

    // Shows the view's own, else the nearest ancestor's.
    virtual void UpdateTip(const InputEvent& event);
    virtual void UpdateHelpText(const InputEvent& event);
    // Asked for a tip that has no rectangle, or no text.
    virtual CRect GetTipRect(const CTip&) const { return mLocalFrame; }
    virtual CString GetTipText(const CTip&) const { return {}; }
    virtual CString GetHelpText(const CTip&) const { return {}; }

    // The mouse. Events are in local coordinates, reach disabled views too, and may delete the view that takes them.

    virtual CView* FindViewAt(CPoint point);
    // Null outside the client areas of our windows.
    static CView* FindAtScreenPoint(CPoint screenPoint);

    void DispatchMouseMoved(const InputEvent& event);
    virtual void MouseMoved(const InputEvent& event);
    virtual void AdjustCursor(const InputEvent& event);
    virtual void AdjustContextMenuCursor(const InputEvent& event);
    virtual void OnMouseEnter(const InputEvent&) {}
    virtual void OnMouseMoved(const InputEvent&) {}
    virtual void OnMouseHover(const InputEvent&) {}
    virtual void OnMouseExit() {}

    // The caller focuses and clips the port, and each hook finds it set up for its own view.
    virtual void DispatchMouseDown(const MouseEvent& event);
    virtual void MouseDown(const MouseEvent& event);
    virtual void OnPrimaryDown(const MouseEvent&) {}
    virtual void OnContextDown(const MouseEvent&) {}
    virtual void OnTertiaryDown(const MouseEvent&) {}
    virtual void OnBackwardDown(const MouseEvent&) {}
    virtual void OnForwardDown(const MouseEvent&) {}

    virtual void DispatchMouseUp(const MouseEvent& event);
    virtual void MouseUp(const MouseEvent& event);
    virtual void OnPrimaryUp(const MouseEvent&) {}
    virtual void OnContextUp(const MouseEvent&) {}
    virtual void OnTertiaryUp(const MouseEvent&) {}
    virtual void OnBackwardUp(const MouseEvent&) {}
    virtual void OnForwardUp(const MouseEvent&) {}

    // From the second click on: at the press or, with `kView_MultiOnMouseUp`, at the release. After a false answer the
    // plain hook follows.
    virtual bool OnPrimaryMultiClick(const MouseEvent&, uint32_t /*count*/) { return false; }
    virtual bool OnContextMultiClick(const MouseEvent&, uint32_t /*count*/) { return false; }
    virtual bool OnTertiaryMultiClick(const MouseEvent&, uint32_t /*count*/) { return false; }
    virtual bool OnBackwardMultiClick(const MouseEvent&, uint32_t /*count*/) { return false; }
    virtual bool OnForwardMultiClick(const MouseEvent&, uint32_t /*count*/) { return false; }
    void ResetClickCount();
    // Makes the press the first of a sequence on this view.
    void RememberClick(const MouseEvent& event);

    // A turn climbs from the view under the mouse to the first ancestor that takes it.
    bool HandleWheel(const InputEvent& event, CAxis axis, int32_t steps);
    bool HandleScrollDelta(const InputEvent& event, CPoint delta);
    virtual bool DoWheel(const InputEvent&, CAxis, int32_t /*steps*/) { return false; }
    virtual bool DoScrollDelta(const InputEvent&, CPoint /*delta*/) { return false; }

    // Waits for the release, or for a drag by `distance`.
    MouseWaitResult WaitMouseUp(const MouseEvent& press, CPoint distance);

    // The hooks of a `CViewTracker`; see `CTracker`.
    virtual void TrackSetup(CTracker&) {}
    virtual bool TrackStart(CTracker&) { return true; }
    virtual bool TrackMove(CTracker&, bool /*moved*/, bool /*modifiersChanged*/) { return true; }
    virtual bool TrackKeepGoingA(CTracker&, const CKeyboardMessage&) { return true; }
    virtual bool TrackKeepGoingB(CTracker&, const MouseEvent&) { return true; }
    virtual bool TrackStillDown(CTracker&, double /*time*/) { return true; }
    virtual void TrackEnd(CTracker&, bool /*aborted*/) {}
    virtual void TrackFinish(CTracker&) {}
    // Asks a control to report, too, while the button is held still on it.
    virtual void SetTrackedFlag() { mState.Set(kTracked); }
    bool HasTrackedFlag() const { return mState.Has(kTracked); }

    // Drag and drop

    // A view that takes the drop answers itself; the others ask their supervisor.
    virtual CView* FindDropTarget(CDrop& drop);
    virtual void OnDropEnter(CDrop&) {}
    virtual void OnDropOver(CDrop&) {}
    // False keeps the drag while the pointer is over no other target in the window.
    virtual bool AllowsDropLeave(CDrop&) { return true; }
    virtual void OnDropLeave(CDrop&) {}
    virtual void OnDrop(CDrop&) {}

protected:
    CView(const CRect& frame, ViewOptions options, ViewBindings binding, CPoint imageSize, CObjID id);

    // Tab and Shift+Tab.
    bool DoKey(const CKeyboardMessage& message) override;

    virtual void OnPrepare() {}
    virtual void OnShown() {}
    virtual void OnHidden() {}
    virtual void OnEnabled() {}
    virtual void OnDisabled() {}
    virtual void OnActivated() {}
    virtual void OnDeactivated() {}
    virtual void OnRestored() {}
    virtual void OnMinimized() {}
    virtual void OnMaximized() {}

    // Runs once the frame's corner has moved, also with no deltas when an ancestor moved. An override calls this first.
    virtual void FrameChanged(const EdgeDeltas& deltas);
    virtual void ImageChanged(const CRect& oldImage);
    void AdaptChildren(const EdgeDeltas& deltas);
    void UpdateScrollBounds();

    // Before the content of this view or of an ancestor moves.
    virtual void OnScrolled(CPoint /*delta*/) {}
    // May take parts out of the area whose pixels are about to be moved.
    virtual void AdjustScrollRegion(CRegion&, CPoint /*delta*/) {}
    virtual void OnScrollStateChanged(const ScrollState&) {}
    // A view that cannot be scrolled by moving pixels invalidates itself and answers true.
    virtual bool RefreshOnScroll(CPoint /*delta*/) { return false; }
    virtual void OnScrollDone(CPoint /*delta*/) {}

    using DrawStep = std::function<void(const CDrawRequest&)>;
    // Runs the step with the port clipped to the request's region, unless that is empty.
    static void DrawClipped(const CDrawRequest& request, const DrawStep& step);
    // Lets `draw` paint the request offscreen, and copies the result to the window.
    void DrawThroughBuffer(const CDrawRequest& request, const DrawStep& draw);

private:
    friend class CContext;
    friend class CPane;

    enum State : uint32_t {
        kShown = 1 << 0,
        kParentVisible = 1 << 1,
        kEnabled = 1 << 2,
        kParentEnabled = 1 << 3,
        kActive = 1 << 4,
        kMinimized = 1 << 5,
        kMaximized = 1 << 6,
        kPrepared = 1 << 7,
        kTracked = 1 << 8,
    };

    void Adopt(std::unique_ptr<CPane> child);
    std::unique_ptr<CPane> Disown(const CPane& child);
    void ForEachChildBackwards(const std::function<void(CPane&)>& visit);

    // False when the state already has the value.
    bool ChangeState(State state, bool on);
    void RefreshIfVisible();
    void EndOwnHover();
    CView* FindTabStopFrom(size_t childIndex);
    CView* FindTabStopBefore(size_t childIndex);

    CRect GetShownImage() const { return mImage.Intersection(mLocalFrame); }
    void MoveContent(CPoint delta);
    void MoveContentAndChildren(CPoint delta);
    void ScrollOnScreen(CPoint delta, bool keepPort);
    // Answers the parts that are left to draw.
    std::vector<CRegion> ScrollPixels(CPoint portOrigin, const CRegion& region, CPoint delta);
    void NotifyScrolled(CPoint delta);
    bool AnyRefreshOnScroll(CPoint delta);

    // Has the step draw a region straight into the window.
    void DrawNow(const CRegion& region, const DrawStep& step);
    // Answers what they left of the request.
    CRegion DrawChildren(const CDrawRequest& request);
    void DrawByParts(const CDrawRequest& request);
    void DispatchDrawSelf(const CDrawRequest& request);
    void DispatchDrawContent(const CDrawRequest& request);
    void DispatchDrawImagePart(const CDrawRequest& request);
    void DispatchDrawMarginPart(const CDrawRequest& request);

    void DispatchButton(const MouseEvent& event, void (CView::*toSelf)(const MouseEvent&),
                        void (CPane::*toChild)(const MouseEvent&));
    bool ClaimTargetForClick();
    bool OfferUpwards(const InputEvent& event, const std::function<bool(CView&, const InputEvent&)>& offer);

    CContext* mContext = nullptr;
    CSystemPort* mDrawingPort = nullptr; // while the view draws itself
    CPoint mFrameLocation;
    CRect mLocalFrame;
    CRect mImage;
    CRect mScrollBounds;
    ViewOptions mOptions;
    ViewBindings mBinding;
    Flags<State> mState;
    std::vector<std::unique_ptr<CPane>> mChildren;
    std::vector<std::unique_ptr<CTip>> mTips; // oldest first
    std::shared_ptr<const void> mLifetime = std::make_shared<char>();
};

// Null while the view is in no window.
CWindow* GetViewWindow(const CView& view);
CExecutable* GetViewExecutable(const CView& view);

void SwapViewFrames(CView& a, CView& b);

// The view that the mouse was last found over.
CView* GetHoverView();
void SetHoverView(CView& view, const InputEvent& event);
void EndHoverTracking();

// Makes the next press a first click.
void ResetViewClickTracking();

// The view that a drag is over.
CView* GetDropTargetView();
void SetDropTargetView(CView* view);

// The event with its point in another system of coordinates.
template <typename Event>
[[nodiscard]] Event MovedBy(Event event, CPoint offset)
{
    event.point += offset;
    return event;
}

} // namespace Orvalo
