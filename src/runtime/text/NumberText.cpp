#include "runtime/text/NumberText.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cwchar>
#include <cwctype>
#include <string_view>

#include "runtime/Rounding.h"
#include "runtime/Win32.h"

namespace Orvalo {
namespace {

constexpr int kSignificantDigits = 13;
// Enough for the sign, the 309 whole digits of the largest double, and the point.
constexpr size_t kRoomBeforeDecimals = 320;

double RoundToDecimals(double value, int32_t decimals)
{
    const double scale = std::pow(10.0, decimals);
    const double rounded = RoundHalfAwayFromZero(value * scale) / scale;
    if (!std::isfinite(rounded))
        return value;
    // A small negative number rounds to a zero that would be printed with its sign.
    return rounded == 0 ? 0 : rounded;
}

void ReplaceLast(CString& text, char32_t from, char32_t to)
{
    if (CStringIterator position = text.end(); from != to && position.FindPrevious(from))
        text.ReplaceChars(position, 1, to);
}

// A number printed with a point loses the zeros at its end, and the point when nothing follows it.
std::string_view WithoutTrailingZeros(std::string_view text)
{
    if (text.find('.') == std::string_view::npos)
        return text;
    text.remove_suffix(text.size() - 1 - text.find_last_not_of('0'));
    if (text.ends_with('.'))
        text.remove_suffix(1);
    return text;
}

char32_t ReadDecimalSeparator()
{
    wchar_t symbol[4] = {}; // Up to three characters and the terminator.
    ::GetLocaleInfoW(LOCALE_USER_DEFAULT, LOCALE_SDECIMAL, symbol, std::size(symbol));
    return symbol[0] ? *CString(symbol).begin() : '.';
}

// The C library would also read "nan", "inf" and hexadecimal numbers, so it is given nothing from the first letter on.
std::wstring DecimalPart(std::wstring text)
{
    const auto belongs = [](wchar_t unit) {
        return std::iswspace(unit) || std::wstring_view(L"0123456789+-.eE").find(unit) != std::wstring_view::npos;
    };
    text.erase(std::ranges::find_if_not(text, belongs), text.end());
    return text;
}

} // namespace

CString IntegerToString(int32_t value)
{
    return CString::FromUtf8(std::to_string(value));
}

CString UnsignedToString(uint32_t value)
{
    return CString::FromUtf8(std::to_string(value));
}

CString RealToString(double value, int32_t decimals, RealFormat format)
{
    CString text = RealToStringUnlocalized(value, decimals, format);
    LocalizeDecimalPoint(text);
    return text;
}

CString RealToStringUnlocalized(double value, int32_t decimals, RealFormat format)
{
    const bool fixed = format != RealFormat::kShortest;
    const int precision = fixed ? std::max(decimals, 0) : kSignificantDigits;
    std::string digits(kRoomBeforeDecimals + precision, 0);
    const auto printed = std::to_chars(digits.data(), digits.data() + digits.size(), RoundToDecimals(value, decimals),
                                       fixed ? std::chars_format::fixed : std::chars_format::general, precision);
    const std::string_view text(digits.data(), printed.ptr);
    return CString::FromUtf8(format == RealFormat::kTrimmed ? WithoutTrailingZeros(text) : text);
}

int32_t StringToInteger(const CString& text)
{
    return std::wcstol(text.ToStdWString().c_str(), nullptr, 10);
}

double StringToReal(const CString& text, char32_t decimalSeparator)
{
    CString plain = text;
    ReplaceLast(plain, decimalSeparator, '.');
    return std::wcstod(DecimalPart(plain.ToStdWString()).c_str(), nullptr);
}

double StringToReal(const CString& text)
{
    return StringToReal(text, GetDecimalSeparator());
}

char32_t GetDecimalSeparator()
{
    static const char32_t separator = ReadDecimalSeparator();
    return separator;
}

void LocalizeDecimalPoint(CString& text, char32_t decimalSeparator)
{
    ReplaceLast(text, '.', decimalSeparator);
}

} // namespace Orvalo
