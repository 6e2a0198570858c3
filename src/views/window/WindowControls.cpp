#include "views/window/WindowControls.h"

#include "views/window/Window.h"
#include "views/window/WindowClass.h"

namespace Orvalo {
namespace {

bool HasControlCode(HWND child)
{
    const auto id = static_cast<uint32_t>(::GetWindowLongPtrW(child, GWLP_ID));
    for (WindowCategory category : {WindowCategory::kControl, WindowCategory::kPopup, WindowCategory::kComboBox}) {
        if (id == GetWindowKindCode(category))
            return true;
    }
    return id == CNativeControl::kMDIClientCode;
}

} // namespace

CWindowMenuBar::~CWindowMenuBar()
{
    if (mWindow)
        mWindow->DetachMenuBar();
}

CNativeControl* CNativeControl::FromHandle(HWND child)
{
    if (!IsWindowOfThisProcess(child) || !HasControlCode(child))
        return nullptr;
    return reinterpret_cast<CNativeControl*>(::GetWindowLongPtrW(child, GWLP_USERDATA));
}

void CNativeControl::Attach(HWND child)
{
    ::SetWindowLongPtrW(child, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
}

void CNativeControl::Detach(HWND child)
{
    ::SetWindowLongPtrW(child, GWLP_USERDATA, 0);
}

} // namespace Orvalo
