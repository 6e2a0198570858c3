/*
 * Claims a new folder below the system's temporary one and turns a test's relative paths into
 * native paths inside it. Reading, writing and listing all go through PathOf, and WriteZeros
 * starts from the empty file that Write leaves. The destructor deletes the folder, so files in it
 * have to be closed by then.
 */
#include "support/TemporaryFolder.h"

#include <algorithm>

#include <gtest/gtest.h>

#include "runtime/Win32.h"
#include "runtime/io/Path.h"
#include "runtime/io/WholeFile.h"
#include "runtime/text/NumberText.h"

using namespace Orvalo;

namespace Testing {
namespace {

// Process ids come round again, so a name may have been left behind by a test that crashed.
CDirectory CreateUnusedFolder()
{
    const CDirectory parent = CDirectory::ConstructSpecialFolder(SpecialFolder::kTemporary);
    const CString prefix = "aplanis-test-" + UnsignedToString(::GetCurrentProcessId()) + "-";
    // Takes the first free number: if the names ending in 0 and 1 exist, the folder ends in 2.
    // Several folders of one process stay apart in the same way.
    for (uint32_t number = 0;; ++number) {
        const EntryName name = EntryName::Literal(prefix + UnsignedToString(number));
        if (!ResolveFolderInFolder(parent, name))
            return CDirectory::ConstructChild(parent, name, IfMissing::kCreate);
    }
}

} // namespace

TemporaryFolder::TemporaryFolder() : mFolder(CreateUnusedFolder()) {}

TemporaryFolder::~TemporaryFolder()
{
    if (mFolder.Exists()) {
        // A failed deletion fails the test instead of throwing out of the destructor.
        EXPECT_NO_THROW(mFolder.Delete()) << "Is a file in " << mFolder.GetPath() << " still open?";
    }
}

CString TemporaryFolder::PathOf(const CString& path) const
{
    // No separator is put in between. An empty path gives the folder itself, which List relies on
    // by default.
    return mFolder.GetNativePath() + ConvertSlashesToBackslashes(path.ToStdWString());
}

CFile TemporaryFolder::File(const CString& path) const
{
    return CFile(PathOf(path).ToStdWString());
}

CFile TemporaryFolder::Write(const CString& path, std::string_view bytes) const
{
    const CFile file = ResolveFilePath(PathOf(path), IfMissing::kCreate).value();
    ReplaceFileContents(file, bytes);
    return file;
}

CFile TemporaryFolder::WriteZeros(const CString& path, uint64_t size) const
{
    // Emptied first, so that nothing of an earlier file remains in front of the new end.
    const CFile file = Write(path, "");
    const HANDLE handle =
        ::CreateFileW(file.GetNativePath().c_str(), GENERIC_WRITE, 0, nullptr, OPEN_EXISTING, 0, nullptr);
    LARGE_INTEGER end = {.QuadPart = static_cast<LONGLONG>(size)};
    const bool isExtended = ::SetFilePointerEx(handle, end, nullptr, FILE_BEGIN) && ::SetEndOfFile(handle);
    ::CloseHandle(handle);
    // Checked only after the handle is closed, since an open one would hinder deleting the folder.
    EXPECT_TRUE(isExtended) << "the file could not be extended";
    return file;
}

std::string TemporaryFolder::Read(const CString& path) const
{
    return std::string(ReadWholeFile(File(path)).AsText());
}

std::vector<CString> TemporaryFolder::List(const CString& path) const
{
    std::vector<CString> names;
    for (const CVolEntry& entry : CDirectory(PathOf(path).ToStdWString()).ListEntries())
        names.push_back(entry.GetName());
    std::ranges::sort(names);
    return names;
}

} // namespace Testing
