/*
 * Keeps a palette button in step with its tool set, to which it is bound from construction to
 * destruction. A press goes to the tool first and then, through SendClick, to the set; the
 * button's on state comes back through UpdateFromToolSet. Only the set's pointer is stored: the
 * tool or group is looked up by the button's id each time it is needed.
 */
#include "controls/buttons/ToolButton.h"

#include "controls/buttons/FaceDrawing.h"
#include "layout/NamedAttributes.h"
#include "views/tools/Tool.h"
#include "views/tools/ToolGroup.h"

namespace Orvalo {
namespace {

// From the button's corner to the image's.
constexpr int32_t kRaisedInset = 1;
// One more than the raised inset, so the image moves a pixel right and down when the button goes
// on.
constexpr int32_t kSunkenInset = 2;

CToolSet* FindToolSet(CObjID id)
{
    return id ? CToolSet::FindById(id) : nullptr;
}

} // namespace

CToolButton::CToolButton(CView& supervisor, const UlaLayoutRecord& record)
    : CCustomButton(supervisor, ReadPaneSetup(supervisor, record), kRadioButton),
      mSet(FindToolSet(ReadToolSetAttribute(record)))
{
    // The on state is taken from the set before the button is bound to it.
    SyncWithToolSet(false);
    if (mSet)
        mSet->AddBoundView(*this);
}

CToolButton::~CToolButton()
{
    // After ForgetToolSet the pointer is null, so a set that has gone is not called here.
    if (mSet)
        mSet->RemoveBoundView(*this);
}

void CToolButton::ForgetToolSet(const CToolSet& set)
{
    if (mSet == &set)
        mSet = nullptr;
}

CTool* CToolButton::GetTool() const
{
    const ToolChoice named = GetNamed();
    // A named tool wins over its group. With neither, the result is the null tool.
    return named.tool || !named.group ? named.tool : named.group->GetCurrentTool();
}

CStateImageSet CToolButton::GetToolImages() const
{
    const CTool* tool = GetTool();
    return tool ? tool->GetImages() : CStateImageSet();
}

void CToolButton::SyncWithToolSet(bool redraw)
{
    if (mSet)
        UpdateFromToolSet(mSet->GetCurrentChoice(), redraw);
}

void CToolButton::UpdateFromToolSet(const ToolChoice& current, bool redraw)
{
    const ToolChoice named = GetNamed();
    // A button that names a group is on for whichever of its tools is current; one that names a
    // tool needs both group and tool to match. Without a group it is never on.
    SetOn(named.group && named.group == current.group && (!named.tool || named.tool == current.tool));
    // A group's button stays on while its tool, and so its image, changes.
    if (IsOn() && NamesGroup())
        DrawExposedNow(false);
    if (redraw)
        UpdateExposed();
}

void CToolButton::OnPrimaryDown(const MouseEvent& event)
{
    if (!IsActive() || !IsEnabled())
        return;
    // The tool's handler may destroy this button, so the reference is checked before any member is
    // used again.
    const ViewRef self(this);
    if (CTool* tool = GetTool())
        tool->OnButtonPressed(*this, event);
    if (self)
        SendClick(event.modifiers, event.time);
}

bool CToolButton::OnPrimaryMultiClick(const MouseEvent&, uint32_t count)
{
    CTool* tool = GetTool();
    return tool && IsActive() && IsEnabled() && tool->OnButtonClicked(count);
}

void CToolButton::SendClick(KeyModifiers, double)
{
    // The tool is looked up afresh, since OnButtonPressed may have changed the group's current
    // one. A tool can only come from mSet, so mSet is not null inside the branch.
    if (CTool* tool = GetTool())
        mSet->SelectTool(tool);
}

void CToolButton::DrawContent(const CDrawRequest& request)
{
    // Being disabled or inactive outweighs being on or pressed. An off button that is held down is
    // drawn as an on one.
    if (!IsActive() || !IsEnabled())
        DrawDisabledFace(request.port);
    else if (GetValue() == kOff && !IsPressed())
        DrawOffFace(request.port, IsRollover());
    else
        DrawOnFace(request.port, IsRollover());
}

void CToolButton::DrawOffFace(CSystemPort& port, bool hot)
{
    // Without a themed face, the button draws its own; the image goes on top in both cases.
    if (!DrawThemed(port, hot ? TS_HOT : TS_NORMAL))
        hot ? DrawRaisedToolFace(port, GetImage()) : DrawFlatToolFace(port, GetImage());
    DrawToolImage(port, hot ? SkinState::kRollover : SkinState::kNormal, kRaisedInset);
}

void CToolButton::DrawOnFace(CSystemPort& port, bool hot)
{
    if (!DrawThemed(port, IsPressed() ? TS_PRESSED : hot ? TS_HOTCHECKED : TS_CHECKED))
        DrawSunkenToolFace(port, GetImage(), hot);
    DrawToolImage(port, hot ? SkinState::kRollover : SkinState::kNormal, kSunkenInset);
}

void CToolButton::DrawDisabledFace(CSystemPort& port)
{
    if (!DrawThemed(port, TS_DISABLED))
        DrawFlatToolFace(port, GetImage());
    DrawToolImage(port, SkinState::kDisabled, kRaisedInset);
}

bool CToolButton::DrawThemed(CSystemPort& port, int themeState) const
{
    return DrawThemedToolFace(port, GetImage(), CThemeHandle(GetWindowHandle(), VSCLASS_TOOLBAR), themeState);
}

void CToolButton::DrawToolImage(CSystemPort& port, SkinState state, int32_t inset) const
{
    port.DrawImageAligned(GetToolImages().GetImageAt(state), GetImage().Inset(inset).TopLeft());
}

} // namespace Orvalo
