// A block on the runtime heap that can also serve as a list of pointers. The list does not record whether it owns its
// objects: whoever fills it with InsertAt empties it with DeleteAt or DeleteAll.
#pragma once

#include <cstring>
#include <memory>
#include <utility>

#include "runtime/memory/Block.h"

namespace Orvalo {

class CObjectBlock : public CMemoryBlock {
public:
    using CMemoryBlock::CMemoryBlock;

    template <typename T>
    void InsertPointerAt(size_t index, T* pointer)
    {
        std::memcpy(OpenGap(index * sizeof pointer, sizeof pointer), &pointer, sizeof pointer);
    }

    // When the list cannot grow, the object is deleted.
    template <typename T>
    void InsertAt(size_t index, std::unique_ptr<T> object)
    {
        InsertPointerAt(index, object.get());
        object.release();
    }

    template <typename T>
    void DeleteAt(size_t index)
    {
        const std::unique_ptr<T> object(As<T*>()[index]);
        RemoveBytes(index * sizeof(T*), sizeof(T*));
    }

    // Last first.
    template <typename T>
    void DeleteAll()
    {
        for (size_t index = As<T*>().size(); index-- > 0;)
            delete std::exchange(As<T*>()[index], nullptr);
        Clear();
    }
};

} // namespace Orvalo
