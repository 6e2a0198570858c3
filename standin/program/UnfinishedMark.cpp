#include "standin/program/UnfinishedMark.h"

#include "standin/Text.h"
#include "standin/files/Files.h"

#include <fstream>
#include <windows.h>

namespace StandIn {
namespace {

constexpr const wchar_t* kVariable = L"APLANIS_UNFINISHED";

} // namespace

UnfinishedMark::UnfinishedMark()
{
    if (const wchar_t* name = ::_wgetenv(kVariable))
        mFile = ResolvePath(ToUtf8(name));
    ::SetEnvironmentVariableW(kVariable, nullptr);
    if (!mFile.empty())
        std::ofstream(mFile, std::ios::binary);
}

UnfinishedMark::~UnfinishedMark()
{
    if (!mFile.empty())
        ::DeleteFileW(mFile.c_str());
}

void UnfinishedMark::ListPartFile(const std::filesystem::path& file) const
{
    if (!mFile.empty())
        std::ofstream(mFile, std::ios::binary | std::ios::app) << ToUtf8(file.native()) << '\n';
}

} // namespace StandIn
