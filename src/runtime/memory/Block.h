// Resizable blocks of bytes. A block's memory comes in multiples of its quantum, so that small changes of size leave
// the heap alone, and an empty block holds none. New bytes are not initialized. The kinds differ only in their heap.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

namespace Orvalo {

class CBlock {
public:
    virtual ~CBlock() { Clear(); }

    size_t GetSize() const { return mSize; }
    size_t GetQuantum() const { return mQuantum; }
    bool IsEmpty() const { return mSize == 0; }

    // Null when the block is empty.
    uint8_t* GetData() { return mData; }
    const uint8_t* GetData() const { return mData; }
    std::span<uint8_t> GetBytes() { return {mData, mSize}; }
    std::span<const uint8_t> GetBytes() const { return {mData, mSize}; }
    std::string_view AsText() const { return {reinterpret_cast<const char*>(mData), mSize}; }
    template <typename T>
    std::span<T> As()
    {
        return {reinterpret_cast<T*>(mData), mSize / sizeof(T)};
    }
    template <typename T>
    std::span<const T> As() const
    {
        return {reinterpret_cast<const T*>(mData), mSize / sizeof(T)};
    }

    // Keeps the bytes that still fit. When it fails, the block is as it was.
    void SetSize(size_t size);
    void Clear();
    void TrimEnd(size_t count);

    void AssignFilled(size_t count, uint8_t value);
    // The source must lie outside this block.
    void AssignBytes(const void* source, size_t count);
    void AssignFromBlock(const CBlock& source, size_t sourceOffset, size_t count);
    void Assign(const CBlock& other) { AssignFromBlock(other, 0, other.mSize); }

    // The caller keeps every range inside its block.
    void InsertBytes(size_t offset, const CBlock& source, size_t sourceOffset, size_t count);
    void RemoveBytes(size_t offset, size_t count);
    void CopyBytesFrom(size_t offset, size_t count, const CBlock& source, size_t sourceOffset);
    // For a block of UTF-16 units.
    void InsertWideChar(size_t index, wchar_t unit);

protected:
    enum class Heap { kRuntime, kProcess };

    CBlock(Heap heap, size_t size, size_t quantum);
    CBlock(const CBlock& other);
    CBlock(CBlock&& other) noexcept;
    CBlock& operator=(const CBlock& other);
    CBlock& operator=(CBlock&& other) noexcept;

    // Moves the bytes from `offset` on up by `count`, and returns the gap.
    uint8_t* OpenGap(size_t offset, size_t count);

private:
    size_t CapacityFor(size_t size) const;
    void Reallocate(size_t capacity);
    void Release();

    uint8_t* mData = nullptr;
    size_t mSize = 0;
    size_t mQuantum;
    Heap mHeap;
};

// A block on the C runtime's heap: the everyday byte buffer.
class CMemoryBlock : public CBlock {
public:
    CMemoryBlock() : CMemoryBlock(0) {}
    explicit CMemoryBlock(size_t size, size_t quantum = 1) : CBlock(Heap::kRuntime, size, quantum) {}
};

// A block on the Windows process heap.
class CPointerBlock : public CBlock {
public:
    CPointerBlock() : CPointerBlock(0) {}
    explicit CPointerBlock(size_t size) : CBlock(Heap::kProcess, size, 1) {}
};

} // namespace Orvalo
