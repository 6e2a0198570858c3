// The byte-level work under CString: UTF-8, UTF-16 and Windows code pages.
// Nothing here fails on content, and nothing reads past the bytes it is given.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace Orvalo {

constexpr char32_t kReplacementChar = 0xFFFD;

struct DecodedChar {
    char32_t character;
    uint32_t byteCount; // 0 when the first byte cannot start a character.
};

// The length of the sequence that a byte starts, 1 to 6, or 0 for a continuation byte.
uint32_t Utf8SequenceLength(char leadByte);
// Counts up to the first byte that cannot start a character. A sequence cut off by the end counts as one.
uint32_t CountUtf8Chars(std::string_view bytes);
// The number of bytes that the first `count` characters take.
uint32_t Utf8CharsToBytes(std::string_view bytes, uint32_t count);
DecodedChar DecodeUtf8Char(std::string_view bytes);
std::string EncodeUtf8Char(char32_t character);
std::string RepeatUtf8Bytes(std::string_view encodedChar, uint32_t count);

// Lone surrogates pass through both ways, so that any Windows file name survives the round trip.
std::wstring Utf8ToUtf16(std::string_view bytes);
std::string Utf16ToUtf8(std::wstring_view units);

// Empty when the system refuses the conversion.
std::wstring MultiByteToUtf16(std::string_view bytes, uint32_t codePage);
std::string Utf16ToMultiByte(std::wstring_view units, uint32_t codePage);
uint32_t GetAnsiCodePage();

// A copy with "?" for every byte outside ASCII.
std::string CopyAsciiBytes(std::string_view bytes);
// 0 for null.
size_t GetCStringLength(const char* text);
// The bytes read as one big-endian number, modulo `modulus`.
uint32_t HashBytes(std::string_view bytes, uint32_t modulus);

} // namespace Orvalo
