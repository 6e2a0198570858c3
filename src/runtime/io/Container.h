// A stream with a size and a position, over some storage: a file (FileContainer.h) or a block (MemoryContainer.h).
// Reading stops at the size; writing moves it. Size and position change only after the storage has done its part.
#pragma once

#include "runtime/io/Stream.h"

namespace Orvalo {

class CContainer : public CStream {
public:
    uint64_t GetSize() const { return mSize; }
    uint64_t GetPosition() const { return mPosition; }
    uint64_t GetRemaining() const { return mSize - mPosition; }

    void SetSize(uint64_t size);
    // Past the end, the first raises the end-of-data error and the second grows the container.
    void SetReadPosition(uint64_t position);
    void SetWritePosition(uint64_t position);

    CStream& Read(void* buffer, uint64_t count) override;
    CStream& Write(const void* buffer, uint64_t count) override;
    void SkipRead(uint64_t count) override;
    void SkipWrite(uint64_t count) override;
    void RequireReadable(uint64_t count) const override;

    void ReadAt(void* buffer, uint64_t count, uint64_t position);
    void WriteAt(const void* buffer, uint64_t count, uint64_t position);
    virtual void Flush() {}

protected:
    [[noreturn]] static void ThrowEndOfData();

    // For constructors: the storage already holds this many bytes.
    void AdoptSize(uint64_t size) { mSize = size; }

private:
    virtual void ResizeStorage(uint64_t size) = 0;
    virtual void SeekStorage(uint64_t) {}
    // Both work at GetPosition(). Writing grows the storage as needed.
    virtual void ReadStorage(void* buffer, uint64_t count) = 0;
    virtual void WriteStorage(const void* buffer, uint64_t count) = 0;

    void MoveTo(uint64_t position);
    uint64_t PositionAfter(uint64_t count) const;

    uint64_t mSize = 0;
    uint64_t mPosition = 0;
};

} // namespace Orvalo
