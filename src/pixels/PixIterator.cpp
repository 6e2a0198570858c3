/*
 * Drives one CPixWalker per pixmap through nested loops. Run starts with the whole rectangle,
 * Subdivide lets each walker in turn cut the part it is given, and Visit prepares the descriptors
 * and calls the kernel once the last has cut. A false from the kernel unwinds all levels.
 */
#include "pixels/PixIterator.h"

#include "runtime/ScopeGuard.h"

#include <stdexcept>

namespace Orvalo {

CPixIterator::Track::Track(const CPixmap& pixmap, const CRect& wanted, PlaneRange planes)
    : walker(pixmap, wanted, planes), rect(walker.GetRect())
{
}

CPixIterator::CPixIterator(const CPixmap& pixmap, const CRect& rect, PlaneRange planes)
{
    AddPixmap(pixmap, rect, planes);
}

CPixIterator::CPixIterator(const CPixmap& destination, const CPixmap& source, const CRect& destinationRect,
                           const CRect& sourceRect, PlaneRange destinationPlanes, PlaneRange sourcePlanes)
{
    AddPixmap(destination, destinationRect, destinationPlanes);
    AddPixmap(source, sourceRect, sourcePlanes);
}

void CPixIterator::AddPixmap(const CPixmap& pixmap, const CRect& rect, PlaneRange planes)
{
    auto track = std::make_unique<Track>(pixmap, rect, planes);
    const CRect first = mTracks.empty() ? CRect{} : mTracks.front()->rect;
    if (!first.IsEmpty() && !track->rect.IsEmpty() && track->rect.Size() != first.Size())
        throw std::invalid_argument("pixmaps walked in step need rectangles of one size");
    mTracks.push_back(std::move(track));
}

void CPixIterator::Run(const Kernel& kernel)
{
    if (mTracks.empty() || std::ranges::any_of(mTracks, [](const auto& track) { return track->rect.IsEmpty(); }))
        return;
    // Runs on a normal end, an early stop and an exception alike, as the walkers still hold their
    // last pieces in the latter two.
    const ScopeGuard unlock([this] {
        for (const auto& track : mTracks)
            track->walker.EndPiece();
    });
    Subdivide(0, CRect::FromSize(mTracks.front()->rect.Size()), kernel);
}

// Each pixmap cuts the part along its own tiles, and hands the pieces to the next one to cut further.
bool CPixIterator::Subdivide(size_t index, const CRect& part, const Kernel& kernel)
{
    if (index == mTracks.size())
        return Visit(part, kernel);

    Track& track = *mTracks[index];
    track.walker.Restart(part.Offset(track.rect.TopLeft()));
    while (track.walker.Next()) {
        if (!Subdivide(index + 1, track.walker.GetPiece().Offset(-track.rect.TopLeft()), kernel))
            return false;
    }
    return true;
}

bool CPixIterator::Visit(const CRect& part, const Kernel& kernel)
{
    for (const auto& track : mTracks) {
        // An outer walker's piece can be larger than the part. With tiles 64 wide in the first
        // pixmap and 48 in the second, a width of 96 from 0 is visited as 0 to 48, 48 to 64 and 64
        // to 96; for the second part the first walker still holds 0 to 64, so the position in its
        // piece is 48.
        const CPoint inPiece = track->rect.TopLeft() + part.TopLeft() - track->walker.GetPiece().TopLeft();
        track->access = &track->walker.GetAccess(inPiece, part.Size());
    }
    return kernel(*this);
}

} // namespace Orvalo
