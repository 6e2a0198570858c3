// Walks equally large rectangles of several pixmaps in step. The work is cut at every tile boundary of any of them, so
// a kernel is called once for each piece that is contiguous in all, and never has to know about tiles.
#pragma once

#include "pixels/PixWalker.h"

#include <functional>
#include <memory>
#include <vector>

namespace Orvalo {

class CPixIterator {
public:
    // Answers false to stop the walk.
    using Kernel = std::function<bool(CPixIterator&)>;

    CPixIterator(const CPixmap& pixmap, const CRect& rect, PlaneRange planes = {});
    CPixIterator(const CPixmap& destination, const CPixmap& source, const CRect& destinationRect,
                 const CRect& sourceRect, PlaneRange destinationPlanes = {}, PlaneRange sourcePlanes = {});

    // The rectangle is clipped to the pixmap. If nothing is left of it, the whole walk is empty; if what is left
    // differs in size from the others, the pixmap is refused with std::invalid_argument.
    void AddPixmap(const CPixmap& pixmap, const CRect& rect, PlaneRange planes = {});
    void Clear() { mTracks.clear(); }

    // However it ends, no tile stays locked.
    void Run(const Kernel& kernel);

    // For the kernel: the current piece of a pixmap, by the order in which they were added.
    const CPixAccess& GetAccess(size_t index) const { return *mTracks[index]->access; }
    void MarkDirty(size_t index) { mTracks[index]->walker.MarkCurrentTileDirty(); }

private:
    struct Track {
        Track(const CPixmap& pixmap, const CRect& rect, PlaneRange planes);

        CPixWalker walker;
        CRect rect; // All that is to be walked; the walker covers just the part in hand.
        const CPixAccess* access = nullptr;
    };

    // Parts count from the top-left of the walked rectangles.
    bool Subdivide(size_t index, const CRect& part, const Kernel& kernel);
    bool Visit(const CRect& part, const Kernel& kernel);

    std::vector<std::unique_ptr<Track>> mTracks;
};

} // namespace Orvalo
