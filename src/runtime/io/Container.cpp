#include "runtime/io/Container.h"

#include <algorithm>

#include "runtime/Win32.h"
#include "runtime/errors/SystemError.h"

namespace Orvalo {

void CContainer::SetSize(uint64_t size)
{
    if (size == mSize)
        return;
    ResizeStorage(size);
    mSize = size;
    mPosition = std::min(mPosition, size);
}

void CContainer::SetReadPosition(uint64_t position)
{
    if (position > mSize)
        ThrowEndOfData();
    MoveTo(position);
}

void CContainer::SetWritePosition(uint64_t position)
{
    if (position > mSize)
        SetSize(position);
    MoveTo(position);
}

CStream& CContainer::Read(void* buffer, uint64_t count)
{
    if (count != 0) {
        RequireReadable(count);
        ReadStorage(buffer, count);
        mPosition += count;
    }
    return *this;
}

CStream& CContainer::Write(const void* buffer, uint64_t count)
{
    if (count != 0) {
        const uint64_t end = PositionAfter(count);
        WriteStorage(buffer, count);
        mPosition = end;
        mSize = std::max(mSize, end);
    }
    return *this;
}

void CContainer::SkipRead(uint64_t count)
{
    RequireReadable(count);
    MoveTo(mPosition + count);
}

void CContainer::SkipWrite(uint64_t count)
{
    SetWritePosition(PositionAfter(count));
}

void CContainer::RequireReadable(uint64_t count) const
{
    if (count > GetRemaining())
        ThrowEndOfData();
}

void CContainer::ReadAt(void* buffer, uint64_t count, uint64_t position)
{
    SetReadPosition(position);
    Read(buffer, count);
}

void CContainer::WriteAt(const void* buffer, uint64_t count, uint64_t position)
{
    SetWritePosition(position);
    Write(buffer, count);
}

void CContainer::ThrowEndOfData()
{
    throw CError("$$$/Orvalo/Container/Error/EndOfData=The end of data was reached while reading from a container.");
}

void CContainer::MoveTo(uint64_t position)
{
    if (position == mPosition)
        return;
    SeekStorage(position);
    mPosition = position;
}

uint64_t CContainer::PositionAfter(uint64_t count) const
{
    CSystemError::ThrowIfFailedWithCode(count <= UINT64_MAX - mPosition, ERROR_ARITHMETIC_OVERFLOW);
    return mPosition + count;
}

} // namespace Orvalo
