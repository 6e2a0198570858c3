#include "runtime/memory/Block.h"

#include <algorithm>
#include <utility>

#include "runtime/errors/SystemError.h"
#include "runtime/memory/Allocation.h"

namespace Orvalo {

CBlock::CBlock(Heap heap, size_t size, size_t quantum) : mQuantum(std::max<size_t>(quantum, 1)), mHeap(heap)
{
    SetSize(size);
}

CBlock::CBlock(const CBlock& other) : CBlock(other.mHeap, 0, other.mQuantum)
{
    Assign(other);
}

CBlock::CBlock(CBlock&& other) noexcept
    : mData(std::exchange(other.mData, nullptr)),
      mSize(std::exchange(other.mSize, 0)),
      mQuantum(other.mQuantum),
      mHeap(other.mHeap)
{
}

CBlock& CBlock::operator=(const CBlock& other)
{
    return *this = CBlock(other);
}

CBlock& CBlock::operator=(CBlock&& other) noexcept
{
    if (this != &other) {
        Clear();
        mData = std::exchange(other.mData, nullptr);
        mSize = std::exchange(other.mSize, 0);
        mQuantum = other.mQuantum;
    }
    return *this;
}

void CBlock::SetSize(size_t size)
{
    if (size == 0)
        return Clear();
    if (const size_t capacity = CapacityFor(size); capacity != CapacityFor(mSize))
        Reallocate(capacity);
    mSize = size;
}

void CBlock::Clear()
{
    Release();
    mSize = 0;
}

void CBlock::TrimEnd(size_t count)
{
    SetSize(mSize - std::min(mSize, count));
}

void CBlock::AssignFilled(size_t count, uint8_t value)
{
    SetSize(count);
    std::ranges::fill(GetBytes(), value);
}

void CBlock::AssignBytes(const void* source, size_t count)
{
    SetSize(count);
    if (source)
        CopyBytes(source, mData, count);
}

void CBlock::AssignFromBlock(const CBlock& source, size_t sourceOffset, size_t count)
{
    if (&source == this) {
        RemoveBytes(0, sourceOffset);
        SetSize(count);
    } else {
        AssignBytes(source.mData ? source.mData + sourceOffset : nullptr, count);
    }
}

void CBlock::InsertBytes(size_t offset, const CBlock& source, size_t sourceOffset, size_t count)
{
    if (&source == this)
        return InsertBytes(offset, CBlock(source), sourceOffset, count);
    CopyBytes(source.mData + sourceOffset, OpenGap(offset, count), count);
}

void CBlock::RemoveBytes(size_t offset, size_t count)
{
    if (const size_t tail = offset + count; tail < mSize)
        CopyBytes(mData + tail, mData + offset, mSize - tail);
    TrimEnd(count);
}

void CBlock::CopyBytesFrom(size_t offset, size_t count, const CBlock& source, size_t sourceOffset)
{
    CopyBytes(source.mData + sourceOffset, mData + offset, count);
}

void CBlock::InsertWideChar(size_t index, wchar_t unit)
{
    CopyBytes(&unit, OpenGap(index * sizeof unit, sizeof unit), sizeof unit);
}

uint8_t* CBlock::OpenGap(size_t offset, size_t count)
{
    const size_t tailSize = mSize - offset;
    SetSize(mSize + count);
    CopyBytes(mData + offset, mData + offset + count, tailSize);
    return mData + offset;
}

size_t CBlock::CapacityFor(size_t size) const
{
    const size_t padding = (mQuantum - size % mQuantum) % mQuantum;
    CSystemError::ThrowIfFailedWithCode(padding <= SIZE_MAX - size, CSystemError::kOutOfMemory);
    return size + padding;
}

void CBlock::Reallocate(size_t capacity)
{
    const auto reallocate = mHeap == Heap::kRuntime ? ReallocateMemory : ReallocateHeapMemory;
    mData = static_cast<uint8_t*>(reallocate(mData, capacity));
}

void CBlock::Release()
{
    const auto free = mHeap == Heap::kRuntime ? FreeMemory : FreeHeapMemory;
    free(std::exchange(mData, nullptr));
}

} // namespace Orvalo
