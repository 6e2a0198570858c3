// A kind of file, as a file dialog offers it: a name, with four-character codes for its types, creators and extensions.
#pragma once

#include "runtime/FourCC.h"
#include "runtime/text/String.h"

#include <span>
#include <vector>

namespace Orvalo {

// The first four characters, padded with blanks; and back, up to the first blank.
uint32_t StringToFourCharCode(const CString& text);
CString FourCharCodeToString(uint32_t code);

class FileTypeFilter {
public:
    static constexpr uint32_t kUnknownType = FourCC("????");
    static constexpr uint32_t kAnyType = FourCC("****");

    // The name may be a localized-string key. A code of 0 is left out.
    FileTypeFilter(CString name, uint32_t type, uint32_t creator, uint32_t extension);

    void AddType(uint32_t type) { mTypes.push_back(type); }
    void AddCreator(uint32_t creator) { mCreators.push_back(creator); }
    void AddExtension(uint32_t extension) { mExtensions.push_back(extension); }

    const CString& GetName() const { return mName; }
    std::span<const uint32_t> GetCreators() const { return mCreators; }
    size_t GetExtensionCount() const { return mExtensions.size(); }
    // 0 past the end.
    uint32_t GetExtensionAt(size_t index) const { return index < mExtensions.size() ? mExtensions[index] : 0; }
    uint32_t GetFirstExtension() const { return GetExtensionAt(0); }
    uint32_t GetFirstType() const { return mTypes.empty() ? kUnknownType : mTypes.front(); }
    // "*.jpg;*.jpeg"
    CString GetPattern() const;

    bool MatchesType(uint32_t type) const;
    // Ignores case.
    bool MatchesExtension(uint32_t extension) const;

private:
    CString mName;
    std::vector<uint32_t> mTypes;
    std::vector<uint32_t> mCreators;
    std::vector<uint32_t> mExtensions;
};

} // namespace Orvalo
