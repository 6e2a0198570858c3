#include <map>

#include <gtest/gtest.h>

#include "runtime/io/MemoryContainer.h"
#include "runtime/text/StringTable.h"
#include "runtime/text/UILanguage.h"
#include "support/FrameworkScope.h"

using namespace Orvalo;

namespace {

class TranslatingProcess : public CProcess {
public:
    bool QueryLocalStringsOnly() override { return localOnly; }
    bool LookupExternalString(CString& text) override
    {
        const auto translation = translations.find(text);
        if (translation == translations.end())
            return false;
        text = translation->second;
        return true;
    }

    std::map<CString, CString> translations;
    bool localOnly = false;
};

class Localization : public testing::Test {
protected:
    Testing::BasicFrameworkScope<TranslatingProcess> mRun;
    TranslatingProcess& mHost = mRun.Process();
};

CStringTable TableOf(std::wstring_view text, bool bigEndian)
{
    CMemoryContainer resource;
    resource.SetSwap(bigEndian);
    for (const wchar_t unit : text)
        resource.WriteUInt16(unit);
    resource.SetSwap(false);

    CStringTable table;
    table.LoadResource(resource, CStringTable::IfPresent::kKeep);
    return table;
}

} // namespace

TEST_F(Localization, FallsBackOnTheDefaultTextWithItsEscapesExpanded)
{
    const std::pair<const char*, const wchar_t*> cases[] = {
        {"Not^na key", L"Not^na key"},
        {"$$$", L""},
        {"$$$=Text", L""},
        {"$$$/NoDefault", L""},
        {"$$$/Equals=a=b", L"a=b"},
        {"$$$/Signs=^C 100^D ^[x^]", L"\u00A9 100\u00B0 \u201Cx\u201D"},
        {"$$$/Long=^O^N^p^L", L"Control\r\nalt\\"},
        {"$$$/Carets=a^^nb^^^n", L"a^nb^\n"},
        {"$$$/Unknown=^Z^0^", L"^Z^0^"},
    };
    for (const auto& [key, text] : cases)
        EXPECT_EQ(Localized(key), text) << key;
}

TEST_F(Localization, FillsTheFirstPlaceholderOfEachNumber)
{
    EXPECT_EQ(Localized("$$$/Found=Found ^0 (^0) in ^1", "5", "$$$/Where=the folder", "unused"),
              "Found 5 (^0) in the folder");
}

TEST_F(Localization, PrefersTheResourcesThenTheHostThenTheDefault)
{
    mHost.translations = {{"$$$/Open=Open", "Ouvrir^n"}, {"$$$/Resource/First=x", "host"}};
    EXPECT_EQ(Localized("$$$/Resource/First=x"), L"one\u00B0");
    EXPECT_EQ(Localized("$$$/Resource/Both=x"), "late");
    EXPECT_EQ(Localized("$$$/Open=Open"), "Ouvrir^n") << "the host's text is final";
    EXPECT_EQ(Localized("$$$/Close=Close"), "Close");
}

TEST_F(Localization, LeavesTheHostOutForAProcessWithTextsOfItsOwn)
{
    mHost.translations = {{"$$$/Save=Save", "Garder"}};
    mHost.localOnly = true;
    EXPECT_EQ(Localized("$$$/Save=Save"), "Save");
}

TEST_F(Localization, KeepsTheFirstTextOfAKey)
{
    EXPECT_EQ(Localized("$$$/Key=First"), "First");
    mHost.translations = {{"$$$/Key=Second", "Translated"}};
    EXPECT_EQ(Localized("$$$/Key=Second"), "First");
}

// The language is settled once for the process, so no other test of this program may ask for it first.
TEST_F(Localization, LetsTheHostChooseTheLanguage)
{
    mHost.translations = {{"$$$/Orvalo/Language=<default>", "zh_CN"}};
    EXPECT_EQ(GetCurrentUILanguage(), "zh_CN");
    EXPECT_EQ(GetUIFontFace(), "NSimSun-18030");
}

TEST(UILanguage, FollowsTheWindowsLanguageAndSetsTheLeastFontSize)
{
    const struct {
        uint16_t id;
        const char* language;
        int32_t sizeForNine;
    } cases[] = {
        {0x0C0A, "es_ES", 9},  {0x0418, "en_US", 9},  {0x7777, "en_US", 9},
        {0x0411, "ja_JP", 11}, {0x0C04, "zh_TW", 12}, {0x0012, "ko_KR", 12},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(GetUILanguageForId(c.id), c.language);
        EXPECT_EQ(GetUIMinimumFontSize(9, c.language), c.sizeForNine) << c.language;
        EXPECT_EQ(GetUIMinimumFontSize(13, c.language), 13) << c.language;
        EXPECT_EQ(GetUIFontFace(c.language), "Tahoma");
    }
}

TEST(StringTable, ReadsBigEndianTextUnlessAMarkSaysOtherwise)
{
    EXPECT_EQ(TableOf(L"\uFEFF/K=V\"", false).Lookup("/K"), "V");
    EXPECT_EQ(TableOf(L"\uFEFF/K=V\"", true).Lookup("/K"), "V");
    EXPECT_EQ(TableOf(L"/K=V\"", true).Lookup("/K"), "V");
    EXPECT_EQ(TableOf(L"/K=V\"", false).Lookup("/K"), std::nullopt);
}

TEST(StringTable, ReadsQuotesAndBackslashes)
{
    const CStringTable table = TableOf(L"\"$$$/A$=x\\\"y\\\\=z\"\r\n\n/B=end\\\n/C=q\\\"\r/D\n=none\n/B=again", true);
    EXPECT_EQ(table.Lookup("/A$"), "x\"y\\=z");
    EXPECT_EQ(table.Lookup("/B"), "end");
    EXPECT_EQ(table.Lookup("/C"), "q");
    EXPECT_EQ(table.Lookup("/D"), "");
    EXPECT_EQ(table.Lookup(""), std::nullopt);
}
