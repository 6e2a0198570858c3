// Scratch pixmaps kept for reuse, so that work done tile after tile does not go to the allocator each time.
#pragma once

#include "pixels/MemoryPixmap.h"

#include <array>
#include <memory>
#include <vector>

namespace Orvalo {

class CPixmapPool {
public:
    struct Entry {
        CMemoryPixmap pixmap;
        CPixAccess access; // Over all of the pixmap.
    };

    explicit CPixmapPool(int32_t rowAlignment = CBasicPixmap::kDefaultRowAlignment, size_t quantum = 4096);

    // The samples are unspecified. An entry that is never released is simply destroyed.
    std::unique_ptr<Entry> Acquire(const CRect& bounds, int32_t bitsPerSample, int32_t planeCount);
    void Release(std::unique_ptr<Entry> entry);
    void Clear();

private:
    using List = std::vector<std::unique_ptr<Entry>>;

    List& GetList(int32_t planeCount);

    std::array<List, 32> mLists;
    int32_t mRowAlignment;
    size_t mQuantum;
};

} // namespace Orvalo
