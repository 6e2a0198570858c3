/*
 * Routes each mouse or cursor event to the hook of one tool. Every Handle operation passes Route a
 * pointer to its hook, and Route follows the substitutes until a tool names no other. A tool adds
 * itself to its group when built and removes itself when destroyed, unless the group went first
 * and cleared the reference.
 */
#include "views/tools/Tool.h"

#include "graphics/skin/Cursor.h"
#include "views/tools/ToolGroup.h"

namespace Orvalo {

CTool::CTool(CToolGroup& group, const CString& imageName, CObjID id) : mGroup(&group), mId(id), mImages(imageName)
{
    group.AddTool(*this);
}

CTool::~CTool()
{
    if (mGroup)
        mGroup->RemoveTool(*this);
}

CToolSet* CTool::GetToolSet() const
{
    return mGroup ? mGroup->GetToolSet() : nullptr;
}

void CTool::ClearReferenceIf(const CToolGroup& group)
{
    if (mGroup == &group)
        mGroup = nullptr;
}

// The substitute is asked in its turn, so if A names B and B names C, the hook of C runs, with the
// changes of both made to the event. The chain must end: two tools that keep naming each other
// would recurse without limit. Since the hook is virtual, the call through the pointer reaches the
// override in the subclass.
template <typename Result, typename Event>
Result CTool::Route(Result (CTool::*hook)(CView&, const Event&), CView& view, const Event& event)
{
    // A copy keeps the caller's event as it was. A tool that takes the event itself gets the
    // original, even if GetSubstituteTool changed the copy.
    Event adjusted = event;
    CTool* substitute = GetSubstituteTool(adjusted);
    return substitute && substitute != this ? substitute->Route(hook, view, adjusted) : (this->*hook)(view, event);
}

void CTool::HandleAdjustCursor(CView& view, const InputEvent& event)
{
    Route(&CTool::AdjustCursor, view, event);
}

void CTool::HandleAdjustContextMenuCursor(CView& view, const InputEvent& event)
{
    Route(&CTool::AdjustContextMenuCursor, view, event);
}

void CTool::HandlePrimaryDown(CView& view, const MouseEvent& event)
{
    Route(&CTool::PrimaryDown, view, event);
}

void CTool::HandleContextDown(CView& view, const MouseEvent& event)
{
    Route(&CTool::ContextDown, view, event);
}

void CTool::HandleTertiaryDown(CView& view, const MouseEvent& event)
{
    Route(&CTool::TertiaryDown, view, event);
}

void CTool::HandleBackwardDown(CView& view, const MouseEvent& event)
{
    Route(&CTool::BackwardDown, view, event);
}

void CTool::HandleForwardDown(CView& view, const MouseEvent& event)
{
    Route(&CTool::ForwardDown, view, event);
}

bool CTool::HandlePrimaryUp(CView& view, const MouseEvent& event)
{
    return Route(&CTool::PrimaryUp, view, event);
}

bool CTool::HandleContextUp(CView& view, const MouseEvent& event)
{
    return Route(&CTool::ContextUp, view, event);
}

bool CTool::HandleTertiaryUp(CView& view, const MouseEvent& event)
{
    return Route(&CTool::TertiaryUp, view, event);
}

bool CTool::HandleBackwardUp(CView& view, const MouseEvent& event)
{
    return Route(&CTool::BackwardUp, view, event);
}

bool CTool::HandleForwardUp(CView& view, const MouseEvent& event)
{
    return Route(&CTool::ForwardUp, view, event);
}

void CTool::AdjustCursor(CView&, const InputEvent&)
{
    GetArrowCursor().Set();
}

void CTool::AdjustContextMenuCursor(CView&, const InputEvent&)
{
    GetContextMenuCursor().Set();
}

} // namespace Orvalo
