/*
 * Converts between text and four-character codes, and matches file types and extensions against a
 * filter's lists. Codes hold the first character in the highest byte.
 */
#include "views/files/FileTypeFilter.h"

#include <algorithm>

namespace Orvalo {
namespace {

constexpr int kCodeShifts[] = {24, 16, 8, 0};

// Raises a to z to capitals byte by byte, so "jpg " becomes "JPG ". Bytes outside printable ASCII
// become 0.
uint32_t FoldCase(uint32_t code)
{
    uint32_t folded = 0;
    for (int shift : kCodeShifts) {
        const auto byte = static_cast<uint8_t>(code >> shift);
        if (byte >= 'a' && byte <= 'z')
            folded |= (byte - 'a' + 'A') << shift;
        else if (byte >= ' ' && byte <= '~')
            folded |= byte << shift;
    }
    return folded;
}

} // namespace

uint32_t StringToFourCharCode(const CString& text)
{
    uint32_t code = 0;
    // The blanks make short texts fill the code: "ps" gives 0x70732020.
    for (char32_t character : (text + "    ").GetLeft(4))
        code = code << 8 | static_cast<uint8_t>(character);
    return code;
}

CString FourCharCodeToString(uint32_t code)
{
    CString text;
    for (int shift : kCodeShifts) {
        const char32_t character = static_cast<uint8_t>(code >> shift);
        // Stops at zero bytes and control characters too, so a code of 0 gives an empty text.
        if (character <= U' ')
            break;
        text += character;
    }
    return text;
}

FileTypeFilter::FileTypeFilter(CString name, uint32_t type, uint32_t creator, uint32_t extension)
    : mName(std::move(name))
{
    if (type)
        AddType(type);
    if (creator)
        AddCreator(creator);
    if (extension)
        AddExtension(extension);
}

CString FileTypeFilter::GetPattern() const
{
    CString pattern;
    for (uint32_t extension : mExtensions)
        pattern += (pattern.IsEmpty() ? "*." : ";*.") + FourCharCodeToString(extension);
    return pattern;
}

bool FileTypeFilter::MatchesType(uint32_t type) const
{
    // The wildcard works only on the filter's side: kAnyType in the list matches whatever is
    // asked, while a stored 0 matches nothing.
    return std::ranges::any_of(mTypes, [&](uint32_t own) { return own && (own == type || own == kAnyType); });
}

bool FileTypeFilter::MatchesExtension(uint32_t extension) const
{
    return extension && std::ranges::count(mExtensions, FoldCase(extension), FoldCase) > 0;
}

} // namespace Orvalo
