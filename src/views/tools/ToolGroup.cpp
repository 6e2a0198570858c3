/*
 * Holds tools in the order they joined, and the chosen one. The destructor clears the references
 * its tools hold before it leaves the set.
 */
#include "views/tools/ToolGroup.h"

#include "views/tools/Tool.h"
#include "views/tools/ToolSet.h"

#include <algorithm>

namespace Orvalo {

CToolGroup::CToolGroup(CToolSet& set, CObjID id) : mSet(&set), mId(id)
{
    set.AddGroup(*this);
}

CToolGroup::~CToolGroup()
{
    for (CTool* tool : mTools)
        tool->ClearReferenceIf(*this);
    if (mSet)
        mSet->RemoveGroup(*this);
}

void CToolGroup::ClearReferenceIf(const CToolSet& set)
{
    if (mSet == &set)
        mSet = nullptr;
}

void CToolGroup::RemoveTool(CTool& tool)
{
    std::erase(mTools, &tool);
    if (mCurrentTool == &tool)
        mCurrentTool = nullptr;
}

CTool* CToolGroup::FindTool(CObjID id) const
{
    const auto found = std::ranges::find(mTools, id, &CTool::GetId);
    return found == mTools.end() ? nullptr : *found;
}

CTool* CToolGroup::GetCurrentTool() const
{
    // Removing the chosen tool also leads back to the first one.
    return mCurrentTool || mTools.empty() ? mCurrentTool : mTools.front();
}

void CToolGroup::SetCurrentTool(CTool* tool)
{
    if (!tool)
        return;
    // Taken through the getter, so choosing the first tool while none was chosen counts as no
    // change.
    CTool* oldTool = GetCurrentTool();
    mCurrentTool = tool;
    if (tool != oldTool)
        OnCurrentToolChanged(*tool, oldTool);
}

} // namespace Orvalo
