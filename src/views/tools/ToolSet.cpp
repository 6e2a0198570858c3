/*
 * Tracks the current group and notifies the bound views when the selection changes. The current
 * tool is not stored here but asked of the current group, so SelectTool has to update both. Every
 * set is also listed in a static list from construction to destruction, which is what FindById
 * searches.
 */
#include "views/tools/ToolSet.h"

#include "views/tools/Tool.h"
#include "views/tools/ToolGroup.h"

#include <algorithm>
#include <utility>

namespace Orvalo {

namespace {

std::vector<CToolSet*>& AllToolSets()
{
    // Created on first use, so a set that is itself a static object can register at any point of
    // startup.
    static std::vector<CToolSet*> sets;
    return sets;
}

} // namespace

CToolSet::CToolSet(CObjID id) : mId(id)
{
    AllToolSets().push_back(this);
}

CToolSet::~CToolSet()
{
    std::erase(AllToolSets(), this);
    for (CToolGroup* group : mGroups)
        group->ClearReferenceIf(*this);
    // The list is emptied before the views are told, so a view that answers by calling
    // RemoveBoundView does not disturb the loop.
    for (CToolSetView* view : std::exchange(mBoundViews, {}))
        view->ForgetToolSet(*this);
}

CToolSet* CToolSet::FindById(CObjID id)
{
    const auto found = std::ranges::find(AllToolSets(), id, &CToolSet::GetId);
    return found == AllToolSets().end() ? nullptr : *found;
}

void CToolSet::RemoveGroup(CToolGroup& group)
{
    std::erase(mGroups, &group);
    if (mCurrentGroup == &group)
        mCurrentGroup = nullptr;
}

void CToolSet::RemoveBoundView(CToolSetView& view)
{
    std::erase(mBoundViews, &view);
}

CToolGroup* CToolSet::FindGroup(CObjID id) const
{
    const auto found = std::ranges::find(mGroups, id, &CToolGroup::GetId);
    return found == mGroups.end() ? nullptr : *found;
}

CTool* CToolSet::FindTool(CObjID id) const
{
    for (const CToolGroup* group : mGroups) {
        if (CTool* tool = group->FindTool(id))
            return tool;
    }
    return nullptr;
}

ToolChoice CToolSet::FindToolAndGroup(CObjID id) const
{
    for (CToolGroup* group : mGroups) {
        // Groups are searched in order, each by its own id and then by its tools, so a tool in an
        // earlier group wins over a later group with the same id.
        if (group->GetId() == id)
            return {group, nullptr};
        if (CTool* tool = group->FindTool(id))
            return {group, tool};
    }
    return {};
}

CToolGroup* CToolSet::GetCurrentGroup() const
{
    return mCurrentGroup || mGroups.empty() ? mCurrentGroup : mGroups.front();
}

CTool* CToolSet::GetCurrentTool() const
{
    const CToolGroup* group = GetCurrentGroup();
    return group ? group->GetCurrentTool() : nullptr;
}

void CToolSet::SelectTool(CTool* tool)
{
    if (!tool || !tool->GetGroup())
        return;
    // Must be read before the two assignments below. Group and tool are both compared, so going to
    // another group notifies even if the tool was already the current one there.
    const ToolChoice before = GetCurrentChoice();
    const ToolChoice now{tool->GetGroup(), tool};
    mCurrentGroup = now.group;
    mCurrentGroup->SetCurrentTool(tool);
    if (now == before)
        return;
    NotifyBoundViews();
    OnToolChanged(now, before);
}

void CToolSet::NotifyBoundViews()
{
    for (CToolSetView* view : mBoundViews)
        view->UpdateFromToolSet(GetCurrentChoice(), true);
}

} // namespace Orvalo
