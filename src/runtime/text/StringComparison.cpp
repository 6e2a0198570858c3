// CString's comparisons: by bytes, with ASCII text, and by the system's collation.
#include <algorithm>

#include "runtime/Win32.h"
#include "runtime/text/Encoding.h"
#include "runtime/text/String.h"

namespace Orvalo {
namespace {

int CompareAscii(std::string_view a, std::string_view b, Case matching)
{
    const auto fold = [matching](uint8_t byte) {
        return matching == Case::kIgnore && byte >= 'A' && byte <= 'Z' ? byte - 'A' + 'a' : byte;
    };
    const auto order = std::lexicographical_compare_three_way(a.begin(), a.end(), b.begin(), b.end(),
                                                              [&](char x, char y) { return fold(x) <=> fold(y); });
    return (order > 0) - (order < 0);
}

} // namespace

bool CString::Equals(const CString& other) const
{
    return mBody == other.mBody || GetUtf8Bytes() == other.GetUtf8Bytes();
}

int CString::CompareCString(const char* text, Case matching) const
{
    return CompareAscii(GetTemporaryCString(), {text, GetCStringLength(text)}, matching);
}

bool CString::StartsWithCString(const char* prefix, Case matching) const
{
    const size_t length = GetCStringLength(prefix);
    return length != 0 && CompareAscii(GetUtf8Bytes().substr(0, length), prefix, matching) == 0;
}

int CString::CompareCollated(const CString& other, Case matching, Diacritics diacritics, Collation collation) const
{
    if (IsEmpty() || other.IsEmpty())
        return IsNotEmpty() - other.IsNotEmpty();

    const LCID locale = collation == Collation::kSystemLocale ? LOCALE_SYSTEM_DEFAULT : LOCALE_INVARIANT;
    const DWORD flags = NORM_IGNOREWIDTH | (matching == Case::kIgnore ? NORM_IGNORECASE : 0) |
                        (diacritics == Diacritics::kIgnore ? NORM_IGNORENONSPACE : 0);
    const std::wstring a = ToStdWString();
    const std::wstring b = other.ToStdWString();
    const int result =
        ::CompareStringW(locale, flags, a.c_str(), static_cast<int>(a.size()), b.c_str(), static_cast<int>(b.size()));
    if (result == CSTR_EQUAL)
        return 0;
    return result == CSTR_GREATER_THAN ? 1 : -1;
}

} // namespace Orvalo
