#include "runtime/io/FileContainer.h"

#include "runtime/Win32.h"
#include "runtime/errors/SystemError.h"

namespace Orvalo {

CFileContainer::CFileContainer(const CFile& file, FileMode mode) : mPort(file, mode)
{
    AdoptSize(mPort.GetSize());
}

// The file can be shorter than it was when it was opened, if someone else may write to it.
void CFileContainer::ReadStorage(void* buffer, uint64_t count)
{
    try {
        if (mPort.ReadAt(buffer, count, GetPosition()) == count)
            return;
    } catch (const CSystemError& error) {
        if (error.GetCode() != ERROR_HANDLE_EOF)
            throw;
    }
    ThrowEndOfData();
}

} // namespace Orvalo
