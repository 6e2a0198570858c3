#include "standin/program/UnfinishedMark.h"

#include "standin/Text.h"
#include "standin/files/Files.h"

#include <fstream>
#include <string>
#include <windows.h>

namespace StandIn {
namespace {

constexpr const wchar_t* kVariable = L"APLANIS_UNFINISHED";

// The number by which the system knows the file, which the launcher sees as its inode; empty where there is no file.
std::string IdentityOf(const std::filesystem::path& file)
{
    const HANDLE handle = ::CreateFileW(file.c_str(), 0, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                                        nullptr, OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
    if (handle == INVALID_HANDLE_VALUE)
        return {};
    BY_HANDLE_FILE_INFORMATION information;
    const bool isKnown = ::GetFileInformationByHandle(handle, &information);
    ::CloseHandle(handle);
    if (!isKnown)
        return {};
    return std::to_string(uint64_t{information.nFileIndexHigh} << 32 | information.nFileIndexLow);
}

} // namespace

UnfinishedMark::UnfinishedMark()
{
    if (const wchar_t* name = ::_wgetenv(kVariable))
        mFile = ResolvePath(ToUtf8(name));
    ::SetEnvironmentVariableW(kVariable, nullptr);
}

// A tab, which no Windows name holds, parts the part file from the identity.
void UnfinishedMark::ListPartFile(const std::filesystem::path& file) const
{
    if (!mFile.empty())
        std::ofstream(mFile, std::ios::binary | std::ios::app)
            << ToUtf8(DraftOf(file).native()) << '\t' << IdentityOf(file) << '\n';
}

// A line of its own, which names no part file.
void UnfinishedMark::Finish(unsigned status) const
{
    if (!mFile.empty())
        std::ofstream(mFile, std::ios::binary | std::ios::app) << "exit\t" << status << '\n';
}

} // namespace StandIn
