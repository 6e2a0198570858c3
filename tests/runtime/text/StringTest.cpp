#include "runtime/text/String.h"

#include <unordered_set>

#include <gtest/gtest.h>

#include "runtime/io/MemoryContainer.h"
#include "runtime/text/Encoding.h"
#include "support/ErrorMatchers.h"

using namespace Orvalo;
using namespace std::literals;
using testing::ElementsAre;
using Testing::RaisesEndOfData;

namespace {

// Characters of one, two, three and four bytes.
const wchar_t kMixed[] = L"a\u00E9\u20AC\U0001F600z";

CMemoryContainer ContainerOf(std::string_view bytes)
{
    return CMemoryContainer(std::span(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()));
}

} // namespace

TEST(String, ConvertsBetweenUtf16AndUtf8CountingCodePoints)
{
    const struct {
        std::wstring units;
        std::string_view bytes;
        uint32_t length;
    } cases[] = {
        {L"", "", 0},
        {kMixed, "a\xC3\xA9\xE2\x82\xAC\xF0\x9F\x98\x80z", 5},
        {{0xD83D, 'x'}, "\xED\xA0\xBDx", 2},
        {{0xDE00, 0xD83D}, "\xED\xB8\x80\xED\xA0\xBD", 2},
        {{'a', 0, 'b'}, "a\0b"sv, 3},
    };
    for (const auto& c : cases) {
        const CString text = c.units;
        EXPECT_EQ(text.GetUtf8Bytes(), c.bytes);
        EXPECT_EQ(text.GetLength(), c.length) << text;
        EXPECT_EQ(CString::FromUtf8(c.bytes).ToStdWString(), c.units);
    }
}

TEST(String, EncodesAndDecodesAtTheEdgeOfEveryLength)
{
    const std::pair<char32_t, uint32_t> cases[] = {
        {0x7F, 1},     {0x80, 2},     {0x7FF, 2},     {0x800, 3},     {0xFFFF, 3},     {0x10000, 4},
        {0x1FFFFF, 4}, {0x200000, 5}, {0x3FFFFFF, 5}, {0x4000000, 6}, {0x7FFFFFFE, 6},
    };
    for (const auto& [character, byteCount] : cases) {
        const DecodedChar decoded = DecodeUtf8Char(EncodeUtf8Char(character) + "tail");
        EXPECT_EQ(decoded.character, character);
        EXPECT_EQ(decoded.byteCount, byteCount);
    }
    EXPECT_EQ(EncodeUtf8Char(0x7FFFFFFF), "\xEF\xBF\xBD");
    EXPECT_EQ(CString(char32_t{0x110000}).ToStdWString(), L"\uFFFD");
}

TEST(String, TakesNarrowTextAsAsciiUnlessGivenACodePage)
{
    EXPECT_EQ(CString("caf\xE9").GetUtf8Bytes(), "caf?");
    EXPECT_TRUE(CString(static_cast<const char*>(nullptr)).IsEmpty());

    CString text;
    text.AssignMultiByte("caf\xE9", 1252);
    EXPECT_EQ(text, L"caf\u00E9");
    EXPECT_EQ(text.ToStdString(1252), "caf\xE9");

    CMemoryBlock block;
    EXPECT_EQ(CString(kMixed).GetUtf16(block), 6u);
    EXPECT_EQ(block.GetSize(), 12u);
    EXPECT_EQ(text.GetMultiByte(block, 12345), 0u) << "no such code page";
    EXPECT_TRUE(block.IsEmpty());
}

TEST(String, KeepsInvalidBytesButWalksOnlyUpToThem)
{
    const CString stray = CString::FromUtf8("ab\x80zz");
    EXPECT_EQ(stray.GetUtf8Bytes().size(), 5u);
    EXPECT_EQ(stray.ToStdWString(), L"ab");
    EXPECT_FALSE(stray.begin().FindNext('z'));

    const CString cutOff = CString::FromUtf8("a\xF0\x9F");
    EXPECT_EQ(cutOff.GetLength(), 2u);
    EXPECT_EQ(cutOff.ToStdWString(), L"a\uFFFD");
}

