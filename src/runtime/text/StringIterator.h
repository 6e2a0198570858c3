// A position in a CString, kept both as a character index and as a byte offset. It refers to the string, not to its
// bytes, so it survives a copy-on-write. No move leaves the string: each stops at the start or at the end.
#pragma once

#include <cstdint>
#include <string_view>

namespace Orvalo {

class CString;

class CStringIterator {
public:
    explicit CStringIterator(const CString& string, uint32_t index = 0);

    uint32_t GetIndex() const { return mIndex; }
    uint32_t GetByteOffset() const { return mOffset; }
    bool IsNotAtStart() const { return mIndex != 0; }
    bool IsNotAtEnd() const;
    // False only on the last character.
    bool HasNextChar() const;

    void SeekChar(uint32_t index);
    void MoveToEnd();
    void Next();
    void Previous();

    // The character here, or 0 at the end.
    char32_t GetChar() const;
    char32_t NextChar();
    char32_t GetCharAndNext();

    // Forward from here, this character included; a failed search stops at the end.
    bool FindNext(char32_t character);
    bool FindText(const CString& pattern);
    // Backward from the character before this one; a failed search stops at the start.
    bool FindPrevious(char32_t character);

    char32_t operator*() const { return GetChar(); }
    CStringIterator& operator++();
    bool operator==(const CStringIterator& other) const { return mIndex == other.mIndex; }

private:
    std::string_view RemainingBytes() const;

    const CString* mString;
    uint32_t mOffset = 0;
    uint32_t mIndex = 0;
};

} // namespace Orvalo
