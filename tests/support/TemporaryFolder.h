// A fresh, empty folder for one test, deleted with its contents when the test is over.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/io/File.h"

namespace Testing {

class TemporaryFolder {
public:
    TemporaryFolder();
    ~TemporaryFolder();
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;

    const Orvalo::CDirectory& Folder() const { return mFolder; }

    // Paths are relative to the folder, and may use either slash. The first two touch nothing on disk.
    Orvalo::CString PathOf(const Orvalo::CString& path) const;
    Orvalo::CFile File(const Orvalo::CString& path) const;
    // Makes the folders on the way, too.
    Orvalo::CFile Write(const Orvalo::CString& path, std::string_view bytes) const;
    // A file of that many zeros, which takes no room where the disk allows that.
    Orvalo::CFile WriteZeros(const Orvalo::CString& path, uint64_t size) const;
    std::string Read(const Orvalo::CString& path) const;
    // The names in a subfolder, or in the folder itself, sorted.
    std::vector<Orvalo::CString> List(const Orvalo::CString& path = {}) const;

private:
    Orvalo::CDirectory mFolder;
};

} // namespace Testing
