// An open file, with sizes and positions in 64 bits. Every failure raises CSystemError.
#pragma once

#include <cstdint>

#include "runtime/io/File.h"

namespace Orvalo {

// Others may always read the file meanwhile; only kSharedRead lets them write as well.
enum class FileMode { kSharedRead, kReadWrite, kRead };

class CFilePort {
public:
    CFilePort(const CFile& file, FileMode mode) { Open(file, mode); }
    ~CFilePort() { Close(); }
    CFilePort(const CFilePort&) = delete;
    CFilePort& operator=(const CFilePort&) = delete;

    // The file must exist.
    void Open(const CFile& file, FileMode mode);
    // Flushes too, but says nothing when that fails: call Flush first to know that the data is safe.
    void Close();
    bool IsOpen() const { return mHandle != nullptr; }
    void Flush();

    uint64_t GetSize() const;
    // Leaves the position at the new end.
    void SetSize(uint64_t size);

    // Reading and writing share one position.
    uint64_t GetPosition() const;
    void SetReadPosition(uint64_t position);
    void SetWritePosition(uint64_t position) { SetReadPosition(position); }
    void SkipRead(int64_t delta);
    void SkipWrite(int64_t delta) { SkipRead(delta); }

    // These return the number of bytes read. Fewer than asked for is no error; none at all is.
    uint64_t Read(void* buffer, uint64_t count);
    uint64_t ReadAt(void* buffer, uint64_t count, uint64_t position);
    uint64_t ReadAtOffset(void* buffer, uint64_t count, int64_t delta);

    void Write(const void* buffer, uint64_t count);
    void WriteAt(const void* buffer, uint64_t count, uint64_t position);
    void WriteAtOffset(const void* buffer, uint64_t count, int64_t delta);

private:
    void* mHandle = nullptr;
    FileMode mMode = FileMode::kRead;
};

} // namespace Orvalo
