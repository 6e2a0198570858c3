/*
 * Converts between UTF-8 and UTF-16 through a buffer of the largest size the result can need, then
 * cuts it to the length written.
 */
#include "standin/Text.h"

#include <algorithm>
#include <cctype>
#include <windows.h>

namespace StandIn {

std::wstring ToUtf16(std::string_view text)
{
    std::wstring result(text.size(), L'\0');
    result.resize(::MultiByteToWideChar(CP_UTF8, 0, text.data(), text.size(), result.data(), result.size()));
    return result;
}

std::string ToUtf8(std::wstring_view text)
{
    constexpr size_t kMostBytesPerUnit = 3;
    // Enough for surrogates too: a pair is two units and takes four bytes.
    std::string result(text.size() * kMostBytesPerUnit, '\0');
    result.resize(
        ::WideCharToMultiByte(CP_UTF8, 0, text.data(), text.size(), result.data(), result.size(), nullptr, nullptr));
    return result;
}

bool EqualsIgnoringCase(std::string_view a, std::string_view b)
{
    // Taken as unsigned, since std::tolower is undefined for negative characters.
    const auto fold = [](unsigned char character) { return std::tolower(character); };
    return std::ranges::equal(a, b, {}, fold, fold);
}

} // namespace StandIn
