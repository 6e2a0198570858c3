/*
 * Forms the root of a pane tree, holding the window's port and the region still to be drawn.
 * Invalidating adds to that region, validating takes away, and updating draws the part asked for
 * at once. All of it is kept in context coordinates and converted to local ones for drawing. A
 * hidden context empties the region instead of collecting.
 */
#include "views/tree/Context.h"

#include "runtime/errors/Reporter.h"
#include "runtime/system/CriticalSection.h"
#include "views/tracking/Tracker.h"
#include "views/tree/Pane.h"

#include <mutex>

namespace Orvalo {

namespace {

// Shared by all contexts, so updates on different threads take turns.
CCriticalSection sDrawingLock;

} // namespace

CContext::CContext(CMessenger* parent, const CRect& frame, ViewOptions options, CObjID id)
    : CView(frame, options, kBind_Sizeable | kBind_PinTopLeft, {}, id)
{
    SetParentMessenger(parent);
    mContext = this;
}

// The panes go while the port is still there.
CContext::~CContext()
{
    // Comes before the children go, since the tracker's closing hooks may still use them and the
    // port.
    AbortTracker();
    DeleteChildren();
    DeleteTips();
}

void CContext::Reset()
{
    AbortTracker();
    mInvalidRegion.SetEmpty();
    CView::Reset();
}

void CContext::AbortTracker()
{
    CTracker* tracker = CTracker::GetCurrent();
    // A drag that belongs to another context goes on undisturbed.
    if (tracker && tracker->GetContext() == this)
        RunAndReport([&] { tracker->FinishTracking(); });
}

void CContext::SetSurface(HWND window, HDC deviceContext)
{
    mPort.window = window;
    mPort.deviceContext = deviceContext;
}

void CContext::InitRootState()
{
    // A root has no supervisor to inherit from, so the parent states are set by hand, before the
    // children take theirs from it.
    for (const State state : {kParentVisible, kParentEnabled, kEnabled})
        mState.Set(state);
    SetInvalidOnActivate(true);
    ForEachChild(&CPane::InheritFromSupervisor);
}

void CContext::FocusAndClip()
{
    mPort.SetOriginAndClip(GetPortOffset(), GetVisibleRegion());
}

CRegion CContext::GetVisibleRegion() const
{
    return ContextToLocalRegion(mPort.GetWindowRegion()) & GetLocalFrame();
}

CRegion CContext::GetInvalidRegion() const
{
    return IsVisible() ? mInvalidRegion : CRegion();
}

void CContext::ValidateContextRegion(const CRegion& region)
{
    if (IsVisible())
        mInvalidRegion -= region;
    else
        mInvalidRegion.SetEmpty();
}

void CContext::InvalidateContextRegion(const CRegion& region)
{
    if (IsVisible())
        mInvalidRegion |= region;
    else
        mInvalidRegion.SetEmpty();
}

void CContext::UpdateContextRegion(const CRegion& region)
{
    const std::lock_guard lock(sDrawingLock);
    if (!IsVisible()) {
        mInvalidRegion.SetEmpty();
        return;
    }
    // Invalid parts outside the request stay due for a later update.
    const CRegion due = GetInvalidRegion() & region;
    if (due.IsEmpty())
        return;
    // First, so that a view that fails to draw is not asked over and over.
    ValidateContextRegion(due);
    DrawNow(ContextToLocalRegion(due), [this](const CDrawRequest& request) { DispatchDrawAll(request); });
}

void CContext::UpdateAlias(bool now)
{
    now ? UpdateVisible() : InvalidateVisible();
}

void CContext::UpdateVisible()
{
    // Taken before drawing, and used again below to drop invalid parts that do not show and so
    // could never be drawn.
    const CRegion visible = LocalToContextRegion(GetVisibleRegion());
    UpdateContextRegion(visible);
    // What a view invalidated while it drew is still due.
    mInvalidRegion &= visible;
}

// While captured, this window gets the mouse moves even when the mouse is outside it.
void CContext::CaptureMouse()
{
    ::SetCapture(mPort.window);
}

void CContext::ReleaseMouse()
{
    ::ReleaseCapture();
}

CContextPortSaver::CContextPortSaver(CContext* context) : mContext(context)
{
    if (context)
        mSaved = context->GetWindowPort().GetOriginAndClip();
}

CContextPortSaver::~CContextPortSaver()
{
    // A window closed in the meantime has no surface left to restore.
    if (mContext && mContext->HasSurface())
        mContext->GetWindowPort().SetOriginAndClip(mSaved.origin, mSaved.clip);
}

} // namespace Orvalo
