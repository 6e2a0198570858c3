#include "runtime/io/WholeFile.h"

#include "runtime/ScopeGuard.h"
#include "runtime/Win32.h"
#include "runtime/errors/SystemError.h"
#include "runtime/io/FileContainer.h"
#include "runtime/io/Path.h"

namespace Orvalo {
namespace {

// In the same folder, because only a rename within one volume happens all at once.
CFile CreateTemporaryFileBeside(const CFile& file)
{
    const std::wstring folder = GetAncestorPath(ConvertSlashesToBackslashes(file.GetNativePath()), 1);
    wchar_t path[MAX_PATH];
    CSystemError::ThrowIfFailed(::GetTempFileNameW(folder.empty() ? L"." : folder.c_str(), L"new", 0, path));
    return CFile(path);
}

} // namespace

CMemoryBlock ReadWholeFile(const CFile& file)
{
    CFileContainer container(file, FileMode::kRead);
    CMemoryBlock block(container.GetSize());
    container.Read(block.GetData(), block.GetSize());
    return block;
}

void ReplaceFileContents(const CFile& file, const std::function<void(CContainer&)>& write)
{
    const CFile temporary = CreateTemporaryFileBeside(file);
    const wchar_t* temporaryPath = temporary.GetNativePath().c_str();
    ScopeGuard discard([&] { ::DeleteFileW(temporaryPath); });
    {
        CFileContainer container(temporary, FileMode::kReadWrite);
        write(container);
        container.Flush();
    }
    CSystemError::ThrowIfFailed(
        ::MoveFileExW(temporaryPath, file.GetNativePath().c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH));
    discard.Dismiss();
}

void ReplaceFileContents(const CFile& file, std::span<const uint8_t> bytes)
{
    ReplaceFileContents(file, [bytes](CContainer& container) { container.Write(bytes.data(), bytes.size()); });
}

void ReplaceFileContents(const CFile& file, std::string_view bytes)
{
    ReplaceFileContents(file, std::span(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()));
}

} // namespace Orvalo
