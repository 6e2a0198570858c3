#include "runtime/io/VolEntry.h"

#include "runtime/Win32.h"
#include "runtime/errors/SystemError.h"
#include "runtime/io/Directory.h"
#include "runtime/io/Path.h"
#include "runtime/io/Volume.h"

namespace Orvalo {
namespace {

uint64_t AsNumber(const FILETIME& time)
{
    return uint64_t{time.dwHighDateTime} << 32 | time.dwLowDateTime;
}

// The text before and after the last dot of the name, unless that dot starts it.
std::pair<std::wstring, std::wstring> SplitName(const CVolEntry& entry)
{
    const std::wstring name = entry.GetName().ToStdWString();
    const size_t dot = name.rfind('.');
    if (dot == 0 || dot == name.npos)
        return {name, {}};
    return {name.substr(0, dot), name.substr(dot + 1)};
}

// A junction or a symbolic link. With a separator at its end, the path might stand for the link's target.
bool IsLink(const std::wstring& path)
{
    const DWORD attributes = ::GetFileAttributesW(RemovePathSeparator(path).c_str());
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_REPARSE_POINT);
}

} // namespace

CVolEntry CVolEntry::ConstructFromPath(const CString& path)
{
    const std::optional<CVolEntry> entry = ResolveEntryPath(path);
    CSystemError::ThrowIfFailedWithCode(entry.has_value(), ERROR_FILE_NOT_FOUND);
    return *entry;
}

CVolEntry CVolEntry::ConstructResolved(const CString& path)
{
    return ResolveEntryPath(path).value_or(CVolEntry());
}

CString CVolEntry::GetName() const
{
    const PathParts parts = SplitPath(mPath);
    if (!parts.name.empty())
        return parts.name + parts.extension;
    if (!parts.folders.empty()) {
        const PathParts folder = SplitPath(RemovePathSeparator(mPath));
        return folder.name + folder.extension;
    }
    return parts.volume.empty() ? CString() : CVolume::ConstructForEntry(*this).GetLabel();
}

CString CVolEntry::GetBaseName() const
{
    return SplitName(*this).first;
}

CString CVolEntry::GetExtension() const
{
    return SplitName(*this).second;
}

uint32_t CVolEntry::GetTypeCode() const
{
    const CString extension = GetExtension();
    if (extension.GetLength() > sizeof(uint32_t))
        return 0;

    uint32_t code = 0;
    CStringIterator position = extension.begin();
    for (size_t count = 0; count < sizeof code; ++count) {
        const char32_t character = position.GetCharAndNext();
        code = code << 8 | (character >= ' ' && character <= '~' ? character : 0);
    }
    return code;
}

uint32_t CVolEntry::GetDepth() const
{
    uint32_t depth = 0;
    for (auto path = StripLastPathComponent(mPath); path; path = StripLastPathComponent(*path))
        ++depth;
    return depth;
}

CDirectory CVolEntry::GetParent() const
{
    return CDirectory::ConstructAncestor(*this, 1);
}

std::optional<CVolEntry> CVolEntry::GetParentEntry() const
{
    const std::optional<std::wstring> parent = StripLastPathComponent(mPath);
    return parent ? std::optional(CVolEntry(*parent)) : std::nullopt;
}

FileTimes CVolEntry::GetFileTimes() const
{
    WIN32_FILE_ATTRIBUTE_DATA data;
    if (!::GetFileAttributesExW(mPath.c_str(), GetFileExInfoStandard, &data))
        return {};
    return {AsNumber(data.ftCreationTime), AsNumber(data.ftLastWriteTime), AsNumber(data.ftLastAccessTime)};
}

void CVolEntry::ShowInExplorer() const
{
    const std::wstring parameters = L"/n, /e, /select, \"" + mPath + L"\"";
    ::ShellExecuteW(::GetDesktopWindow(), L"open", L"explorer", parameters.c_str(), nullptr, SW_SHOWNORMAL);
}

void CVolEntry::Delete() const
{
    if (IsDirectory() && !IsLink(mPath)) {
        for (const CVolEntry& child : CDirectory(*this).ListEntries())
            child.Delete();
    }
    RemoveItself();
}

void CVolEntry::RemoveItself() const
{
    CSystemError::ThrowIfFailed(IsDirectory() ? ::RemoveDirectoryW(mPath.c_str()) : ::DeleteFileW(mPath.c_str()));
}

CVolEntry::Kind CVolEntry::GetKindOnDisk() const
{
    const DWORD attributes = ::GetFileAttributesW(mPath.c_str());
    if (attributes == INVALID_FILE_ATTRIBUTES)
        return Kind::kMissing;
    return attributes & FILE_ATTRIBUTE_DIRECTORY ? Kind::kFolder : Kind::kFile;
}

std::optional<CVolEntry> ResolveEntryPath(const CString& path)
{
    const CVolEntry entry(Localized(path).ToStdWString());
    return entry.Exists() ? std::optional(entry) : std::nullopt;
}

} // namespace Orvalo
