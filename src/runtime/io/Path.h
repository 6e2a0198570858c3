// Windows paths as text: taking them apart, and asking the system for its folders. Only "\" separates here.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Orvalo {

// The parts of C:\dir\file.txt are "C:\", "dir\", "file" and ".txt".
struct PathParts {
    std::wstring volume;
    std::wstring folders;
    std::wstring name;
    std::wstring extension;
};

PathParts SplitPath(std::wstring_view path);
// The path of the enclosing folder; nothing for a bare volume or an empty path.
std::optional<std::wstring> StripLastPathComponent(std::wstring_view path);
// Goes up by `levels`, or as far as there is a way up.
std::wstring GetAncestorPath(std::wstring path, uint32_t levels);

// The path with one "\" at its end (an empty path stays empty), and without it.
[[nodiscard]] std::wstring AppendPathSeparator(std::wstring path);
[[nodiscard]] std::wstring RemovePathSeparator(std::wstring path);
[[nodiscard]] std::wstring ConvertSlashesToBackslashes(std::wstring path);

// These end in "\", and raise CSystemError when the system has no answer.
std::wstring GetCurrentFolderPath();
std::wstring GetWindowsFolderPath();
std::wstring GetSystemFolderPath();
std::wstring GetTempFolderPath();
// Takes a CSIDL value.
std::wstring GetSpecialFolderPath(int shellFolder, bool create = true);

} // namespace Orvalo
