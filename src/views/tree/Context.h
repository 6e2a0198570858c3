// The root of a window's views. It holds the port that they all draw through, and the one region of the window that is
// still to be drawn. Context coordinates are those of the native window's client area.
#pragma once

#include "graphics/ports/WindowPort.h"
#include "views/tree/View.h"

namespace Orvalo {

class CContext : public CView {
public:
    CContext(CMessenger* parent, const CRect& frame, ViewOptions options, CObjID id);
    ~CContext() override;

    CWindowPort& GetWindowPort() const { return mPort; }
    bool HasSurface() const { return mPort.GetDC() != nullptr; }
    // Sets the port up for this view, as dispatching a press needs it.
    void FocusAndClip();

    // In context coordinates. Nothing is invalid while the context is not visible.
    virtual CRegion GetInvalidRegion() const;
    virtual void ValidateContextRegion(const CRegion& region);
    virtual void InvalidateContextRegion(const CRegion& region);
    // Draws what is invalid of the region.
    void UpdateContextRegion(const CRegion& region);

    virtual void CaptureMouse();
    virtual void ReleaseMouse();

    // A pane is listed for as long as it has a key command.
    virtual void AddKeyCommandView(CPane&) {}
    virtual void RemoveKeyCommandView(CPane&) {}

    CRegion GetVisibleRegion() const override;
    CRect GetParentImage() const override { return mPort.GetBounds(); }
    // Without `now`, it invalidates everything.
    void UpdateAlias(bool now = true) override;
    void UpdateVisible() override;
    void Reset() override;

protected:
    // The caller keeps both handles, and passes nulls before it gives them up.
    void SetSurface(HWND window, HDC deviceContext);
    // Gives the context the states that others get from their supervisor, and enables it, without calling a hook.
    void InitRootState();

private:
    class Port final : public CWindowPort {
    public:
        HDC GetDC() const override { return deviceContext; }
        HWND GetWindowHandle() const override { return window; }

        HWND window = nullptr;
        HDC deviceContext = nullptr;
    };

    void AbortTracker();

    mutable Port mPort;
    CRegion mInvalidRegion;
};

// Puts back the origin and clip of a context's port, as `CPortStateSaver` does, around a handler that may close or
// delete the window.
class CContextPortSaver {
public:
    // Does nothing for null.
    explicit CContextPortSaver(CContext* context);
    CContextPortSaver(const CContextPortSaver&) = delete;
    CContextPortSaver& operator=(const CContextPortSaver&) = delete;
    ~CContextPortSaver();

private:
    ViewRef<CContext> mContext;
    OriginAndClip mSaved;
};

} // namespace Orvalo
