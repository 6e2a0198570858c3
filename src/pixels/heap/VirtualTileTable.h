// The tiles of one virtual pixmap, by index. An entry is empty until it is allocated or first locked, and goes back to
// the heap when the table shrinks or ends.
#pragma once

#include "pixels/heap/SizeClass.h"

#include <vector>

namespace Orvalo {

class CVirtualHeap;
class CVirtualTile;

class VirtualTileTable {
public:
    // In the process-wide heap, which is made if need be.
    explicit VirtualTileTable(SizeClass sizeClass);
    VirtualTileTable(SizeClass sizeClass, CVirtualHeap& heap);
    VirtualTileTable(const VirtualTileTable&) = delete;
    VirtualTileTable& operator=(const VirtualTileTable&) = delete;
    ~VirtualTileTable();

    SizeClass GetSizeClass() const { return mSizeClass; }
    // Going back to an earlier count cannot fail.
    void SetTileCount(size_t count);
    void AllocateMissingTiles();

    uint8_t* LockTile(size_t index, bool touch = true);
    void UnlockTile(size_t index, bool dirty = false, bool touch = false);
    void TouchTile(size_t index);
    void MarkTileDirty(size_t index);

    // For a heap that ends before the table does. The entries become empty.
    void ForgetHeap();

private:
    void JoinHeap(CVirtualHeap& heap);
    CVirtualHeap& GetHeap();

    CVirtualHeap* mHeap = nullptr;
    std::vector<CVirtualTile*> mTiles;
    SizeClass mSizeClass;
};

} // namespace Orvalo
