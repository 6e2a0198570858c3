// The base of every view below the root. A pane lives in its supervisor's coordinates, inherits its state, fonts and
// background, and is transparent until it draws something of its own.
//
// How to write a pane (SizeBox.h is a whole one):
//
//     class CLamp : public CPane {
//     public:
//         CLamp(CView& supervisor, const PaneSetup& setup, bool lit)
//             : CPane(supervisor, setup.With(kView_InvalidOnActivate)), mLit(lit) {}
//         CLamp(CView& supervisor, const UlaLayoutRecord& record)
//             : CLamp(supervisor, ReadPaneSetup(supervisor, record), ReadBoolAttribute(record, "lit", false)) {}
//
//         static void PrepareLayout(CContext&, UlaLayoutRecord& record) { SetDefaultSize(record, {12, 12}); }
//
//         void DrawContent(const CDrawRequest& request) override;
//         void OnPrimaryDown(const MouseEvent& event) override;
//     };
//
// - One constructor does the work. The one that takes a record only reads attributes, and hands them on.
// - A line in the layer's list of builders, `RegisterBuilder<CLamp>("CLamp")`, lets layout texts name the class.
// - Code makes a pane with `supervisor.AddChild<CLamp>(PaneSetup{.frame = frame}, true)`, and in no other way. The
//   supervisor owns it; `DeleteChild` ends it early.
// - A pane knows its supervisor and window, and can add children, from the start of its constructor to the end of its
//   destructor, so those are the places to take and give back what it needs. The supervisor lists it only while it is
//   whole; see `OnAdded`. Its children outlive its members, unless its destructor calls `DeleteChildren`.
// - Draw only when asked to, and into `request.port`. When the look changes, call `Refresh`.
// - Whoever receives a message may delete its sender. To go on after sending one, hold a `ViewRef` to the pane.
#pragma once

#include "runtime/messages/ValueMessage.h"
#include "views/tree/View.h"

namespace Orvalo {

class CBorder;

// What every pane is made from.
struct PaneSetup {
    CRect frame{}; // in the supervisor's coordinates
    ViewOptions options{};
    ViewBindings binding{};
    CObjID id{};
    std::optional<CPoint> imageSize{};       // the frame's size, if not given
    const UlaLayoutRecord* record = nullptr; // where the tips and help texts come from

    // For a class that cannot do with, or without, an option.
    [[nodiscard]] PaneSetup With(ViewOptions forced) const;
    [[nodiscard]] PaneSetup With(ViewBindings forced) const;
    [[nodiscard]] PaneSetup Without(ViewOptions refused) const;
    // For a class that takes more room than the frame that its callers see.
    [[nodiscard]] PaneSetup Outset(const CInsets& margin) const;
};

// `defaults` answers for the id, options, binding and image size where the layout text is silent.
PaneSetup ReadPaneSetup(const CView& supervisor, const UlaLayoutRecord& record, const PaneSetup& defaults = {});
// Fills in whichever of width and height the layout text left open.
void SetDefaultSize(UlaLayoutRecord& record, CPoint size);

class CPane : public CView {
public:
    CPane(CView& supervisor, const PaneSetup& setup);
    CPane(CView& supervisor, const UlaLayoutRecord& record);
    ~CPane() override;

    // Hidden by a class that has a natural size or margins, to put them into the record before the layout is solved.
    // It may measure text with the context's port. The builder adds the cushions afterwards.
    static void PrepareLayout(CContext&, UlaLayoutRecord&) {}

    CView* GetSupervisor() const final { return mSupervisor; }
    size_t GetIndexInSupervisor() const;
    CRect GetParentImage() const override;

    ViewBackground GetBackgroundFill() const override;
    CFont GetFont() const override;
    CFont GetSecondFont() const override;
    CFont GetThirdFont() const override;
    CFont GetFourthFont() const override;

    // The mnemonic character that the window passes to `DoKeyCommand`; 0 for none.
    bool HasKeyCommand() const { return mKeyCommand != 0; }
    char32_t GetKeyCommand() const { return mKeyCommand; }
    void SetKeyCommand(char32_t character);
    // Takes the target, if the pane wants it. False when it does not respond.
    virtual bool DoKeyCommand();

    // Dragging sideways on a label changes the value of the pane that the label names.
    virtual bool CanScrub() const { return false; }
    virtual void Scrub(const InputEvent&, int32_t /*distance*/, EValuePhase) {}

