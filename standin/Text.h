// The host keeps its texts in UTF-8, and Windows wants UTF-16.
#pragma once

#include <string>
#include <string_view>

namespace StandIn {

std::wstring ToUtf16(std::string_view text);
std::string ToUtf8(std::wstring_view text);

// Only the letters of ASCII are folded.
bool EqualsIgnoringCase(std::string_view a, std::string_view b);

} // namespace StandIn
