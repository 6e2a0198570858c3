#include "standin/files/Files.h"

#include "standin/BadInput.h"
#include "standin/Text.h"

#include <fstream>
#include <windows.h>

namespace StandIn {

namespace fs = std::filesystem;

namespace {

std::wstring ToWindowsPath(const std::string& text)
{
    const FARPROC wine = ::GetProcAddress(::GetModuleHandleW(L"kernel32.dll"), "wine_get_dos_file_name");
    const auto convert = reinterpret_cast<wchar_t* (*)(const char*)>(reinterpret_cast<void*>(wine));
    wchar_t* converted = convert && text.starts_with('/') ? convert(text.c_str()) : nullptr;
    if (!converted)
        return ToUtf16(text);
    std::wstring path = converted;
    ::HeapFree(::GetProcessHeap(), 0, converted);
    return path;
}

// The new contents of a file, gathered beside it. They are deleted unless they replace it.
class Draft {
public:
    Draft(const fs::path& file, std::string_view bytes) : mFile(file), mPath(file)
    {
        mPath += L"." + std::to_wstring(::GetCurrentProcessId()) + L".part";
        std::ofstream stream(mPath, std::ios::binary);
        stream.write(bytes.data(), bytes.size());
        stream.close();
        mIsWhole = stream.good();
    }

    ~Draft() { ::DeleteFileW(mPath.c_str()); }

    bool IsWhole() const { return mIsWhole; }
    bool Publish() { return mIsWhole && ::MoveFileExW(mPath.c_str(), mFile.c_str(), MOVEFILE_REPLACE_EXISTING); }

private:
    fs::path mFile;
    fs::path mPath;
    bool mIsWhole;
};

} // namespace

fs::path ResolvePath(std::string_view text)
{
    if (text.empty())
        throw BadInput("a file's name is empty");
    return fs::absolute(ToWindowsPath(std::string(text))).lexically_normal();
}

bool HasExtension(const fs::path& file, std::string_view extension)
{
    return EqualsIgnoringCase(ToUtf8(file.extension().native()), extension);
}

std::string ReadBytes(const fs::path& file)
{
    std::error_code error;
    if (fs::is_directory(file, error))
        throw BadInput("is a folder");
    if (!fs::exists(file, error))
        throw BadInput("no such file");

    std::ifstream stream(file, std::ios::binary | std::ios::ate);
    std::string bytes(stream ? static_cast<size_t>(stream.tellg()) : 0, '\0');
    if (!stream.seekg(0).read(bytes.data(), bytes.size()))
        throw BadInput("cannot be read");
    return bytes;
}

void WriteBytes(const fs::path& file, std::string_view bytes)
{
    if (!Draft(file, bytes).Publish())
        throw BadInput("cannot be written");
}

void CheckWritable(const fs::path& file)
{
    std::error_code error;
    if (fs::is_directory(file, error) || !Draft(file, {}).IsWhole())
        throw BadInput("cannot be written");
}

} // namespace StandIn
