/*
 * Lends out pixmaps by transferring ownership: Acquire takes a matching entry off its list or
 * makes one, and Release puts it back. Entries are matched by depth and plane count but not by
 * size, since SetBounds adapts them on each loan.
 */
#include "pixels/PixmapPool.h"

namespace Orvalo {

CPixmapPool::CPixmapPool(int32_t rowAlignment, size_t quantum) : mRowAlignment(rowAlignment), mQuantum(quantum) {}

std::unique_ptr<CPixmapPool::Entry> CPixmapPool::Acquire(const CRect& bounds, int32_t bitsPerSample, int32_t planeCount)
{
    List& list = GetList(planeCount);
    // The plane count is compared too, because different counts can share a list.
    const auto match = std::ranges::find_if(list, [&](const auto& kept) {
        return kept->pixmap.GetBitsPerSample() == bitsPerSample && kept->pixmap.GetPlaneCount() == planeCount;
    });

    std::unique_ptr<Entry> entry;
    if (match == list.end()) {
        entry = std::make_unique<Entry>(CMemoryPixmap(CRect{}, bitsPerSample, planeCount, mRowAlignment, mQuantum),
                                        CPixAccess{});
    } else {
        entry = std::move(*match);
        list.erase(match);
    }
    entry->pixmap.SetBounds(bounds);
    // Taken anew after SetBounds, as the previous descriptor described the previous bounds.
    entry->access = entry->pixmap.GetAccess();
    return entry;
}

void CPixmapPool::Release(std::unique_ptr<Entry> entry)
{
    List& list = GetList(entry->pixmap.GetPlaneCount());
    list.push_back(std::move(entry));
}

void CPixmapPool::Clear()
{
    for (List& list : mLists)
        list.clear();
}

CPixmapPool::List& CPixmapPool::GetList(int32_t planeCount)
{
    // With 32 lists, 3 and 35 planes both land in list 3.
    return mLists[static_cast<size_t>(planeCount) % mLists.size()];
}

} // namespace Orvalo
