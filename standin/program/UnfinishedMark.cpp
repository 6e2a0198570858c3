#include "standin/program/UnfinishedMark.h"

#include "runtime/UniqueHandle.h"
#include "standin/Text.h"
#include "standin/files/Files.h"

#include <windows.h>

namespace StandIn {
namespace {

constexpr const wchar_t* kVariable = L"APLANIS_UNFINISHED";

using FileHandle = Orvalo::UniqueHandle<HANDLE, ::CloseHandle>;

FileHandle Open(const std::filesystem::path& file, DWORD access, DWORD disposition)
{
    const HANDLE handle = ::CreateFileW(file.c_str(), access, 0, nullptr, disposition, 0, nullptr);
    return FileHandle(handle == INVALID_HANDLE_VALUE ? nullptr : handle);
}

} // namespace

UnfinishedMark::UnfinishedMark()
{
    if (const wchar_t* name = ::_wgetenv(kVariable))
        mFile = ResolvePath(ToUtf8(name));
    ::SetEnvironmentVariableW(kVariable, nullptr);
    if (!mFile.empty())
        Open(mFile, GENERIC_WRITE, CREATE_ALWAYS);
}

UnfinishedMark::~UnfinishedMark()
{
    if (!mFile.empty())
        ::DeleteFileW(mFile.c_str());
}

void UnfinishedMark::ListPartFile(const std::filesystem::path& file) const
{
    if (mFile.empty())
        return;
    const FileHandle mark = Open(mFile, FILE_APPEND_DATA, OPEN_EXISTING);
    if (!mark)
        return;
    const std::string line = ToUtf8(file.native()) + '\n';
    DWORD written;
    ::WriteFile(mark.get(), line.data(), line.size(), &written, nullptr);
}

} // namespace StandIn
