/*
 * Hands the selected tool to the attached preview pane and notes its id in the host's settings.
 * The pane is not owned and may be null.
 */
#include "dialog/tools/ToolSet.h"

#include "dialog/DialogHost.h"
#include "dialog/preview/PreviewPane.h"
#include "dialog/tools/Tools.h"

using namespace Orvalo;

namespace Project {

PToolSet::PToolSet(PDialogHost& host)
    : CToolSet(CObjID::ConstructViewId("Aplanis/tool/set/main")), mHost(host), mTools(std::make_unique<PTools>(*this))
{
}

PToolSet::~PToolSet()
{
    // This runs before mTools is destroyed, so the pane lets go of its tool while that still
    // exists.
    AttachPane(nullptr);
}

void PToolSet::AttachPane(PPreviewPane* pane)
{
    if (mPane)
        mPane->SetTool(nullptr);
    mPane = pane;
    if (mPane)
        mPane->SetTool(dynamic_cast<PTool*>(GetCurrentTool()));
}

void PToolSet::OnToolChanged(const ToolChoice& now, const ToolChoice&)
{
    if (mPane)
        mPane->SetTool(dynamic_cast<PTool*>(now.tool));
    if (now.tool)
        mHost.GetSettings().tool = now.tool->GetId();
}

} // namespace Project
