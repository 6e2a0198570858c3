// The name of a file or folder inside a folder, which has to say where it came from. Names of our own may be
// localized-string keys, and a string literal counts as one of those. Names from the disk, the network or the user are
// taken letter for letter, and must not lead anywhere but to a child of the folder.
#pragma once

#include <optional>
#include <string>

#include "runtime/text/String.h"

namespace Orvalo {

class EntryName {
public:
    template <size_t Length>
    EntryName(const char (&key)[Length]) : EntryName(FromKey(key))
    {
    }
    static EntryName FromKey(const CString& key);
    static EntryName Literal(const CString& name);

    // Nothing for a literal name that is empty, holds a slash or a colon, or is only dots and blanks.
    std::optional<std::wstring> GetPathIn(const std::wstring& folderPath) const;

private:
    explicit EntryName(std::optional<std::wstring> name) : mName(std::move(name)) {}

    std::optional<std::wstring> mName;
};

} // namespace Orvalo
