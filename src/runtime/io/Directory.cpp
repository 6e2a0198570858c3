#include "runtime/io/Directory.h"

#include "runtime/UniqueHandle.h"
#include "runtime/Win32.h"
#include "runtime/errors/SystemError.h"
#include "runtime/io/Path.h"
#include "runtime/io/Volume.h"

namespace Orvalo {
namespace {

using SearchHandle = UniqueHandle<HANDLE, ::FindClose>;

std::wstring PathOf(SpecialFolder kind)
{
    switch (kind) {
    case SpecialFolder::kSystem:
        return GetSystemFolderPath();
    case SpecialFolder::kTemporary:
        return GetTempFolderPath();
    case SpecialFolder::kWindows:
        return GetWindowsFolderPath();
    case SpecialFolder::kDesktop:
        return GetSpecialFolderPath(CSIDL_DESKTOPDIRECTORY);
    case SpecialFolder::kDocuments:
        return GetSpecialFolderPath(CSIDL_PERSONAL);
    case SpecialFolder::kRoamingAppData:
        return GetSpecialFolderPath(CSIDL_APPDATA);
    case SpecialFolder::kLocalAppData:
        return GetSpecialFolderPath(CSIDL_LOCAL_APPDATA);
    case SpecialFolder::kSharedAppData:
        return GetSpecialFolderPath(CSIDL_COMMON_APPDATA);
    case SpecialFolder::kProgramFiles:
        return GetSpecialFolderPath(CSIDL_PROGRAM_FILES);
    case SpecialFolder::kCommonProgramFiles:
        return GetSpecialFolderPath(CSIDL_PROGRAM_FILES_COMMON);
    case SpecialFolder::kProgramFiles32:
        return GetSpecialFolderPath(CSIDL_PROGRAM_FILESX86);
    case SpecialFolder::kCommonProgramFiles32:
        return GetSpecialFolderPath(CSIDL_PROGRAM_FILES_COMMONX86);
    case SpecialFolder::kCurrent:
        break;
    }
    return GetCurrentFolderPath();
}

// The error that keeps the path from being a folder, or 0 once it is one.
DWORD FindOrCreateFolder(const std::wstring& path, IfMissing ifMissing)
{
    const CVolEntry entry(path);
    if (entry.IsDirectory())
        return ERROR_SUCCESS;
    if (entry.Exists() || ifMissing == IfMissing::kFail)
        return ERROR_DIRECTORY;
    return ::CreateDirectoryW(path.c_str(), nullptr) ? ERROR_SUCCESS : ::GetLastError();
}

std::optional<CDirectory> ResolveOneFolder(const std::wstring& path, IfMissing ifMissing)
{
    if (FindOrCreateFolder(path, ifMissing) != ERROR_SUCCESS)
        return std::nullopt;
    return CDirectory(AppendPathSeparator(path));
}

std::optional<CDirectory> ResolveFolders(const CString& path, char32_t separator, IfMissing ifMissing)
{
    const CDirectory folder(AppendPathSeparator(path.ToStdWString()));
    if (folder.Exists())
        return folder;
    if (ifMissing == IfMissing::kFail)
        return std::nullopt;

    const std::optional<FolderAndName> place = ResolvePathFolders(path, separator, ifMissing);
    if (!place)
        return std::nullopt;
    return ResolveOneFolder(place->folder.GetNativePath() + place->name.ToStdWString(), ifMissing);
}

std::optional<FolderAndName> ResolveVolumeRoot(const CString& path)
{
    const CVolEntry entry(path.ToStdWString());
    const CVolume volume = CVolume::ConstructForEntry(entry);
    if (!entry.Exists() || !volume.Exists())
        return std::nullopt;
    return FolderAndName{volume.GetRootFolder(), {}};
}

} // namespace

CDirectory CDirectory::ConstructSpecialFolder(SpecialFolder kind)
{
    return CDirectory(PathOf(kind));
}

CDirectory CDirectory::ConstructSpecialFolderOnVolume(const CVolume& volume, SpecialFolder kind)
{
    switch (kind) {
    case SpecialFolder::kTemporary: {
        const CDirectory temporary = ConstructSpecialFolder(kind);
        return CVolume::ConstructForEntry(temporary) == volume ? temporary : volume.GetRootFolder();
    }
    case SpecialFolder::kSystem:
    case SpecialFolder::kWindows:
    case SpecialFolder::kRoamingAppData:
    case SpecialFolder::kLocalAppData:
    case SpecialFolder::kSharedAppData:
        return ConstructSpecialFolder(kind);
    default:
        return ConstructSpecialFolder(SpecialFolder::kCurrent);
    }
}

CDirectory CDirectory::ConstructChild(const CDirectory& parent, const EntryName& name, IfMissing ifMissing)
{
    const std::optional<std::wstring> path = name.GetPathIn(parent.GetNativePath());
    CSystemError::ThrowIfError(path ? FindOrCreateFolder(*path, ifMissing) : ERROR_INVALID_NAME);
    return CDirectory(AppendPathSeparator(*path));
}

CDirectory CDirectory::ConstructAncestor(const CVolEntry& entry, uint32_t levels)
{
    return CDirectory(GetAncestorPath(entry.GetNativePath(), levels));
}

CDirectory CDirectory::ConstructFromEntry(const CVolEntry& entry, IfMissing ifMissing)
{
    if (!entry.IsDirectory())
        return {};
    const CString path = entry.GetPath();
    return ResolveFolders(path, path.GetPathSeparator(), ifMissing).value_or(CDirectory());
}

bool CDirectory::IsVolumeRoot() const
{
    return HasPath() && SplitPath(GetNativePath()).volume == GetNativePath();
}

std::vector<CVolEntry> CDirectory::ListEntries() const
{
    if (!Exists())
        return {};

    const std::wstring folder = AppendPathSeparator(GetNativePath());
    const std::wstring pattern = folder + L"*";
    WIN32_FIND_DATAW found;
    const HANDLE handle = ::FindFirstFileW(pattern.c_str(), &found);
    if (handle == INVALID_HANDLE_VALUE && ::GetLastError() == ERROR_FILE_NOT_FOUND)
        return {};
    CSystemError::ThrowIfFailed(handle != INVALID_HANDLE_VALUE);
    const SearchHandle search(handle);

    std::vector<CVolEntry> entries;
    do {
        if (const std::wstring name = found.cFileName; name != L"." && name != L"..")
            entries.emplace_back(folder + name);
    } while (::FindNextFileW(search.get(), &found));
    CSystemError::ThrowIfFailed(::GetLastError() == ERROR_NO_MORE_FILES);
    return entries;
}

CDirectory MakeFolders(CDirectory folder, std::initializer_list<EntryName> path)
{
    for (const EntryName& name : path)
        folder = CDirectory::ConstructChild(folder, name, IfMissing::kCreate);
    return folder;
}

std::optional<CDirectory> ResolveFolderPath(const CString& path, IfMissing ifMissing)
{
    const CString resolved = Localized(path);
    return ResolveFolders(resolved, resolved.GetPathSeparator(), ifMissing);
}

std::optional<CDirectory> ResolveFolderInFolder(const CDirectory& parent, const EntryName& name, IfMissing ifMissing)
{
    const std::optional<std::wstring> path = name.GetPathIn(parent.GetNativePath());
    return path ? ResolveOneFolder(*path, ifMissing) : std::nullopt;
}

std::optional<FolderAndName> ResolvePathFolders(const CString& path, char32_t separator, IfMissing ifMissing)
{
    CString trimmed = path;
    if (const CStringIterator last = trimmed.GetLastCharIterator(); *last == separator)
        trimmed.EraseChars(last, 1);

    CStringIterator cut = trimmed.end();
    if (!cut.FindPrevious(separator))
        return ResolveVolumeRoot(path);
    if (!cut.IsNotAtStart() || !cut.HasNextChar())
        return std::nullopt;

    const std::optional<CDirectory> folder = ResolveFolders(trimmed.GetHead(cut), separator, ifMissing);
    if (!folder)
        return std::nullopt;
    return FolderAndName{*folder, trimmed.GetTail(++cut)};
}

} // namespace Orvalo
