#include "runtime/text/UILanguage.h"

#include <algorithm>
#include <initializer_list>

#include "runtime/Win32.h"
#include "runtime/process/Process.h"

namespace Orvalo {
namespace {

constexpr char kEnglish[] = "en_US";

struct Translation {
    const char* code;
    std::initializer_list<uint16_t> languageIds; // The Windows languages that it serves.
};

// English serves every language that is not listed.
const Translation kTranslations[] = {
    {"ar_AE",
     {0x0001, 0x0401, 0x0801, 0x0C01, 0x1001, 0x1401, 0x1801, 0x1C01, 0x2001, 0x2401, 0x2801, 0x2C01, 0x3001, 0x3401,
      0x3801, 0x3C01, 0x4001}},
    {"ar_AR", {0x0429}},
    {"cs_CZ", {0x0405}},
    {"da_DK", {0x0006, 0x0406}},
    {"de_DE", {0x0007, 0x0407, 0x0807, 0x0C07, 0x1007, 0x1407}},
    {"el_GR", {0x0008, 0x0408}},
    {"es_ES", {0x042D, 0x0403, 0x0456, 0x000A, 0x2C0A, 0x400A, 0x340A, 0x240A, 0x140A, 0x1C0A, 0x300A, 0x440A,
               0x100A, 0x480A, 0x080A, 0x4C0A, 0x180A, 0x3C0A, 0x280A, 0x500A, 0x0C0A, 0x040A, 0x380A, 0x200A}},
    {"fi_FI", {0x040B}},
    {"fr_FR", {0x000C, 0x040C, 0x080C, 0x0C0C, 0x100C, 0x140C, 0x180C}},
    {"hu_HU", {0x040E}},
    {"it_IT", {0x0010, 0x0410, 0x0810}},
    {"iw_IL", {0x040D}},
    {"ja_JP", {0x0011, 0x0411}},
    {"ko_KR", {0x0012, 0x0412}},
    {"nl_NL", {0x0013, 0x0413, 0x0813}},
    {"no_NO", {0x0014, 0x0414, 0x0814}},
    {"pl_PL", {0x0415}},
    {"pt_BR", {0x0016, 0x0416, 0x0816}},
    {"ru_RU", {0x0419, 0x0819}},
    {"sv_SE", {0x001D, 0x081D, 0x041D}},
    {"th_TH", {0x041E}},
    {"tr_TR", {0x041F}},
    {"vi_VI", {0x042A}},
    {"zh_CN", {0x0804}},
    {"zh_TW", {0x0404, 0x0C04, 0x1004, 0x1404}},
};

CString FindUILanguage()
{
    const CString chosen = Localized("$$$/Orvalo/Language=<default>");
    if (chosen == "<default>")
        return GetUILanguageForId(::GetUserDefaultUILanguage());
    return chosen.IsEmpty() ? kEnglish : chosen;
}

uint8_t ReadSystemFontCharSet()
{
    LOGFONTW description{};
    if (!::GetObjectW(::GetStockObject(SYSTEM_FONT), sizeof description, &description))
        return DEFAULT_CHARSET;
    return description.lfCharSet;
}

} // namespace

CString GetUILanguage()
{
    static const CString language = FindUILanguage();
    return language;
}

CString GetCurrentUILanguage()
{
    CProcess* process = CProcess::GetCurrent();
    return process ? process->GetLanguage() : GetUILanguage();
}

CString GetUILanguageForId(uint16_t languageId)
{
    for (const auto& [code, languageIds] : kTranslations) {
        if (std::ranges::find(languageIds, languageId) != languageIds.end())
            return code;
    }
    return kEnglish;
}

CString GetUIFontFace(const CString& language)
{
    return language.StartsWithCString("zh_CN", Case::kIgnore) ? "NSimSun-18030" : "Tahoma";
}

int32_t GetUIMinimumFontSize(int32_t size, const CString& language)
{
    constexpr struct {
        const char* prefix;
        int32_t size;
    } kMinimums[] = {{"ja", 11}, {"zh", 12}, {"ko", 12}};

    for (const auto& minimum : kMinimums) {
        if (language.StartsWithCString(minimum.prefix, Case::kIgnore))
            return std::max(size, minimum.size);
    }
    return size;
}

uint8_t GetSystemFontCharSet()
{
    static const uint8_t charSet = ReadSystemFontCharSet();
    return charSet;
}

} // namespace Orvalo
