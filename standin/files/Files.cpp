#include "standin/files/Files.h"

#include "standin/BadInput.h"
#include "standin/Text.h"

#include <fstream>
#include <memory>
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

// As the system takes a name for a file's, letter case aside, also beyond ASCII.
bool AreSameName(const fs::path& a, const fs::path& b)
{
    return ::CompareStringOrdinal(a.c_str(), -1, b.c_str(), -1, TRUE) == CSTR_EQUAL;
}

struct HandleCloser {
    void operator()(HANDLE handle) const { ::CloseHandle(handle); }
};

// Null where the file could not be had.
using FileHandle = std::unique_ptr<void, HandleCloser>;

// Shared for deletion, so that the file can be renamed while its writer holds it.
FileHandle CreateForWriting(const fs::path& file)
{
    const HANDLE handle = ::CreateFileW(file.c_str(), GENERIC_WRITE | DELETE, FILE_SHARE_DELETE, nullptr, CREATE_ALWAYS,
                                        FILE_ATTRIBUTE_NORMAL, nullptr);
    return FileHandle(handle == INVALID_HANDLE_VALUE ? nullptr : handle);
}

// Wine lists a Unix pipe or device by its name, or a link's, but gives it no attributes, as though it were missing.
const char* KindOfUnlisted(const fs::path& file)
{
    const HANDLE handle = ::CreateFileW(file.c_str(), FILE_READ_ATTRIBUTES, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                                        OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    const FileHandle opened(handle == INVALID_HANDLE_VALUE ? nullptr : handle);
    switch (opened ? ::GetFileType(opened.get()) : FILE_TYPE_UNKNOWN) {
    case FILE_TYPE_PIPE:
        return "is a pipe, not a file";
    case FILE_TYPE_CHAR:
        return "is a device, not a file";
    default:
        return "no such file";
    }
}

// A file so marked goes once its last handle closes, also where the system ends the program that holds it.
bool MarkForDeletion(HANDLE file, bool isMarked)
{
    FILE_DISPOSITION_INFO disposition = {static_cast<BOOLEAN>(isMarked)};
    return ::SetFileInformationByHandle(file, FileDispositionInfo, &disposition, sizeof disposition);
}

bool WriteAll(HANDLE file, std::string_view bytes)
{
    constexpr size_t kMostAtOnce = 1 << 30;
    while (!bytes.empty()) {
        DWORD written = 0;
        const auto size = static_cast<DWORD>(std::min(bytes.size(), kMostAtOnce));
        if (!::WriteFile(file, bytes.data(), size, &written, nullptr) || written == 0)
            return false;
        bytes.remove_prefix(written);
    }
    return true;
}

// Until the system has them on the disk, a power cut after the rename could leave an empty or torn file.
bool WriteToDisk(HANDLE file, std::string_view bytes)
{
    return WriteAll(file, bytes) && ::FlushFileBuffers(file);
}

// The new contents of a file, gathered beside it. Until they replace it they are marked for deletion, so that a
// program ended midway, as for want of memory, leaves no part of them behind.
class Draft {
public:
    Draft(const fs::path& file, std::string_view bytes)
        : mFile(file), mPath(DraftOf(file)), mHandle(CreateForWriting(mPath))
    {
        mIsWhole = mHandle && MarkForDeletion(mHandle.get(), true) && WriteToDisk(mHandle.get(), bytes);
    }

    ~Draft()
    {
        mHandle.reset();
        ::DeleteFileW(mPath.c_str());
    }

    bool IsWhole() const { return mIsWhole; }

    bool Publish()
    {
        constexpr DWORD kReplaceDurably = MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH;
        return mIsWhole && MarkForDeletion(mHandle.get(), false) &&
               ::MoveFileExW(mPath.c_str(), mFile.c_str(), kReplaceDurably);
    }

private:
    fs::path mFile;
    fs::path mPath;
    FileHandle mHandle;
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

bool AreSameFile(const fs::path& a, const fs::path& b)
{
    std::error_code error;
    if (AreSameName(a, b) || fs::equivalent(a, b, error))
        return true;
    // A file yet to be made is one where it would be made under one name in one folder, however that is reached.
    return AreSameName(a.filename(), b.filename()) && fs::equivalent(a.parent_path(), b.parent_path(), error);
}

std::string ReadBytes(const fs::path& file)
{
    std::error_code error;
    if (fs::is_directory(file, error))
        throw BadInput("is a folder");
    if (!fs::exists(file, error))
        throw BadInput(KindOfUnlisted(file));

    std::ifstream stream(file, std::ios::binary | std::ios::ate);
    std::string bytes(stream ? static_cast<size_t>(stream.tellg()) : 0, '\0');
    if (!stream.seekg(0).read(bytes.data(), bytes.size()))
        throw BadInput("cannot be read");
    return bytes;
}

fs::path DraftOf(const fs::path& file)
{
    return file.native() + L"." + std::to_wstring(::GetCurrentProcessId()) + L".part";
}

bool WriteBytes(const fs::path& file, std::string_view bytes, bool (*isCancelled)())
{
    Draft draft(file, bytes);
    if (draft.IsWhole() && isCancelled && isCancelled())
        return false;
    if (!draft.Publish())
        throw BadInput("cannot be written");
    return true;
}

void CheckWritable(const fs::path& file)
{
    std::error_code error;
    if (fs::is_directory(file, error) || !Draft(file, {}).IsWhole())
        throw BadInput("cannot be written");
}

} // namespace StandIn
