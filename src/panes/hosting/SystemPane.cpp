#include "panes/hosting/SystemPane.h"

#include "runtime/ScopeGuard.h"
#include "runtime/messages/CommandMessage.h"
#include "runtime/messages/FrameworkIds.h"
#include "runtime/messages/MenuMessage.h"
#include "views/window/WindowClass.h"

namespace Orvalo {
namespace {

constexpr CObjID kEditCommands[] = {
    Ids::kUndoCommand,  Ids::kRedoCommand,  Ids::kCutCommand,       Ids::kCopyCommand,
    Ids::kPasteCommand, Ids::kClearCommand, Ids::kSelectAllCommand, Ids::kSelectNoneCommand,
};

} // namespace

CSystemPane::CSystemPane(CView& supervisor, const PaneSetup& setup)
    : CNativePane(supervisor, setup.With(kView_Target | kView_Bullseye))
{
    CreateNativeWindow(
        {.className = WC_STATICW, .code = GetWindowKindCode(WindowCategory::kView), .style = WS_CLIPCHILDREN});
}

CSystemPane::CSystemPane(CView& supervisor, const UlaLayoutRecord& record)
    : CSystemPane(supervisor, ReadPaneSetup(supervisor, record))
{
}

void CSystemPane::DrawContent(const CDrawRequest&)
{
    if (HWND child = GetNativeWindow())
        ::RedrawWindow(child, nullptr, nullptr, RDW_INVALIDATE | RDW_ALLCHILDREN | RDW_UPDATENOW | RDW_FRAME);
}

// Activation

void CSystemPane::OnActivated()
{
    CNativePane::OnActivated();
    ReportActivation(true);
}

void CSystemPane::OnDeactivated()
{
    CNativePane::OnDeactivated();
    ReportActivation(false);
}

void CSystemPane::ReportActivation(bool active) const
{
    if (GetNativeWindow() && mOnActivation)
        mOnActivation(active);
}

// The keyboard target

bool CSystemPane::AcceptsTabFocus() const
{
    return IsBullseye() && (IsTabStop() || (mWantsTabStop && mWantsTabStop()));
}

bool CSystemPane::TakeTargetAndSelect()
{
    const bool forward = !GetKeyModifiers().HasShift();
    const ViewRef self(this);
    return BecomeTarget() && self && mOnTabbedTo && mOnTabbedTo(forward);
}

bool CSystemPane::TargetFirstTabStop(bool forward)
{
    CView* stop = FindNextTabStop(nullptr, forward);
    if (!stop)
        return false;

    mPassingTargetOn = true;
    const ScopeGuard finish([self = ViewRef(this)] {
        if (self)
            self->mPassingTargetOn = false;
    });
    if (!stop->IsTarget())
        return stop->BecomeTargetAndSelect();

    // The Tab order has come full circle.
    OnEnterTargetChain();
    HandleTargetGained();
    SelectContents();
    return true;
}

void CSystemPane::OnTargetLost()
{
    if (!mPassingTargetOn && mOnTargetLost)
        mOnTargetLost();
}

// The Edit menu

bool CSystemPane::ClaimsCommand(CObjID command) const
{
    return IsTarget() && std::ranges::count(kEditCommands, command) != 0;
}

bool CSystemPane::DoCommand(const CCommandMessage& message)
{
    return ClaimsCommand(message.GetCode());
}

bool CSystemPane::DoMenu(const CMenuMessage& message)
{
    if (!ClaimsCommand(message.GetCode()))
        return false;
    message.SetItemEnabled(false);
    return true;
}

} // namespace Orvalo
