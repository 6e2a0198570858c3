/*
 * Converts between UTF-8, UTF-16 and Windows code pages, and measures UTF-8 in characters. One
 * table, with a row per sequence length, serves both decoding and encoding. The lead byte alone
 * decides how long a sequence is, and everything that steps through UTF-8 relies on that same
 * rule. Undecodable text leads to replacement characters or an early stop, not to an exception.
 */
#include "runtime/text/Encoding.h"

#include <algorithm>
#include <bit>
#include <cstring>

#include "runtime/Win32.h"

namespace Orvalo {
namespace {

constexpr uint32_t kLongestSequence = 6;
constexpr uint32_t kBitsPerContinuation = 6;
constexpr uint8_t kContinuationMark = 0x80;
constexpr uint8_t kContinuationPayload = 0x3F;

// The forms of one to six bytes.
struct SequenceForm {
    char32_t limit; // The first code point that needs a longer form.
    uint8_t lead;   // The marker bits of the first byte.
    char32_t marks; // What the marker bits of all bytes add up to while decoding.
};
// Each `marks` is the row's lead and its 0x80 continuation marks, shifted as decoding shifts them:
// for two bytes, (0xC0 << 6) + 0x80 = 0x3080. The six-byte sum overflows 32 bits, which is
// harmless because the decoder's sum wraps the same way.
constexpr SequenceForm kForms[kLongestSequence] = {
    {0x80, 0x00, 0},
    {0x800, 0xC0, 0x3080},
    {0x10000, 0xE0, 0xE2080},
    {0x200000, 0xF0, 0x3C82080},
    {0x4000000, 0xF8, 0xFA082080},
    {0x7FFFFFFF, 0xFC, 0x82082080},
};

constexpr char32_t kFirstPairedChar = 0x10000;
constexpr char32_t kLastUnicodeChar = 0x10FFFF;
constexpr char32_t kHighSurrogate = 0xD800;
constexpr char32_t kLowSurrogate = 0xDC00;
constexpr uint32_t kBitsPerSurrogate = 10;
constexpr char32_t kSurrogatePayload = 0x3FF;

bool IsSurrogate(char32_t unit, char32_t kind)
{
    return (unit & ~kSurrogatePayload) == kind;
}

void AppendUtf16(std::wstring& units, char32_t character)
{
    // Also catches the huge values that arise when malformed bytes make the decoder's subtraction
    // wrap below zero.
    if (character > kLastUnicodeChar)
        character = kReplacementChar;
    if (character < kFirstPairedChar) {
        units += static_cast<wchar_t>(character);
        return;
    }
    // U+1F600 becomes D83D DE00: 0xF600 >> 10 is 0x3D, and the low ten bits are 0x200. The second
    // line can skip the subtraction, since 0x10000 has no bits among the low ten.
    units += static_cast<wchar_t>(kHighSurrogate + ((character - kFirstPairedChar) >> kBitsPerSurrogate));
    units += static_cast<wchar_t>(kLowSurrogate + (character & kSurrogatePayload));
}

// Both of Windows' conversions are asked once for the length and once for the text, and answer 0 when they refuse.
template <typename Text, typename Convert>
Text MeasureAndConvert(Convert convert)
{
    Text text(convert(nullptr, 0), 0);
    if (!text.empty())
        text.resize(convert(text.data(), static_cast<int>(text.size())));
    // Cuts the text to what the second call wrote, so a refusal there gives an empty text.
    return text;
}

} // namespace

// The number of leading one bits is the length: 0xC3 gives 2. A single one marks a continuation
// byte, which cannot start a sequence and gives 0. 0xFE and 0xFF are held to 6, the table's last
// row.
uint32_t Utf8SequenceLength(char leadByte)
{
    const uint32_t leadingOnes = std::countl_one(static_cast<uint8_t>(leadByte));
    if (leadingOnes == 0)
        return 1;
    return leadingOnes == 1 ? 0 : std::min(leadingOnes, kLongestSequence);
}

// A sequence cut off by the end still counts as one character, while a continuation byte where a
// lead is due ends the count.
uint32_t CountUtf8Chars(std::string_view bytes)
{
    uint32_t count = 0;
    for (size_t offset = 0; offset < bytes.size(); ++count) {
        const uint32_t length = Utf8SequenceLength(bytes[offset]);
        if (length == 0)
            break;
        offset += length;
    }
    return count;
}

uint32_t Utf8CharsToBytes(std::string_view bytes, uint32_t count)
{
    size_t offset = 0;
    for (; count > 0 && offset < bytes.size(); --count) {
        const uint32_t length = Utf8SequenceLength(bytes[offset]);
        if (length == 0)
            break;
        offset += length;
    }
    // A cut-off last sequence can carry the offset past the end: for the bytes 61 C3 and a count
    // of 2 it reaches 3, and the answer is 2.
    return static_cast<uint32_t>(std::min(offset, bytes.size()));
}

// A `byteCount` of 0 tells callers to stop, for empty input or a stray continuation byte. A
// cut-off sequence instead uses up all remaining bytes as one replacement character.
DecodedChar DecodeUtf8Char(std::string_view bytes)
{
    const uint32_t length = bytes.empty() ? 0 : Utf8SequenceLength(bytes.front());
    if (length == 0)
        return {kReplacementChar, 0};
    if (length > bytes.size())
        return {kReplacementChar, static_cast<uint32_t>(bytes.size())};

    // Whole bytes are added, markers included, and the markers taken off at once: C3 A9 gives
    // 0x30C0 + 0xA9 = 0x3169, less 0x3080 is 0xE9.
    char32_t sum = 0;
    for (const char byte : bytes.substr(0, length))
        sum = (sum << kBitsPerContinuation) + static_cast<uint8_t>(byte);
    return {static_cast<char32_t>(sum - kForms[length - 1].marks), length};
}

std::string EncodeUtf8Char(char32_t character)
{
    // Finds the first row whose limit lies above the character, so 0x7F takes one byte and 0x80
    // takes two.
    const auto form = std::ranges::upper_bound(kForms, character, {}, &SequenceForm::limit);
    // The replacement character must itself fit a row, or this recursion would not end.
    if (form == std::end(kForms))
        return EncodeUtf8Char(kReplacementChar);

    std::string bytes(form - kForms + 1, 0);
    // Fills from the back, six bits a byte, and leaves the top bits for the lead. U+20AC gives AC,
    // then 82, and the remaining 2 makes E2.
    for (size_t index = bytes.size() - 1; index > 0; --index, character >>= kBitsPerContinuation)
        bytes[index] = static_cast<char>(kContinuationMark | (character & kContinuationPayload));
    bytes.front() = static_cast<char>(form->lead | character);
    return bytes;
}

std::string RepeatUtf8Bytes(std::string_view encodedChar, uint32_t count)
{
    std::string bytes;
    bytes.reserve(encodedChar.size() * count);
    for (; count > 0; --count)
        bytes += encodedChar;
    return bytes;
}

std::wstring Utf8ToUtf16(std::string_view bytes)
{
    std::wstring units;
    units.reserve(bytes.size());
    // A stray continuation byte ends the loop, and the text after it is dropped.
    for (DecodedChar next = DecodeUtf8Char(bytes); next.byteCount != 0; next = DecodeUtf8Char(bytes)) {
        AppendUtf16(units, next.character);
        bytes.remove_prefix(next.byteCount);
    }
    return units;
}

std::string Utf16ToUtf8(std::wstring_view units)
{
    std::string bytes;
    bytes.reserve(units.size());
    for (size_t index = 0; index < units.size(); ++index) {
        char32_t character = units[index];
        // A surrogate without its partner is not replaced; it is encoded alone, in three bytes.
        const bool startsPair = IsSurrogate(character, kHighSurrogate) && index + 1 < units.size() &&
                                IsSurrogate(units[index + 1], kLowSurrogate);
        if (startsPair) {
            const char32_t low = units[++index] & kSurrogatePayload;
            character = kFirstPairedChar + ((character & kSurrogatePayload) << kBitsPerSurrogate) + low;
        }
        bytes += EncodeUtf8Char(character);
    }
    return bytes;
}

std::wstring MultiByteToUtf16(std::string_view bytes, uint32_t codePage)
{
    return MeasureAndConvert<std::wstring>([&](wchar_t* units, int capacity) {
        return ::MultiByteToWideChar(codePage, 0, bytes.data(), static_cast<int>(bytes.size()), units, capacity);
    });
}

std::string Utf16ToMultiByte(std::wstring_view units, uint32_t codePage)
{
    return MeasureAndConvert<std::string>([&](char* bytes, int capacity) {
        return ::WideCharToMultiByte(codePage, 0, units.data(), static_cast<int>(units.size()), bytes, capacity,
                                     nullptr, nullptr);
    });
}

uint32_t GetAnsiCodePage()
{
    return ::GetACP();
}

// Replaces byte by byte, so the length in bytes stays the same and a two-byte character becomes
// two question marks.
std::string CopyAsciiBytes(std::string_view bytes)
{
    std::string ascii(bytes);
    std::ranges::replace_if(
        ascii, [](char byte) { return Utf8SequenceLength(byte) != 1; }, '?');
    return ascii;
}

size_t GetCStringLength(const char* text)
{
    return text ? std::strlen(text) : 0;
}

// Treats the bytes as one big-endian number and takes its remainder: "ab" with modulus 101 gives
// 97, then 24930 % 101 = 84. The modulus must not be 0, and above 2^24 the shift can lose high
// bits.
uint32_t HashBytes(std::string_view bytes, uint32_t modulus)
{
    uint32_t hash = 0;
    for (const char byte : bytes)
        hash = (hash << 8 | static_cast<uint8_t>(byte)) % modulus;
    return hash;
}

} // namespace Orvalo
