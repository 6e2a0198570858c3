#include "panes/hosting/MDIFrame.h"

#include "layout/AttributeReaders.h"
#include "panes/hosting/MDIPane.h"
#include "runtime/messages/CommandMessage.h"
#include "runtime/messages/FrameworkIds.h"
#include "runtime/process/Process.h"

namespace Orvalo {

CMDIFrame::CMDIFrame(CExecutable* parent, const UlaLayoutRecord& record)
    : CWindow(parent, kWin_MDIFrame, record), mPaneId(ReadIdAttribute(record, "mdi_id", Ids::kMDIPane))
{
    if (CProcess* process = CProcess::GetCurrent())
        SetMenuBar(dynamic_cast<CWindowMenuBar*>(process->GetMenuBar()));
}

CMDIFrame* CMDIFrame::FromMessenger(const CMessenger* messenger)
{
    return messenger ? dynamic_cast<CMDIFrame*>(FromHandle(messenger->GetWindowHandle())) : nullptr;
}

CMDIPane* CMDIFrame::GetMDIPane() const
{
    return mPaneId ? FindDescendant<CMDIPane>(mPaneId) : nullptr;
}

HWND CMDIFrame::GetMDIClientHandle() const
{
    const CMDIPane* pane = GetMDIPane();
    return pane ? pane->GetNativeWindow() : nullptr;
}

bool CMDIFrame::DoCommand(const CCommandMessage& message)
{
    CProcess* process = CProcess::GetCurrent();
    if (message.GetCode() != Ids::kWindowCloseBox || !process)
        return CWindow::DoCommand(message);
    process->SetCloseRequested(true);
    return true;
}

} // namespace Orvalo
