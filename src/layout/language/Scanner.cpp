/*
 * Cuts a layout text into punctuation, identifiers, integers and quoted texts, for a caller that
 * asks for what it expects next. A successful request goes through Take, which drops the token and
 * the white space behind it, so the rest is empty or starts with the next token. A failed Accept
 * call leaves the position alone. Tokens are views into the given text, which must outlive them.
 */
#include "layout/language/Scanner.h"

#include "layout/language/Value.h"

#include <algorithm>
#include <stdexcept>

namespace Orvalo {

namespace {

constexpr char kQuote = '\'';

// The host may have set any locale, so <cctype> is of no use.
bool IsWhiteSpace(char c)
{
    // The range from tab to carriage return also covers line feed, vertical tab and form feed.
    return c == ' ' || (c >= '\t' && c <= '\r');
}

bool IsDigit(char c)
{
    return c >= '0' && c <= '9';
}

bool IsIdentifierCharacter(char c)
{
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_' || IsDigit(c);
}

} // namespace

void ThrowLayoutSyntaxError()
{
    throw std::logic_error("Warning! (*definition == 0)");
}

bool CUlaScanner::Accept(std::string_view punctuation)
{
    // A matching prefix is enough, so try longer punctuation before a shorter one that it starts
    // with.
    if (!Sees(punctuation))
        return false;
    Take(punctuation.size());
    return true;
}

std::optional<std::string_view> CUlaScanner::AcceptIdentifier()
{
    const size_t length = CountWhile(IsIdentifierCharacter);
    // The length is tested first because front() needs a character. "2ab" is refused as a whole.
    if (length == 0 || IsDigit(mRest.front()))
        return std::nullopt;
    return Take(length);
}

std::optional<int32_t> CUlaScanner::AcceptInteger()
{
    const size_t length = CountWhile(IsDigit);
    if (length == 0)
        return std::nullopt;
    WrappingInt value;
    // Takes no sign, and wraps on overflow: 2147483648 becomes -2147483648. "12px" gives 12 and
    // leaves "px".
    for (const char digit : Take(length))
        value = value * 10 + (digit - '0');
    return value.Get();
}

std::optional<std::string_view> CUlaScanner::AcceptText()
{
    const size_t closingQuote = mRest.find(kQuote, 1);
    if (!mRest.starts_with(kQuote) || closingQuote == std::string_view::npos)
        return std::nullopt;
    // For 'ab' the closing quote is at 3, so four characters are taken and the middle two
    // returned.
    return Take(closingQuote + 1).substr(1, closingQuote - 1);
}

void CUlaScanner::Expect(std::string_view punctuation)
{
    if (!Accept(punctuation))
        ThrowLayoutSyntaxError();
}

std::string_view CUlaScanner::ExpectIdentifier()
{
    const auto identifier = AcceptIdentifier();
    if (!identifier)
        ThrowLayoutSyntaxError();
    return *identifier;
}

size_t CUlaScanner::CountWhile(bool (*belongs)(char)) const
{
    return static_cast<size_t>(std::ranges::find_if_not(mRest, belongs) - mRest.begin());
}

std::string_view CUlaScanner::Take(size_t length)
{
    const std::string_view token = mRest.substr(0, length);
    mRest.remove_prefix(length);
    SkipWhiteSpace();
    return token;
}

void CUlaScanner::SkipWhiteSpace()
{
    mRest.remove_prefix(CountWhile(IsWhiteSpace));
}

} // namespace Orvalo
