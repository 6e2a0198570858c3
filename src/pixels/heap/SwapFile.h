// A temporary file that grows by slots for the virtual heap's tiles. It exists only as long as this object does.
#pragma once

#include "pixels/heap/SizeClass.h"
#include "runtime/io/FilePort.h"

#include <optional>

namespace Orvalo {

class CSwapFile {
public:
    static constexpr uint64_t kMaximumSize = uint64_t{64} << 30;

    // Neighbouring slots.
    struct SlotRun {
        uint64_t offset;
        size_t count;
    };

    CSwapFile(const CDirectory& folder, const CString& name, uint64_t maximumSize);
    CSwapFile(const CSwapFile&) = delete;
    CSwapFile& operator=(const CSwapFile&) = delete;
    ~CSwapFile() { Remove(); }

    CFilePort& GetPort() { return *mPort; }
    // Extends the file by as many of the wanted slots as its maximum size and its volume allow.
    SlotRun ReserveSlots(SizeClass sizeClass, size_t wanted);

private:
    uint64_t GetRoom() const;
    void Remove() noexcept;

    CFile mFile;
    std::optional<CFilePort> mPort;
    uint64_t mMaximumSize;
    uint64_t mReservedBytes = 0;
};

} // namespace Orvalo
