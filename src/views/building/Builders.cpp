#include "views/building/Builders.h"

#include "layout/AttributeReaders.h"
#include "views/window/Window.h"

namespace Orvalo {

void CStandardWindowBuilder::FinishWindow(CWindow& window, const UlaLayoutRecord& record) const
{
    const CPoint size{record.width.value_or(0), record.height.value_or(0)};
    WindowPlacement placement = window.GetPlacement();
    placement.SetDefaultSize(size);
    window.SetPlacement(placement);
    window.SetSize(size);
    if (const std::optional<CString> title = FindStringAttribute(record, "window_title"))
        window.SetTitle(*title);
}

CContext& CStandardWindowBuilder::CreateNativeWindow(CWindow& window) const
{
    window.Create();
    return window;
}

void CStandardWindowBuilder::DiscardWindow(CWindow& window) const noexcept
{
    delete &window;
}

CView& CStandardWindowBuilder::AsView(CWindow& window) const
{
    return window;
}

} // namespace Orvalo
