// The ways between a view and the window that it is in.
#include "views/tree/View.h"
#include "views/window/Window.h"

namespace Orvalo {

CWindow* GetViewWindow(const CView& view)
{
    return dynamic_cast<CWindow*>(view.GetContext());
}

CExecutable* GetViewExecutable(const CView& view)
{
    return dynamic_cast<CExecutable*>(view.GetContext());
}

CView* CView::FindAtScreenPoint(CPoint screenPoint)
{
    CWindow* window = CWindow::FromPoint(screenPoint);
    if (!window || !window->GetWindowPort().GetGlobalBounds().Contains(screenPoint))
        return nullptr;
    return window->FindViewAt(window->ScreenToLocalPoint(screenPoint));
}

} // namespace Orvalo
