// Whole files in and out. Failures are BadInput, and say what is wrong but not with which file.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace StandIn {

// The full Windows path for a Windows path or, under Wine, a Unix one. Either may be relative.
std::filesystem::path ResolvePath(std::string_view text);

bool HasExtension(const std::filesystem::path& file, std::string_view extension);
// Whether two resolved paths lead to one file: by name, which the system takes without regard to case, also of letters
// beyond ASCII; where the file is there, by what it is, however linked; and where it is not, by the folder that it
// would be made in, however that is reached.
bool AreSameFile(const std::filesystem::path& a, const std::filesystem::path& b);

std::string ReadBytes(const std::filesystem::path& file);

// The file changes only once all of its new contents are on disk, and not at all if `isCancelled` says so by then.
// Says whether it changed.
bool WriteBytes(const std::filesystem::path& file, std::string_view bytes, bool (*isCancelled)() = nullptr);
// Finds out, before the work is done, whether WriteBytes is going to fail.
void CheckWritable(const std::filesystem::path& file);
// Where WriteBytes gathers the file's new contents, beside it, until they replace the old ones.
std::filesystem::path DraftOf(const std::filesystem::path& file);

} // namespace StandIn
