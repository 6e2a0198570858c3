#include "runtime/io/File.h"

#include "runtime/Win32.h"
#include "runtime/errors/SystemError.h"

namespace Orvalo {
namespace {

DWORD CreateEmptyFile(const std::wstring& path)
{
    const HANDLE handle = ::CreateFileW(path.c_str(), GENERIC_READ | GENERIC_WRITE, 0, nullptr, OPEN_ALWAYS,
                                        FILE_ATTRIBUTE_NORMAL | FILE_FLAG_RANDOM_ACCESS, nullptr);
    if (handle == INVALID_HANDLE_VALUE)
        return ::GetLastError();
    ::CloseHandle(handle);
    return ERROR_SUCCESS;
}

// The error that keeps the path from being a file, or 0 once it is one.
DWORD FindOrCreateFile(const std::wstring& path, IfMissing ifMissing)
{
    const CVolEntry entry(path);
    if (entry.IsFile())
        return ERROR_SUCCESS;
    if (entry.Exists() || ifMissing == IfMissing::kFail)
        return ERROR_FILE_NOT_FOUND;
    return CreateEmptyFile(path);
}

std::optional<CFile> ResolveOneFile(const std::wstring& path, IfMissing ifMissing)
{
    return FindOrCreateFile(path, ifMissing) == ERROR_SUCCESS ? std::optional(CFile(path)) : std::nullopt;
}

std::wstring RequirePathIn(const CDirectory& folder, const EntryName& name)
{
    const std::optional<std::wstring> path = name.GetPathIn(folder.GetNativePath());
    CSystemError::ThrowIfFailedWithCode(path.has_value(), ERROR_INVALID_NAME);
    return *path;
}

} // namespace

CFile::CFile(const CDirectory& folder, const EntryName& name) : CVolEntry(RequirePathIn(folder, name)) {}

CFile CFile::ConstructChild(const CDirectory& folder, const EntryName& name, IfMissing ifMissing)
{
    const CFile file(folder, name);
    CSystemError::ThrowIfError(FindOrCreateFile(file.GetNativePath(), ifMissing));
    return file;
}

CFile CFile::ConstructFromPath(const CString& path)
{
    const std::optional<CFile> file = ResolveFilePath(path);
    CSystemError::ThrowIfFailedWithCode(file.has_value(), ERROR_FILE_NOT_FOUND);
    return *file;
}

CFile CFile::ConstructResolved(const CString& path, IfMissing ifMissing)
{
    return ResolveFilePath(path, ifMissing).value_or(CFile());
}

std::optional<CFile> ResolveFilePath(const CString& path, IfMissing ifMissing)
{
    const CString resolved = Localized(path);
    const std::optional<CFile> existing = ResolveOneFile(resolved.ToStdWString(), IfMissing::kFail);
    if (existing || ifMissing == IfMissing::kFail)
        return existing;

    const std::optional<FolderAndName> place = ResolvePathFolders(resolved, resolved.GetPathSeparator(), ifMissing);
    if (!place)
        return std::nullopt;
    return ResolveOneFile(place->folder.GetNativePath() + place->name.ToStdWString(), ifMissing);
}

std::optional<CFile> ResolveFileInFolder(const CDirectory& folder, const EntryName& name, IfMissing ifMissing)
{
    const std::optional<std::wstring> path = name.GetPathIn(folder.GetNativePath());
    return path ? ResolveOneFile(*path, ifMissing) : std::nullopt;
}

} // namespace Orvalo
