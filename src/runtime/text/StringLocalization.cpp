// How a CString that holds a localized-string key becomes the text that the user reads.
#include <algorithm>

#include "runtime/process/Process.h"
#include "runtime/text/NumberText.h"
#include "runtime/text/String.h"
#include "runtime/text/StringTable.h"

namespace Orvalo {
namespace {

constexpr std::string_view kKeyMark = "$$$";
constexpr char32_t kCaret = '^';

struct Escape {
    char32_t code;
    const wchar_t* text;
};

// No digit is an escape, which leaves ^0 to ^9 for ReplaceParameter.
constexpr Escape kEscapes[] = {
    {'!', L"\u00AC"},  {'"', L"\""},     {'#', L"\u2318"}, {'A', L"'"},      {'B', L"\u2022"},  {'C', L"\u00A9"},
    {'D', L"\u00B0"},  {'E', L"\u00EA"}, {'F', L"/"},      {'I', L"\u2206"}, {'L', L"\\"},      {'N', L"\r\n"},
    {'O', L"Control"}, {'P', L"Alt"},    {'Q', L"?"},      {'R', L"\u00AE"}, {'S', L"\u2211"},  {'T', L"\u2122"},
    {'U', L"\""},      {'V', L"|"},      {'[', L"\u201C"}, {']', L"\u201D"}, {'^', L"^"},       {'`', L"`"},
    {'b', L"\b"},      {'e', L"\u00E9"}, {'l', L"\\"},     {'n', L"\n"},     {'o', L"control"}, {'p', L"alt"},
    {'r', L"\r"},      {'t', L"\t"},     {'{', L"\u2018"}, {'}', L"\u2019"},
};

struct KeyParts {
    std::string_view path;
    std::string_view defaultText;
};

KeyParts SplitKey(std::string_view key)
{
    key.remove_prefix(kKeyMark.size());
    const size_t equals = key.find('=');
    if (equals == key.npos)
        return {key, {}};
    return {key.substr(0, equals), key.substr(equals + 1)};
}

std::optional<CString> AskHost(CString key)
{
    CProcess* process = CProcess::GetCurrent();
    if (!process || process->UsesLocalStringsOnly() || !process->LookupExternalString(key))
        return std::nullopt;
    return key;
}

CString ResolveKey(const CString& key)
{
    const auto [path, defaultText] = SplitKey(key.GetUtf8Bytes());
    if (path.empty())
        return {};

    CStringTable& table = *CStringTable::GetInstance();
    std::optional<CString> text = table.Lookup(path);
    if (text)
        return *text;

    text = AskHost(key);
    if (!text)
        text = CString::FromUtf8(defaultText).ExpandEscapes();
    table.Insert(path, *text, CStringTable::IfPresent::kKeep);
    return *text;
}

} // namespace

CString& CString::Localize()
{
    if (GetUtf8Bytes().starts_with(kKeyMark))
        *this = ResolveKey(*this);
    return *this;
}

CString& CString::ExpandEscapes()
{
    for (CStringIterator caret = begin(); caret.FindNext(kCaret);) {
        const char32_t code = CStringIterator(caret).NextChar();
        const Escape* escape = std::ranges::find(kEscapes, code, &Escape::code);
        if (escape == std::end(kEscapes)) {
            caret.Next();
            continue;
        }
        const CString text = escape->text;
        ReplaceRange(caret, 2, text);
        caret.SeekChar(caret.GetIndex() + text.GetLength());
    }
    return *this;
}

CString& CString::ReplaceParameter(uint32_t number, const CString& value)
{
    const CString placeholder = CString(kCaret) + UnsignedToString(number);
    const CString text = Localized(value);
    if (CStringIterator position = begin(); position.FindText(placeholder))
        ReplaceRange(position, placeholder.GetLength(), text);
    return *this;
}

} // namespace Orvalo
