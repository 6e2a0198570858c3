// A container over an existing file, which stays open for as long as the container lives.
#pragma once

#include "runtime/io/Container.h"
#include "runtime/io/FilePort.h"

namespace Orvalo {

class CFileContainer : public CContainer {
public:
    CFileContainer(const CFile& file, FileMode mode);

    void Flush() override { mPort.Flush(); }

private:
    void ResizeStorage(uint64_t size) override { mPort.SetSize(size); }
    void SeekStorage(uint64_t position) override { mPort.SetReadPosition(position); }
    void ReadStorage(void* buffer, uint64_t count) override;
    void WriteStorage(const void* buffer, uint64_t count) override { mPort.WriteAt(buffer, count, GetPosition()); }

    CFilePort mPort;
};

} // namespace Orvalo
