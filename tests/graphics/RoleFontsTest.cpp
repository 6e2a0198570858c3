/*
 * Checks which face, size and style each font id yields, with and without a host process. Fonts
 * are made on first request and then kept, so a test sets language or translations first, calls
 * RecreateDrawTools where older fonts must go, and then asks by id. Each font is read back from
 * GDI as a Look and compared as a value.
 */
#include "graphics/skin/DrawTools.h"
#include "support/FrameworkScope.h"

#include <gtest/gtest.h>

using namespace Orvalo;
using namespace Testing;

namespace {

struct Look {
    CString face;
    int32_t size;
    bool bold = false;
    bool italic = false;

    bool operator==(const Look&) const = default;
    friend std::ostream& operator<<(std::ostream& out, const Look& look)
    {
        return out << look.face << ' ' << look.size << (look.bold ? " bold" : "") << (look.italic ? " italic" : "");
    }
};

// The height is taken without its sign, since GDI uses negative heights for character height and
// positive ones for cell height.
Look LookOf(HGDIOBJ font)
{
    LOGFONTW description{};
    ::GetObjectW(font, sizeof description, &description);
    return {description.lfFaceName, std::abs(description.lfHeight), description.lfWeight == FW_BOLD,
            description.lfItalic != 0};
}

Look LookOf(int32_t id)
{
    return LookOf(GetFontById(id).GetHandle());
}

// Stands in for a host: it supplies language and translations from fields that a test can change
// at any time, and logs the id of each font created.
class HostedProcess : public CProcess {
public:
    FontMode GetFontMode() const override { return FontMode::kPerLanguage; }
    CString GetLanguage() const override { return language; }
    void OnFontCreated(int32_t id, const CFont&) override { created.push_back(id); }

    // Replaces the text in place on a hit; on a miss the text stays as it was and the result is
    // false.
    bool LookupExternalString(CString& text) override
    {
        const auto found = translations.find(text);
        if (found != translations.end())
            text = found->second;
        return found != translations.end();
    }

    CString language = "en_US";
    std::map<CString, CString> translations;
    std::vector<int32_t> created;
};

} // namespace

TEST(RoleFonts, InAHostTheyFollowTheLanguage)
{
    const struct {
        const char* language;
        FontId id;
        Look expected;
    } cases[] = {
        {"en_US", kFont_UI, {"Tahoma", 11}},
        {"en_US", kFont_UILargeBold, {"Tahoma", 12, true}},
        {"en_US", kFont_UIMediumBoldItalic, {"Tahoma", 11, true, true}},
        {"en_US", kFont_UISmallItalic, {"Tahoma", 10, false, true}},
        {"en_US", kFont_UIMicro, {"Tahoma", 9}},
        {"en_US", kFont_Application, LookOf(::GetStockObject(DEFAULT_GUI_FONT))},
        {"ja_JP", kFont_UIMicro, {"Tahoma", 11}},
        {"zh_CN", kFont_UISmall, {"NSimSun-18030", 12}},
    };
    BasicFrameworkScope<HostedProcess> framework;
    for (const auto& c : cases) {
        framework.Process().language = c.language;
        // Drops the fonts made for the previous case's language.
        RecreateDrawTools();
        EXPECT_EQ(LookOf(c.id), c.expected) << c.language << ", font " << c.id;
    }
}

TEST(RoleFonts, OutsideAHostAllButTheSmallestAreTheStockFont)
{
    FrameworkScope framework;
    RecreateDrawTools();
    const Look stock = LookOf(::GetStockObject(DEFAULT_GUI_FONT));
    EXPECT_EQ(LookOf(kFont_UISmall), stock);
    EXPECT_EQ(LookOf(kFont_UIBold), (Look{stock.face, stock.size, true}));
    EXPECT_EQ(LookOf(kFont_UIMicro), (Look{"Tahoma", 9}));
    // Ids that name no role fall back to the system font instead of failing.
    for (const int32_t id : {0, -1, 22})
        EXPECT_EQ(LookOf(id), LookOf(::GetStockObject(SYSTEM_FONT)));
}

TEST(RoleFonts, ATranslationChoosesFaceAndSizeSeparately)
{
    BasicFrameworkScope<HostedProcess> framework;
    RecreateDrawTools();
    // Set after the tools were recreated and still effective, because no font has been made yet.
    // Styled variants share the entry of their base role: kFont_UIItalic reads the one for UI.
    framework.Process().translations = {
        {"$$$/private/Orvalo/Font/Win/UI/Size=<default>", "14"},
        {"$$$/private/Orvalo/Font/Win/UILarge/Name=<default>", "Courier"},
        {"$$$/private/Orvalo/Font/Win/UISmall/Size=<default>", "tiny"},
    };
    EXPECT_EQ(LookOf(kFont_UIItalic), (Look{"Tahoma", 14, false, true}));
    EXPECT_EQ(LookOf(kFont_UILargeBold), (Look{"Courier", 12, true}));
    // A size that is not a number ends up as 1, not as the default 10.
    EXPECT_EQ(LookOf(kFont_UISmall), (Look{"Tahoma", 1}));

    GetFontById(kFont_UISmall);
    // The second request for kFont_UISmall adds no entry, so it was served from the kept font.
    EXPECT_EQ(framework.Process().created, (std::vector<int32_t>{kFont_UIItalic, kFont_UILargeBold, kFont_UISmall}));
}
