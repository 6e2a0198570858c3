#include "runtime/io/FilePort.h"

#include <algorithm>
#include <utility>

#include "runtime/Win32.h"
#include "runtime/errors/SystemError.h"

namespace Orvalo {
namespace {

// One call of ReadFile or WriteFile counts in 32 bits.
constexpr uint64_t kLargestTransfer = 1 << 30;

DWORD NextTransfer(uint64_t remaining)
{
    return static_cast<DWORD>(std::min(remaining, kLargestTransfer));
}

uint64_t MovePointer(HANDLE file, int64_t distance, DWORD origin)
{
    LARGE_INTEGER position{};
    CSystemError::ThrowIfFailed(::SetFilePointerEx(file, {.QuadPart = distance}, &position, origin));
    return position.QuadPart;
}

} // namespace

void CFilePort::Open(const CFile& file, FileMode mode)
{
    Close();
    const DWORD access = GENERIC_READ | (mode == FileMode::kReadWrite ? GENERIC_WRITE : 0);
    const DWORD sharing = FILE_SHARE_READ | (mode == FileMode::kSharedRead ? FILE_SHARE_WRITE : 0);
    const HANDLE handle = ::CreateFileW(file.GetNativePath().c_str(), access, sharing, nullptr, OPEN_EXISTING,
                                        FILE_ATTRIBUTE_NORMAL, nullptr);
    CSystemError::ThrowIfFailed(handle != INVALID_HANDLE_VALUE);
    mHandle = handle;
    mMode = mode;
}

void CFilePort::Close()
{
    if (!IsOpen())
        return;
    if (mMode == FileMode::kReadWrite)
        ::FlushFileBuffers(mHandle);
    ::CloseHandle(std::exchange(mHandle, nullptr));
}

void CFilePort::Flush()
{
    // Windows refuses to flush a handle that cannot write.
    if (mMode == FileMode::kReadWrite)
        CSystemError::ThrowIfFailed(::FlushFileBuffers(mHandle));
}

uint64_t CFilePort::GetSize() const
{
    LARGE_INTEGER size{};
    CSystemError::ThrowIfFailed(::GetFileSizeEx(mHandle, &size));
    return size.QuadPart;
}

void CFilePort::SetSize(uint64_t size)
{
    SetWritePosition(size);
    CSystemError::ThrowIfFailed(::SetEndOfFile(mHandle));
}

uint64_t CFilePort::GetPosition() const
{
    return MovePointer(mHandle, 0, FILE_CURRENT);
}

void CFilePort::SetReadPosition(uint64_t position)
{
    MovePointer(mHandle, static_cast<int64_t>(position), FILE_BEGIN);
}

void CFilePort::SkipRead(int64_t delta)
{
    MovePointer(mHandle, delta, FILE_CURRENT);
}

uint64_t CFilePort::Read(void* buffer, uint64_t count)
{
    uint64_t total = 0;
    while (total < count) {
        DWORD read = 0;
        CSystemError::ThrowIfFailed(
            ::ReadFile(mHandle, static_cast<uint8_t*>(buffer) + total, NextTransfer(count - total), &read, nullptr));
        if (read == 0)
            break;
        total += read;
    }
    CSystemError::ThrowIfFailedWithCode(total != 0 || count == 0, ERROR_HANDLE_EOF);
    return total;
}

uint64_t CFilePort::ReadAt(void* buffer, uint64_t count, uint64_t position)
{
    SetReadPosition(position);
    return Read(buffer, count);
}

uint64_t CFilePort::ReadAtOffset(void* buffer, uint64_t count, int64_t delta)
{
    SkipRead(delta);
    return Read(buffer, count);
}

void CFilePort::Write(const void* buffer, uint64_t count)
{
    for (uint64_t total = 0; total < count;) {
        DWORD written = 0;
        CSystemError::ThrowIfFailed(::WriteFile(mHandle, static_cast<const uint8_t*>(buffer) + total,
                                                NextTransfer(count - total), &written, nullptr));
        CSystemError::ThrowIfFailedWithCode(written != 0, ERROR_WRITE_FAULT);
        total += written;
    }
}

void CFilePort::WriteAt(const void* buffer, uint64_t count, uint64_t position)
{
    SetWritePosition(position);
    Write(buffer, count);
}

void CFilePort::WriteAtOffset(const void* buffer, uint64_t count, int64_t delta)
{
    SkipWrite(delta);
    Write(buffer, count);
}

} // namespace Orvalo
