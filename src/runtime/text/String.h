// CString, the one text type of the framework: UTF-8 in a body that copies share until one of them is changed.
// Lengths and positions count code points. Narrow literals are ASCII; use a wide literal or FromUtf8 for anything else.
#pragma once

#include <compare>
#include <cstdint>
#include <functional>
#include <iosfwd>
#include <memory>
#include <string>
#include <string_view>

#include "runtime/text/StringIterator.h"

namespace Orvalo {

class CBlock;
class CStream;
struct CStringBody;

enum class Case { kIgnore, kSensitive };
enum class Diacritics { kIgnore, kSensitive };
enum class Collation { kInvariant, kSystemLocale };

// Stands for the system's ANSI code page wherever a code page is asked for.
constexpr uint32_t kAnsiCodePage = 0;

class CString {
public:
    struct FileNameParts;

    CString() = default;
    CString(const char* ascii) { AssignCString(ascii); }
    CString(const wchar_t* utf16) { AssignUtf16(utf16 ? utf16 : L""); }
    CString(const std::wstring& utf16) { AssignUtf16(utf16); }
    explicit CString(std::wstring_view utf16) { AssignUtf16(utf16); }
    explicit CString(char32_t character, uint32_t count = 1) { AssignRepeatedChar(character, count); }
    static CString FromUtf8(std::string_view bytes);

    // The first two turn every byte outside ASCII into "?". UTF-8 is kept byte for byte, valid or not.
    void AssignCString(const char* ascii);
    void AssignChars(std::string_view ascii);
    void AssignUtf8(std::string_view bytes);
    void AssignUtf16(std::wstring_view units);
    void AssignMultiByte(std::string_view bytes, uint32_t codePage);
    void AssignRepeatedChar(char32_t character, uint32_t count);
    void Clear() { mBody.reset(); }

    // Conversions out. The first two point into the string, and last until it changes or goes.
    std::string_view GetUtf8Bytes() const;
    const char* GetTemporaryCString() const;
    std::wstring ToStdWString() const;
    std::string ToStdString(uint32_t codePage) const;
    // These fill a block, without a terminator, and return the number of units or bytes.
    uint32_t GetUtf16(CBlock& block) const;
    uint32_t GetMultiByte(CBlock& block, uint32_t codePage) const;

    uint32_t GetLength() const;
    bool IsEmpty() const { return GetLength() == 0; }
    bool IsNotEmpty() const { return !IsEmpty(); }

    // The comparisons answer -1, 0 or 1. Those with 8-bit text fold the case of ASCII letters only.
    bool Equals(const CString& other) const;
    int CompareCString(const char* text, Case matching = Case::kSensitive) const;
    bool StartsWithCString(const char* prefix, Case matching = Case::kSensitive) const;
    int CompareCollated(const CString& other, Case matching, Diacritics diacritics,
                        Collation collation = Collation::kInvariant) const;

    // Positions; `for (char32_t character : text)` works too.
    CStringIterator begin() const { return CStringIterator(*this); }
    CStringIterator end() const { return GetEnd(); }
    CStringIterator GetEnd() const;
    CStringIterator GetLastCharIterator() const;

    // Substrings. A count that reaches past the end stops there.
    CString GetSubstring(const CStringIterator& from, const CStringIterator& to) const;
    CString GetSubstring(const CStringIterator& from, uint32_t count) const;
    CString GetHead(const CStringIterator& to) const { return GetSubstring(begin(), to); }
    CString GetTail(const CStringIterator& from) const { return GetSubstring(from, end()); }
    CString GetLeft(uint32_t count) const { return GetSubstring(begin(), count); }

    // Editing. An iterator at or before the place of an edit stays usable; one after it does not.
    void ReplaceRange(const CStringIterator& at, uint32_t count, const CString& text);
    void ReplaceChars(const CStringIterator& at, uint32_t count, char32_t character, uint32_t copies = 1);
    void Insert(const CStringIterator& at, const CString& text) { ReplaceRange(at, 0, text); }
    void Append(const CString& text) { Insert(end(), text); }
    void Prepend(const CString& text) { Insert(begin(), text); }
    void InsertRepeatedChar(const CStringIterator& at, char32_t character, uint32_t count = 1);
    void AppendRepeatedChar(char32_t character, uint32_t count = 1) { InsertRepeatedChar(end(), character, count); }
    void PrependRepeatedChar(char32_t character, uint32_t count = 1) { InsertRepeatedChar(begin(), character, count); }
    void EraseChars(const CStringIterator& at, uint32_t count) { ReplaceRange(at, count, {}); }
    CString Cut(const CStringIterator& at, uint32_t count);
    void MakeUpper();

    // Texts for native controls. The mnemonic is the character after the first single "&", or 0.
    char32_t GetMnemonicChar() const;
    void DoubleAmpersands();
    void AddLineFeedsAfterReturns();
    void EnsureTrailingNul();

    // Texts that hold paths, written with either kind of slash.
    char32_t GetPathSeparator() const;
    bool IsLongerThanRoot() const;
    void RemoveTrailingSeparator();
    CString GetLastPathComponent() const;
    FileNameParts SplitFileName() const;

    // Resolves a key of the form "$$$/Path/Key=Default text": the string table, then the host, then the default text.
    // Any other text stays as it is. See also the free function Localized, below.
    CString& Localize();
    CString& ExpandEscapes();
    // Fills the first "^number" with the value, which may itself be a key.
    CString& ReplaceParameter(uint32_t number, const CString& value);

    // The stored form: the byte length and, unless that is 0, the character count and the bytes.
    void Write(CStream& stream) const;
    void Read(CStream& stream);

    CString& operator+=(const CString& text);
    CString& operator+=(char32_t character);
    friend bool operator==(const CString& a, const CString& b) { return a.Equals(b); }
    // By bytes, for ordered containers. Lists that people read are sorted with CompareCollated.
    friend std::strong_ordering operator<=>(const CString& a, const CString& b)
    {
        return a.GetUtf8Bytes() <=> b.GetUtf8Bytes();
    }

private:
    void SetBody(std::string_view bytes, uint32_t length);
    void MakeUnique();
    void InsertAfterEach(char32_t mark, char32_t addition);

    // Null for the empty string.
    std::shared_ptr<CStringBody> mBody;
};

struct CString::FileNameParts {
    CString base;
    CString extension; // Without the dot.
};

CString Concatenate(CString a, const CString& b);

inline CString operator+(const CString& a, const CString& b)
{
    return Concatenate(a, b);
}

// The text to show for a key, with the parameters in the places of ^0, ^1 and so on.
template <typename... Parameters>
CString Localized(CString key, const Parameters&... parameters)
{
    key.Localize();
    [[maybe_unused]] uint32_t number = 0;
    (key.ReplaceParameter(number++, parameters), ...);
    return key;
}

// Writes the UTF-8 bytes.
std::ostream& operator<<(std::ostream& stream, const CString& text);

} // namespace Orvalo

template <>
struct std::hash<Orvalo::CString> {
    size_t operator()(const Orvalo::CString& text) const { return hash<string_view>()(text.GetUtf8Bytes()); }
};
