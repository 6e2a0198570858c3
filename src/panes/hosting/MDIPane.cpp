#include "panes/hosting/MDIPane.h"

namespace Orvalo {

CMDIPane::CMDIPane(CView& supervisor, const PaneSetup& setup) : CNativePane(supervisor, setup)
{
    CLIENTCREATESTRUCT noWindowMenu{};
    CreateNativeWindow(
        {.className = L"MDICLIENT", .code = kMDIClientCode, .style = WS_CLIPCHILDREN, .parameter = &noWindowMenu});
}

CMDIPane::CMDIPane(CView& supervisor, const UlaLayoutRecord& record)
    : CMDIPane(supervisor, ReadPaneSetup(supervisor, record))
{
}

void CMDIPane::MoveNativeWindow()
{
    const CRect rect = LocalToContextRect(GetNativeRect());
    HWND client = GetNativeWindow();
    ::MoveWindow(client, rect.left, rect.top, rect.Width(), rect.Height(), ::IsWindowVisible(client));
}

LRESULT CMDIPane::OnNativeSetFocus(const NativeMessage& message)
{
    const ViewRef self(this);
    // The client hands the focus on to its active document, if it has one.
    const LRESULT result = CallDefaultProc(message);
    if (self && ::GetFocus() == GetNativeWindow())
        BecomeTarget(true);
    return result;
}

} // namespace Orvalo
