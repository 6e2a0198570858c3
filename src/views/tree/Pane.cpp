/*
 * Links a pane to its supervisor and unlinks it, and answers for what it takes over from there.
 * `SetSupervisor` and `ReleaseSupervisor` change the link, and both go through
 * `InheritFromSupervisor`, which copies the context and the states into the pane and on down to
 * its children. Fonts and background are not copied but asked for up the tree when needed. The
 * border splits the pane into frame and surround, and the mouse handlers choose their path by that
 * split.
 */
#include "views/tree/Pane.h"

#include "graphics/skin/Cursor.h"
#include "layout/NamedAttributes.h"
#include "runtime/errors/Reporter.h"
#include "runtime/messages/CommandMessage.h"
#include "runtime/messages/FrameworkIds.h"
#include "views/building/ViewAttributes.h"
#include "views/tree/Border.h"
#include "views/tree/Context.h"

namespace Orvalo {

PaneSetup PaneSetup::With(ViewOptions forced) const
{
    PaneSetup setup = *this;
    setup.options.Set(forced);
    return setup;
}

PaneSetup PaneSetup::With(ViewBindings forced) const
{
    PaneSetup setup = *this;
    setup.binding.Set(forced);
    return setup;
}

PaneSetup PaneSetup::Without(ViewOptions refused) const
{
    PaneSetup setup = *this;
    setup.options.Clear(refused);
    return setup;
}

PaneSetup PaneSetup::Outset(const CInsets& margin) const
{
    PaneSetup setup = *this;
    setup.frame = frame.Outset(margin);
    return setup;
}

PaneSetup ReadPaneSetup(const CView& supervisor, const UlaLayoutRecord& record, const PaneSetup& defaults)
{
    // The result has an image size even if neither the record nor `defaults` gives one, so the
    // constructor does not fall back to the frame's size. The setup points to the record, which
    // must live until the pane is constructed.
    const CPoint imageSize = defaults.imageSize.value_or(CPoint{});
    return {
        .frame = ComputeFrameInteriorRect(record, &supervisor),
        .options = ReadViewOptionsAttribute(record, defaults.options),
        .binding = ReadViewBindingAttribute(record, defaults.binding),
        .id = ReadViewIdAttribute(record, defaults.id),
        .imageSize = CPoint{ReadViewBoundsWidthAttribute(record, imageSize.x),
                            ReadViewBoundsHeightAttribute(record, imageSize.y)},
        .record = &record,
    };
}

void SetDefaultSize(UlaLayoutRecord& record, CPoint size)
{
    // With a `size` of 12 by 12, a record that gives a width of 20 and no height ends up as 20 by
    // 12.
    record.width = record.width.value_or(size.x);
    record.height = record.height.value_or(size.y);
}

CPane::CPane(CView& supervisor, const PaneSetup& setup)
    : CView(setup.frame, setup.options, setup.binding, setup.imageSize.value_or(setup.frame.Size()), setup.id)
{
    SetSupervisor(supervisor);
    if (setup.record)
        ApplyViewTipAttributes(*setup.record, *this);
}

CPane::CPane(CView& supervisor, const UlaLayoutRecord& record) : CPane(supervisor, ReadPaneSetup(supervisor, record)) {}

CPane::~CPane()
{
    // Sent first, while the pane still has its parent and children. The steps are guarded one by
    // one, so that a failure here does not keep the later ones from running.
    RunAndReport([this] { PassCommandToParent(CCommandMessage(this, Ids::kDisposePane)); });
    DeleteChildren();
    RunAndReport([this] { Dispose(); });
}

void CPane::Dispose()
{
    DeleteTips();
    mGraphic.reset();
    // Leaves the context's list while `mContext` is still set. `ReleaseSupervisor` comes last
    // because it clears that.
    SetKeyCommand(0);
    GiveUpTarget();
    ReleaseSupervisor();
}

void CPane::SetSupervisor(CView& supervisor)
{
    mSupervisor = &supervisor;
    SetParentMessenger(&supervisor);
    InheritFromSupervisor();
    // Nothing has moved, but a centred pane finds its place this way.
    ParentImageChanged({});
    RefreshIfVisible();
}

void CPane::ReleaseSupervisor()
{
    mSupervisor = nullptr;
    SetParentMessenger(nullptr);
    InheritFromSupervisor();
}

void CPane::InheritFromSupervisor()
{
    CContext* context = mSupervisor ? mSupervisor->mContext : nullptr;
    if (context != mContext) {
        // The command leaves the old context's list before `mContext` changes, and enters the new
        // one's after. Without a new context the character is merely kept, and is listed when the
        // pane is inserted again.
        const char32_t keyCommand = mKeyCommand;
        SetKeyCommand(0);
        mContext = context;
        SetKeyCommand(keyCommand);
    }

    mState.Set(kParentVisible, mSupervisor && mSupervisor->IsVisible());
    mState.Set(kParentEnabled, mSupervisor && mSupervisor->IsEnabled());
    for (const State state : {kActive, kMinimized, kMaximized})
        mState.Set(state, mSupervisor && mSupervisor->mState.Has(state));
    UpdateTargetability();
    // The children read this pane's states, so these must be up to date by now.
    ForEachChild(&CPane::InheritFromSupervisor);
}

void CPane::GiveUpTarget()
{
    SetCanBeTarget(false);
    SetBullseye(false);
}

size_t CPane::GetIndexInSupervisor() const
{
    return mSupervisor ? mSupervisor->IndexOfChild(this) : 0;
}

CRect CPane::GetParentImage() const
{
    return mSupervisor ? mSupervisor->GetImage() : CRect{};
}

ViewBackground CPane::GetBackgroundFill() const
{
    if (!mSupervisor)
        return CView::GetBackgroundFill();
    const ViewBackground background = mSupervisor->GetBackgroundFill();
    // The origin is converted at each step down the tree, so a pattern runs on unbroken across
    // nested panes.
    return {background.fill, SupervisorToLocalPoint(background.patternOrigin)};
}

CFont CPane::GetFont() const
{
    return mSupervisor ? mSupervisor->GetFont() : CView::GetFont();
}

CFont CPane::GetSecondFont() const
{
    return mSupervisor ? mSupervisor->GetSecondFont() : CView::GetSecondFont();
}

CFont CPane::GetThirdFont() const
{
    return mSupervisor ? mSupervisor->GetThirdFont() : CView::GetThirdFont();
}

CFont CPane::GetFourthFont() const
{
    return mSupervisor ? mSupervisor->GetFourthFont() : CView::GetFourthFont();
}

void CPane::SetKeyCommand(char32_t character)
{
    // The context hears of it only when the pane goes from no command to some, or back: a change
    // from 'a' to 'b' leaves the list alone. `mKeyCommand` is set last, because `HasKeyCommand`
    // must answer for the old one here.
    if (mContext && !HasKeyCommand() && character != 0)
        mContext->AddKeyCommandView(*this);
    else if (mContext && HasKeyCommand() && character == 0)
        mContext->RemoveKeyCommandView(*this);
    mKeyCommand = character;
}

bool CPane::DoKeyCommand()
{
    if (!IsResponsive())
        return false;
    return !IsBullseye() || IsTarget() || BecomeTargetAndSelect(IsSupressSurrenders());
}

void CPane::SetGraphic(std::unique_ptr<CBorder> graphic, bool redraw)
{
    if (graphic == mGraphic)
        return;
    const CRegion oldBorder = GetContentRegion();
    CRegion frameChange = GetFrameRegion();
    mGraphic = std::move(graphic);
    if (!IsVisible())
        return;

    frameChange.XorInto(GetFrameRegion(), frameChange);
    // Cut to the clipped region and not to the structure, which is already the new one and could
    // leave parts of a larger old border on the screen.
    InvalidateClippedRegion(oldBorder | GetContentRegion() | frameChange);
    if (redraw)
        UpdateClippedNow();
}

void CPane::ShowTargetRing(bool show)
{
    if (HasTargetRing())
        SetGraphic(show ? std::make_unique<CFrameBorder>(kFrameTargetRing) : nullptr);
}

void CPane::OnActivated()
{
    // The ring needs both an active pane and a place on the target chain. Whichever comes second
    // puts it on, and the loss of either takes it off.
    if (IsOnTargetChain())
        ShowTargetRing(true);
}

void CPane::OnEnterTargetChain()
{
    if (IsActive())
        ShowTargetRing(true);
}

void CPane::OnDeactivated()
{
    ShowTargetRing(false);
}

void CPane::OnLeaveTargetChain()
{
    ShowTargetRing(false);
}

CView* CPane::FindViewAt(CPoint point)
{
    return GetFrameRegion().ContainsPoint(point) ? CView::FindViewAt(point) : this;
}

void CPane::HandleMouseOver(const InputEvent& event)
{
    if (GetFrameRegion().ContainsPoint(event.point)) {
        DispatchMouseMoved(event);
        return;
    }
    const ViewRef self(this);
    SetHoverView(*this, event);
    if (self)
        SetDefaultCursor(event);
}

void CPane::SetDefaultCursor(const InputEvent&)
{
    GetArrowCursor().Set();
}

void CPane::HandleMouseDownInPane(const MouseEvent& event)
{
    HandleButtonInPane(event, &CView::DispatchMouseDown, &CPane::OnMouseDownOutside);
}

void CPane::HandleMouseUpInPane(const MouseEvent& event)
{
    HandleButtonInPane(event, &CView::DispatchMouseUp, &CPane::OnMouseUpOutside);
}

void CPane::HandleButtonInPane(const MouseEvent& event, void (CView::*inFrame)(const MouseEvent&),
                               void (CPane::*onBorder)(const MouseEvent&))
{
    CWindowPort& port = mContext->GetWindowPort();
    const CContextPortSaver saved(mContext);
    const CRegion frame = GetFrameRegion();
    if (frame.ContainsPoint(event.point)) {
        port.ClipTo(frame);
        (this->*inFrame)(event);
        return;
    }

    port.SetClip(port.GetClip() - frame);
    const ViewRef self(this);
    // `self` is tested after `BecomeTarget`, which may delete the pane. A pane that wants the
    // target but does not get it ignores the button.
    if ((IsBullseye() && !BecomeTarget()) || !self)
        return;
    ResetViewClickTracking();
    (this->*onBorder)(event);
}

} // namespace Orvalo