    // The border around the frame, or null. A pane with `kView_TargetRing` uses the place for its ring.
    const CBorder* GetGraphic() const { return mGraphic.get(); }
    void SetGraphic(std::unique_ptr<CBorder> graphic, bool redraw = false);

    // Regions. The structure is all that the pane covers: its frame and, around that, the content of its border.
    // Clipped is the room that the supervisor and the siblings in front leave, whether the pane is shown or not.

    CRegion GetStructureRegion() const;
    CRegion GetFrameRegion() const override;
    CRegion GetContentRegion() const;
    CRegion GetClippedRegion() const;
    CRegion GetClippedStructureRegion() const;
    CRegion GetVisibleRegion() const override;
    CRegion GetClippedContentRegion() const;

    // From this pane's coordinates to its supervisor's.
    void SetPortOriginToPane() const;
    void ClipPortToStructure() const;
    void ClipPortToContent() const;

    // Invalidating, updating and redrawing, as in `CView`

    void Refresh() override { InvalidateStructure(); }
    void InvalidateClippedRegion(const CRegion& region);
    void InvalidateClipped();
    void InvalidateStructureRegion(const CRegion& region);
    void InvalidateStructure();
    void InvalidateContentRegion(const CRegion& region);
    void InvalidateContent();

    void UpdateAlias(bool /*now*/ = true) override { UpdateStructureNow(); }
    void UpdateClippedNow();
    void UpdateStructureNow();
    void UpdateContentNow();

    void RedrawAlias(bool now) override { RedrawStructure(now); }
    void RedrawStructureRegion(const CRegion& region, bool now = true);
    void RedrawStructure(bool now = true);
    void RedrawContentRegion(const CRegion& region, bool now = true);
    void RedrawContent(bool now = true);

    // Drawing

    // The pane with its children, then its border.
    void DispatchDrawStructure(const CDrawRequest& request);
    virtual void DrawStructureDefault(const CDrawRequest& request);
    // The border alone.
    void DispatchDrawPaneContent(const CDrawRequest& request);
    virtual void DrawContentDefault(const CDrawRequest& request);

    void DrawContent(const CDrawRequest& request) override { DrawContentFallback(request); }
    virtual void DrawContentFallback(const CDrawRequest& request) { DrawBackground(request); }
    void DrawBackground(const CDrawRequest& request);
    // Paint what the supervisor, or the window, has behind the pane.
    void DrawSupervisorBehind(const CDrawRequest& request);
    void DrawSupervisorBehindRegion(const CDrawRequest& request);

    // The mouse, anywhere in the structure

    CView* FindViewAt(CPoint point) override;
    void HandleMouseOver(const InputEvent& event);
    void HandleMouseDownInPane(const MouseEvent& event);
    void HandleMouseUpInPane(const MouseEvent& event);

protected:
    // The constructor is through, and the pane can be found among its supervisor's children.
    virtual void OnAdded() {}

    // The shape of a pane that has no border.
    virtual CRegion GetDefaultStructureRegion() const { return GetLocalFrame(); }
    virtual CRegion GetDefaultFrameRegion() const { return GetLocalFrame(); }
    virtual CRegion GetExtraRegion() const { return {}; }

    // The mouse on the border.
    virtual void SetDefaultCursor(const InputEvent& event);
    virtual void OnMouseDownOutside(const MouseEvent&) {}
    virtual void OnMouseUpOutside(const MouseEvent&) {}

    // These put the target ring on and take it off, so an override calls them.
    void OnActivated() override;
    void OnDeactivated() override;
    void OnEnterTargetChain() override;
    void OnLeaveTargetChain() override;

private:
    friend class CContext;
    friend class CView;

    void SetSupervisor(CView& supervisor);
    void ReleaseSupervisor();
    void InheritFromSupervisor();
    void GiveUpTarget();
    void Dispose();

    CRegion GetStructureInSupervisor() const { return LocalToSupervisorRegion(GetStructureRegion()); }
    void ShowTargetRing(bool show);
    void DrawAncestorBehind(CView& ancestor, const CDrawRequest& request);
    void HandleButtonInPane(const MouseEvent& event, void (CView::*inFrame)(const MouseEvent&),
                            void (CPane::*onBorder)(const MouseEvent&));

    CView* mSupervisor = nullptr;
    std::unique_ptr<CBorder> mGraphic;
    char32_t mKeyCommand = 0;
};

} // namespace Orvalo