TEST(String, SharesItsTextUntilACopyIsChanged)
{
    const CString original = "shared";
    CString copy = original;
    EXPECT_EQ(copy.GetTemporaryCString(), original.GetTemporaryCString());

    CStringIterator position(copy, 3);
    copy += "!";
    EXPECT_EQ(original, "shared");
    EXPECT_EQ(copy, "shared!");
    EXPECT_EQ(*position, U'r');
    EXPECT_TRUE(std::unordered_set<CString>{copy}.contains(original + "!"));
}

TEST(String, IteratesAndSearchesByCharacter)
{
    const CString text = kMixed;
    CStringIterator position(text, 3);
    EXPECT_EQ(*position, U'\U0001F600');
    EXPECT_EQ(position.GetByteOffset(), 6u);
    position.SeekChar(1);
    EXPECT_EQ(position.GetCharAndNext(), U'\u00E9');

    EXPECT_TRUE(position.FindNext(U'\u20AC')) << "the current character counts";
    EXPECT_FALSE(position.FindPrevious(U'\u20AC')) << "but not backwards";
    EXPECT_FALSE(position.IsNotAtStart());
    EXPECT_TRUE(position.FindText(L"\U0001F600z"));
    EXPECT_EQ(position.GetIndex(), 3u);
    EXPECT_FALSE(position.FindText(""));
    EXPECT_EQ(position.NextChar(), U'\0');
    EXPECT_EQ(position.GetIndex(), 5u);
}

TEST(String, CutsAndSplicesByCharacter)
{
    CString text = kMixed;
    EXPECT_EQ(text.GetLeft(2), L"a\u00E9");
    EXPECT_EQ(text.GetSubstring(CStringIterator(text, 3), UINT32_MAX), L"\U0001F600z");
    EXPECT_EQ(text.GetSubstring(CStringIterator(text, 3), CStringIterator(text, 1)), "");

    EXPECT_EQ(text.Cut(CStringIterator(text, 1), 2), L"\u00E9\u20AC");
    text.ReplaceChars(CStringIterator(text, 1), 1, U'\u00F6', 3);
    text.PrependRepeatedChar('-', 2);
    EXPECT_EQ(text, L"--a\u00F6\u00F6\u00F6z");
    EXPECT_EQ(text.GetLength(), 7u);

    text.EraseChars(text.begin(), 100);
    EXPECT_TRUE(text.IsEmpty());

    text = "abcd";
    text.Insert(CStringIterator(text, 2), text);
    EXPECT_EQ(text, "ababcdcd");
    EXPECT_EQ(text.GetLength(), 8u);
}

TEST(String, ComparesWithAsciiText)
{
    EXPECT_EQ(CString("ABC").CompareCString("abc", Case::kIgnore), 0);
    EXPECT_EQ(CString("ABC").CompareCString("abc"), -1);
    EXPECT_EQ(CString("ab").CompareCString("abc"), -1);
    EXPECT_EQ(CString("abc").CompareCString(nullptr), 1);
    EXPECT_EQ(CString(L"\u00E9").CompareCString("z"), 1) << "bytes are unsigned";

    EXPECT_TRUE(CString("JA_JP").StartsWithCString("ja", Case::kIgnore));
    EXPECT_FALSE(CString("j").StartsWithCString("ja"));
    EXPECT_FALSE(CString("ja").StartsWithCString(""));
}

