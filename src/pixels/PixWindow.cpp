/*
 * Serves a rectangle either from the locked memory of one tile or from a contiguous copy, with the
 * state recording which. SetRect settles a changed copy first, then restarts the walker, whose
 * rectangle is the part inside the pixmap and bounds both the reading and the writing back.
 * Discard ends every path to the closed state.
 */
#include "pixels/PixWindow.h"

#include "pixels/kernels/BorderFill.h"
#include "pixels/kernels/PlaneKernels.h"
#include "runtime/ScopeGuard.h"

#include <stdexcept>
#include <utility>

namespace Orvalo {
namespace {

// A window that follows a process from tile to tile changes its size a little at each move.
constexpr size_t kCopyQuantum = 4096;

} // namespace

CPixWindow::CPixWindow(CPixmap& pixmap, const CRect& rect, PlaneRange planes, EdgeMode edgeMode, bool alwaysCopy)
    : CPixWindow(std::as_const(pixmap), rect, planes, edgeMode, alwaysCopy)
{
    // Set only after the window has opened, which is early enough because opening a closed window
    // writes nothing back.
    mWritablePixmap = &pixmap;
}

CPixWindow::CPixWindow(const CPixmap& pixmap, const CRect& rect, PlaneRange planes, EdgeMode edgeMode, bool alwaysCopy)
    : mPixmap(pixmap),
      mEdgeMode(edgeMode),
      mAlwaysCopy(alwaysCopy),
      mWalker(pixmap, planes),
      mCopy(CRect{}, pixmap.GetBitsPerSample(), mWalker.GetPlanes().count, CBasicPixmap::kDefaultRowAlignment,
            kCopyQuantum)
{
    SetRect(rect);
}

CPixWindow::~CPixWindow()
{
    try {
        WriteBack();
    } catch (...) {
        // A writer that got here without Close is already passing on an earlier failure.
    }
}

void CPixWindow::SetRect(const CRect& rect, bool force)
{
    if (rect.IsEmpty())
        return Close();
    // An unforced call with the same rectangle keeps the copy, including changes not yet written
    // back.
    if (!force && rect == GetRect())
        return;

    ScopeGuard closeOnFailure([this] { Discard(); });
    // Must come before Restart, since the old copy is written back through the walker's old
    // rectangle.
    WriteBack();
    mWalker.Restart(rect);
    // With 128-pixel tiles from 0, columns 10 to 50 can be direct, while 100 to 140 cross into a
    // second tile and are copied.
    if (!mAlwaysCopy && mWalker.GetRect() == rect && !mWalker.IsMultiTile())
        OpenDirect();
    else
        OpenCopy(rect);
    closeOnFailure.Dismiss();
}

void CPixWindow::MarkDirty()
{
    if (!mWritablePixmap)
        throw std::logic_error("a window on a constant pixmap was written to");
    // A closed window ignores the call.
    if (mState == State::kDirect)
        mWalker.MarkCurrentTileDirty();
    else if (mState == State::kCopied)
        mState = State::kCopyChanged;
}

void CPixWindow::WriteBack()
{
    if (mState != State::kCopyChanged)
        return;
    // Lowered before copying, so a write that throws is not tried again by the destructor.
    mState = State::kCopied;
    CopyPixels(*mWritablePixmap, mCopy, mWalker.GetRect(), mWalker.GetRect(), mWalker.GetPlanes());
}

void CPixWindow::Close()
{
    // The guard runs last, even when WriteBack throws, because WriteBack still needs the rectangle
    // and the copy.
    const ScopeGuard discard([this] { Discard(); });
    WriteBack();
}

void CPixWindow::OpenDirect()
{
    mWalker.MoveTo({0, 0});
    mAccess = mWalker.GetAccess();
    mState = State::kDirect;
}

void CPixWindow::OpenCopy(const CRect& rect)
{
    mCopy.SetBounds(rect);
    mAccess = mCopy.GetAccess();
    mState = State::kCopied;

    const CRect& inside = mWalker.GetRect();
    // The copy numbers its planes from 0: source planes 2 to 4 become its planes 0 to 2.
    CopyPixels(mCopy, mPixmap, inside, inside, {}, mWalker.GetPlanes());
    if (inside != rect && mEdgeMode != EdgeMode::kUnspecified)
        FillOutside();
}

void CPixWindow::FillOutside()
{
    if (!mWalker.HasPieces())
        mCopy.Erase();
    else if (mEdgeMode == EdgeMode::kReplicate)
        FillBorderReplicate(mAccess, mWalker.GetRect());
    else
        FillBorderConstant(mAccess, mWalker.GetRect());
}

void CPixWindow::Discard()
{
    mState = State::kClosed;
    mAccess.Reset();
    mWalker.Clear();
    mCopy.Reset();
}

} // namespace Orvalo
