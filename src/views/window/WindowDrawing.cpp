// Keeps the context's invalid region in step with the system's update regions, the window's own and its children's.
#include "views/window/Window.h"

#include "graphics/skin/DrawTools.h"

#include <utility>

namespace Orvalo {
namespace {

bool gHasThemeChanged = false;

CRegion UpdateRegionOf(HWND handle)
{
    CRegion region;
    ::GetUpdateRgn(handle, region.GetHandle(), FALSE);
    return region;
}

// Calls `visit` with each visible native child, and its client area in the window's client coordinates.
template <typename Visit>
void ForEachVisibleChild(HWND window, Visit visit)
{
    for (HWND child : ListDescendantWindows(window)) {
        if (!::IsWindowVisible(child))
            continue;
        RECT area{};
        ::GetClientRect(child, &area);
        ::MapWindowPoints(child, window, reinterpret_cast<POINT*>(&area), 2);
        visit(child, FromNative(area));
    }
}

// Of those that are visible, in context coordinates.
CRegion AreaOf(const std::vector<CView*>& views)
{
    CRegion area;
    for (const CView* view : views) {
        if (view->IsVisible())
            area |= view->LocalToContextRect(view->GetLocalFrame());
    }
    return area;
}

} // namespace

ViewBackground CWindow::GetBackgroundFill() const
{
    return {GetDrawTools().GetAliasFill39()};
}

void CWindow::DrawAll(const CDrawRequest& request)
{
    if (!IsDrawBuffered())
        return CContext::DrawAll(request);

    // Native children paint on the screen and not into the buffer, whose copy must therefore spare them.
    const DrawStep draw = [this](const CDrawRequest& part) { CContext::DrawAll(part); };
    const CRegion native = AreaOf(mExcludedViews);
    DrawClipped({request, request.region - native}, [&](const CDrawRequest& part) { DrawThroughBuffer(part, draw); });
    DrawClipped({request, request.region & native}, draw);
}

void CWindow::SetDrawBuffered(bool buffered)
{
    mStatus.Set(kDrawBuffered, buffered);
    if (!IsVisible())
        return;
    Refresh();
    RedrawNow(RDW_ALLCHILDREN);
}

void CWindow::RedrawNow(UINT children)
{
    ::RedrawWindow(mNativeWindow, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW | RDW_FRAME | children);
    UpdateAlias();
    GetWindowPort().FlushDrawing();
}

CRegion CWindow::GetInvalidRegion() const
{
    CRegion invalid = CContext::GetInvalidRegion();
    if (!IsVisible())
        return invalid;
    invalid |= UpdateRegionOf(mNativeWindow);
    ForEachVisibleChild(
        mNativeWindow, [&](HWND child, const CRect& area) { invalid |= UpdateRegionOf(child).Offset(area.TopLeft()); });
    return invalid;
}

void CWindow::ValidateContextRegion(const CRegion& region)
{
    CContext::ValidateContextRegion(region);
    if (!IsVisible())
        return;
    ::ValidateRgn(mNativeWindow, (region - AreaOf(mExcludedViews)).GetHandle());
}

void CWindow::InvalidateContextRegion(const CRegion& region)
{
    CContext::InvalidateContextRegion(region);
    if (!IsVisible())
        return;
    ::InvalidateRgn(mNativeWindow, region.GetHandle(), FALSE);
    ForEachVisibleChild(mNativeWindow, [&](HWND child, const CRect& area) {
        if (CRegion part = region & area; !part.IsEmpty())
            ::InvalidateRgn(child, part.Offset(-area.TopLeft()).GetHandle(), FALSE);
    });
}

// The views draw outside the system's painting bracket, whose clip would hide what the context has pending besides.
LRESULT CWindow::OnPaint()
{
    CRegion invalid = UpdateRegionOf(mNativeWindow);
    PAINTSTRUCT paint{};
    ::BeginPaint(mNativeWindow, &paint);
    ::EndPaint(mNativeWindow, &paint);
    CContext::InvalidateContextRegion(invalid | FromNative(paint.rcPaint));
    UpdateAlias();
    return 0;
}

LRESULT CWindow::OnUpdateUIState(const NativeMessage& message)
{
    const LRESULT result = CallDefaultWindowProc(message);
    DrawVisibleNow();
    return result;
}

LRESULT CWindow::OnDisplayChange(const NativeMessage& message)
{
    Refresh();
    return CallDefaultWindowProc(message);
}

LRESULT CWindow::OnThemeChanged(const NativeMessage& message)
{
    gHasThemeChanged = true;
    Refresh();
    return CallDefaultWindowProc(message);
}

// Runs when the application comes back to the front, as it does from the system's settings.
void CWindow::UpdateAllWindows()
{
    if (!std::exchange(gHasThemeChanged, false))
        return;
    RecreateDrawTools();
    for (HWND handle : ListThreadWindows()) {
        if (CWindow* window = FromHandle(handle))
            window->Refresh();
    }
    UpdateAllWindowsNow();
}

void CWindow::ShowDrawingNow()
{
    // A wait that ends at once, and that no message can wake or be dispatched in.
    constexpr DWORD kNoTime = 0;
    constexpr DWORD kNoWakingMessages = 0;
    ::GdiFlush();
    ::MsgWaitForMultipleObjectsEx(0, nullptr, kNoTime, kNoWakingMessages, 0);
}

void CWindow::UpdateAllWindowsNow()
{
    for (HWND handle : ListThreadWindows()) {
        if (CWindow* window = FromHandle(handle))
            window->UpdateAlias();
        else
            ::UpdateWindow(handle);
    }
}

} // namespace Orvalo
