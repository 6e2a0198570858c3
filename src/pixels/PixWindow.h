// One contiguous descriptor for any rectangle of any pixmap. Inside a single tile it points straight at the pixmap's
// memory; across tiles or past the pixmap's edge it points at a copy, which is written back if it was changed.
//
// Writing back can fail, and a destructor cannot say so: whoever wrote to a window calls Close.
#pragma once

#include "pixels/MemoryPixmap.h"
#include "pixels/PixWalker.h"

namespace Orvalo {

// What a window holds where it reaches outside its pixmap. One that lies wholly outside has no edge to replicate, and
// holds zeros.
enum class EdgeMode { kUnspecified, kZero, kReplicate };

class CPixWindow {
public:
    CPixWindow(CPixmap& pixmap, const CRect& rect, PlaneRange planes = {}, EdgeMode edgeMode = EdgeMode::kZero,
               bool alwaysCopy = false);
    // For reading only.
    CPixWindow(const CPixmap& pixmap, const CRect& rect, PlaneRange planes = {}, EdgeMode edgeMode = EdgeMode::kZero,
               bool alwaysCopy = false);
    CPixWindow(const CPixWindow&) = delete;
    CPixWindow& operator=(const CPixWindow&) = delete;
    ~CPixWindow();

    // Holds until the window moves or closes.
    const CPixAccess& GetAccess() const { return mAccess; }
    const CRect& GetRect() const { return mAccess.GetRect(); }
    // Moving reuses the copy's memory. Force reads the same rectangle again. After a failure the window is closed.
    void SetRect(const CRect& rect, bool force = false);

    // Says that samples were written through the descriptor.
    void MarkDirty();
    void WriteBack();
    void Close();

private:
    enum class State { kClosed, kDirect, kCopied, kCopyChanged };

    void OpenDirect();
    void OpenCopy(const CRect& rect);
    void FillOutside();
    void Discard();

    const CPixmap& mPixmap;
    CPixmap* mWritablePixmap = nullptr;
    EdgeMode mEdgeMode;
    bool mAlwaysCopy;

    CPixWalker mWalker;
    CMemoryPixmap mCopy;
    CPixAccess mAccess;
    State mState = State::kClosed;
};

} // namespace Orvalo