TEST(String, CollatesAsPeopleSort)
{
    EXPECT_EQ(CString("apple").CompareCollated("Banana", Case::kSensitive, Diacritics::kSensitive), -1);
    EXPECT_EQ(CString(L"\u00C9cole").CompareCollated("ecole", Case::kIgnore, Diacritics::kIgnore), 0);
    EXPECT_EQ(CString(L"\u00C9cole").CompareCollated("ecole", Case::kIgnore, Diacritics::kSensitive), 1);
    EXPECT_EQ(CString("A").CompareCollated("a", Case::kSensitive, Diacritics::kIgnore), 1);
    EXPECT_EQ(CString().CompareCollated("a", Case::kIgnore, Diacritics::kIgnore), -1);
}

TEST(String, PreparesTextsForNativeControls)
{
    EXPECT_EQ(CString("Save &As").GetMnemonicChar(), U'A');
    EXPECT_EQ(CString("Fish && &Chips").GetMnemonicChar(), U'C');
    EXPECT_EQ(CString("End&").GetMnemonicChar(), U'\0');

    CString text = L"\u00E9&&b\r\n\r";
    text.DoubleAmpersands();
    text.AddLineFeedsAfterReturns();
    text.MakeUpper();
    text.EnsureTrailingNul();
    text.EnsureTrailingNul();
    EXPECT_EQ(text, L"\u00C9&&&&B\r\n\n\r\n\0"s);
}

TEST(String, TakesPathTextsApart)
{
    const struct {
        const char *path, *last, *base, *extension;
    } cases[] = {
        {"C:\\dir\\", "dir", "dir", ""}, {"a/b.c.txt", "b.c.txt", "b.c", "txt"},  {"file", "file", "file", ""},
        {"C:\\", "C:\\", "C:\\", ""},    {"x\\.hidden", ".hidden", "", "hidden"}, {"a/b\\c", "b\\c", "b\\c", ""},
    };
    for (const auto& c : cases) {
        const auto [base, extension] = CString(c.path).SplitFileName();
        EXPECT_EQ(CString(c.path).GetLastPathComponent(), c.last);
        EXPECT_EQ(base, c.base);
        EXPECT_EQ(extension, c.extension);
    }
}

TEST(String, HashesBytesAsOneBigNumber)
{
    EXPECT_EQ(HashBytes("ab\xFF", 1021), 0x6162FFu % 1021);
}

TEST(StoredString, IsItsByteLengthCharacterCountAndBytes)
{
    CMemoryContainer stream;
    for (const CString text : {L"a", L"", L"\u00E9"})
        text.Write(stream);
    EXPECT_THAT(stream.GetBytes(), ElementsAre(1, 0, 0, 0, 1, 0, 0, 0, 0x61, //
                                               0, 0, 0, 0,                   //
                                               2, 0, 0, 0, 1, 0, 0, 0, 0xC3, 0xA9));

    stream.SetReadPosition(0);
    CString text;
    for (const CString expected : {L"a", L"", L"\u00E9"}) {
        text.Read(stream);
        EXPECT_EQ(text, expected);
    }
}

TEST(StoredString, IsRecountedWhateverCountWasStored)
{
    CMemoryContainer stream = ContainerOf("\2\0\0\0\xFF\xFF\xFF\x7Fhi"sv);
    CString text;
    text.Read(stream);
    EXPECT_EQ(text.GetLength(), 2u);
    EXPECT_EQ(text.ToStdWString(), L"hi");
}

TEST(StoredString, LongerThanItsStreamRaisesBeforeAnyRoomIsTaken)
{
    class WatchedContainer : public CMemoryContainer {
    public:
        using CMemoryContainer::CMemoryContainer;
        CStream& Read(void* buffer, uint64_t count) override
        {
            EXPECT_LE(count, GetSize()) << "a buffer was made for the forged length";
            return CMemoryContainer::Read(buffer, count);
        }
    };
    const uint8_t forged[] = {0xF0, 0xFF, 0xFF, 0xFF, 2, 0, 0, 0, 'h', 'i'};
    WatchedContainer stream(forged);

    CString text = "before";
    EXPECT_THAT([&] { text.Read(stream); }, RaisesEndOfData());
    EXPECT_TRUE(text.IsEmpty());
}
