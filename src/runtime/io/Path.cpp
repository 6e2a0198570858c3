#include "runtime/io/Path.h"

#include <algorithm>

#include "runtime/Win32.h"
#include "runtime/errors/SystemError.h"
#include "runtime/process/Process.h"

namespace Orvalo {
namespace {

constexpr wchar_t kSeparator = '\\';
constexpr size_t kNowhere = std::wstring_view::npos;

// "C:", "C:\" or "\\server\share\". A network path has no volume until the separator after its share.
size_t GetVolumeLength(std::wstring_view path)
{
    if (path.starts_with(L"\\\\")) {
        const size_t serverEnd = path.find(kSeparator, 2);
        const size_t shareEnd = serverEnd == kNowhere ? kNowhere : path.find(kSeparator, serverEnd + 1);
        return shareEnd == kNowhere ? 0 : shareEnd + 1;
    }
    if (path.size() < 2 || path[1] != ':')
        return 0;
    return path.substr(2).starts_with(kSeparator) ? 3 : 2;
}

// The text up to and including its last separator.
std::wstring_view LeadingFolders(std::wstring_view path)
{
    const size_t last = path.rfind(kSeparator);
    return path.substr(0, last == kNowhere ? 0 : last + 1);
}

std::wstring AsFolderPath(std::wstring path)
{
    return AppendPathSeparator(ConvertSlashesToBackslashes(std::move(path)));
}

// The system's folder calls answer the length of the path or, when the buffer is too small, the size it should have.
template <typename Query>
std::wstring QueryFolderPath(Query query)
{
    std::wstring path(MAX_PATH, 0);
    for (;;) {
        const DWORD capacity = static_cast<DWORD>(path.size());
        const DWORD length = query(path.data(), capacity);
        CSystemError::ThrowIfFailed(length != 0);
        if (length < capacity)
            return AsFolderPath(path.substr(0, length));
        path.resize(length + 1);
    }
}

} // namespace

PathParts SplitPath(std::wstring_view path)
{
    PathParts parts;
    parts.volume = path.substr(0, GetVolumeLength(path));
    path.remove_prefix(parts.volume.size());
    parts.folders = LeadingFolders(path);
    path.remove_prefix(parts.folders.size());

    const size_t dot = path.rfind('.');
    parts.name = path.substr(0, dot == 0 ? kNowhere : dot);
    parts.extension = path.substr(parts.name.size());
    return parts;
}

std::optional<std::wstring> StripLastPathComponent(std::wstring_view path)
{
    const std::wstring_view volume = path.substr(0, GetVolumeLength(path));
    path.remove_prefix(volume.size());
    if (path.empty())
        return std::nullopt;
    if (path.ends_with(kSeparator))
        path.remove_suffix(1);
    return AppendPathSeparator(std::wstring(volume).append(LeadingFolders(path)));
}

std::wstring GetAncestorPath(std::wstring path, uint32_t levels)
{
    for (; levels > 0; --levels) {
        std::optional<std::wstring> parent = StripLastPathComponent(path);
        if (!parent)
            break;
        path = std::move(*parent);
    }
    return path;
}

std::wstring AppendPathSeparator(std::wstring path)
{
    if (!path.empty() && !path.ends_with(kSeparator))
        path += kSeparator;
    return path;
}

std::wstring RemovePathSeparator(std::wstring path)
{
    if (path.ends_with(kSeparator))
        path.pop_back();
    return path;
}

std::wstring ConvertSlashesToBackslashes(std::wstring path)
{
    std::ranges::replace(path, L'/', kSeparator);
    return path;
}

std::wstring GetCurrentFolderPath()
{
    return QueryFolderPath([](wchar_t* path, DWORD capacity) { return ::GetCurrentDirectoryW(capacity, path); });
}

std::wstring GetWindowsFolderPath()
{
    return QueryFolderPath(::GetWindowsDirectoryW);
}

std::wstring GetSystemFolderPath()
{
    return QueryFolderPath(::GetSystemDirectoryW);
}

std::wstring GetTempFolderPath()
{
    return QueryFolderPath([](wchar_t* path, DWORD capacity) { return ::GetTempPathW(capacity, path); });
}

std::wstring GetSpecialFolderPath(int shellFolder, bool create)
{
    CProcess* process = CProcess::GetCurrent();
    const HWND owner = process ? process->GetWindowHandle() : nullptr;
    wchar_t path[MAX_PATH] = {};
    CSystemError::ThrowIfFailedWithCode(::SHGetSpecialFolderPathW(owner, path, shellFolder, create),
                                        ERROR_PATH_NOT_FOUND);
    return AsFolderPath(path);
}

} // namespace Orvalo
