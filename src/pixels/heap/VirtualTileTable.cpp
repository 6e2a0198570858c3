/*
 * Maps indexes to heap tiles, taking a tile when an entry is first locked or when all are filled
 * in advance. The table registers with its heap so that a heap that ends first can empty the
 * entries. After that, the next lock or allocation joins the process-wide heap. Indexes are not
 * checked against the count.
 */
#include "pixels/heap/VirtualTileTable.h"

#include "pixels/heap/VirtualHeap.h"

#include <algorithm>

namespace Orvalo {

VirtualTileTable::VirtualTileTable(SizeClass sizeClass) : VirtualTileTable(sizeClass, *CVirtualHeap::GetInstance()) {}

VirtualTileTable::VirtualTileTable(SizeClass sizeClass, CVirtualHeap& heap) : mSizeClass(sizeClass)
{
    JoinHeap(heap);
}

VirtualTileTable::~VirtualTileTable()
{
    SetTileCount(0);
    if (mHeap)
        mHeap->RemoveClient(*this);
}

void VirtualTileTable::SetTileCount(size_t count)
{
    // The last tile goes back first, so that the next table gets the slots in the files' order.
    for (; mTiles.size() > count; mTiles.pop_back()) {
        // A filled entry implies that mHeap is set, since ForgetHeap clears both together.
        if (mTiles.back())
            mHeap->FreeTile(*mTiles.back());
    }
    mTiles.resize(count);
}

void VirtualTileTable::AllocateMissingTiles()
{
    CVirtualHeap& heap = GetHeap();
    // Reserves for all the empty entries in one go. If the files are too full, AcquireTile throws
    // below, and the entries filled so far keep their tiles.
    heap.ReserveTiles(mSizeClass, static_cast<size_t>(std::ranges::count(mTiles, nullptr)));
    for (CVirtualTile*& tile : mTiles) {
        if (!tile)
            tile = &heap.AcquireTile(mSizeClass);
    }
}

uint8_t* VirtualTileTable::LockTile(size_t index, bool touch)
{
    if (!mTiles[index])
        mTiles[index] = &GetHeap().AcquireTile(mSizeClass);
    return mTiles[index]->Lock(touch);
}

void VirtualTileTable::UnlockTile(size_t index, bool dirty, bool touch)
{
    if (CVirtualTile* tile = mTiles[index])
        tile->Unlock(dirty, touch);
}

void VirtualTileTable::TouchTile(size_t index)
{
    if (CVirtualTile* tile = mTiles[index])
        tile->Touch();
}

void VirtualTileTable::MarkTileDirty(size_t index)
{
    if (CVirtualTile* tile = mTiles[index])
        tile->MarkDirty();
}

void VirtualTileTable::ForgetHeap()
{
    std::ranges::fill(mTiles, nullptr);
    mHeap = nullptr;
}

void VirtualTileTable::JoinHeap(CVirtualHeap& heap)
{
    // Registering can throw, so mHeap is set after it and never points to a heap that does not
    // know this table.
    heap.AddClient(*this);
    mHeap = &heap;
}

CVirtualHeap& VirtualTileTable::GetHeap()
{
    if (!mHeap)
        JoinHeap(*CVirtualHeap::GetInstance());
    return *mHeap;
}

} // namespace Orvalo
