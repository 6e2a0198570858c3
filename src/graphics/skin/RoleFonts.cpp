#include "graphics/skin/RoleFonts.h"

#include "graphics/skin/DrawTools.h"
#include "runtime/process/Process.h"
#include "runtime/text/NumberText.h"
#include "runtime/text/UILanguage.h"

namespace Orvalo {
namespace {

using enum FontStyle;

constexpr char kKeepBaseFont[] = "<default>";

// When a family starts from one of Windows' stock fonts; otherwise it starts from the language's own face.
enum class UseStock { kAlways, kInSystemFontMode, kNever };

// What the styles of one size share.
struct Family {
    const char* keyName;
    UseStock useStock;
    int32_t size = 0;
    int stockFont = DEFAULT_GUI_FONT;
};

constexpr Family kSystem{.keyName = "System", .useStock = UseStock::kAlways, .stockFont = SYSTEM_FONT};
constexpr Family kApplication{"Application", UseStock::kAlways};
constexpr Family kUI{"UI", UseStock::kInSystemFontMode, 11};
constexpr Family kUILarge{"UILarge", UseStock::kInSystemFontMode, 12};
constexpr Family kUIMedium{"UIMedium", UseStock::kInSystemFontMode, 11};
constexpr Family kUISmall{"UISmall", UseStock::kInSystemFontMode, 10};
constexpr Family kUIMicro{"UIMicro", UseStock::kNever, 9};

struct Role {
    const CFont& (CDrawTools::*get)();
    const Family& family;
    FontStyles style;
};

// By FontId.
constexpr Role kRoles[] = {
    {&CDrawTools::GetSystemFont, kSystem, {}},
    {&CDrawTools::GetApplicationFont, kApplication, {}},
    {&CDrawTools::GetUIFont, kUI, {}},
    {&CDrawTools::GetUIBoldFont, kUI, kBold},
    {&CDrawTools::GetUIItalicFont, kUI, kItalic},
    {&CDrawTools::GetUIBoldItalicFont, kUI, kBold | kItalic},
    {&CDrawTools::GetUILargeFont, kUILarge, {}},
    {&CDrawTools::GetUILargeBoldFont, kUILarge, kBold},
    {&CDrawTools::GetUILargeItalicFont, kUILarge, kItalic},
    {&CDrawTools::GetUILargeBoldItalicFont, kUILarge, kBold | kItalic},
    {&CDrawTools::GetUIMediumFont, kUIMedium, {}},
    {&CDrawTools::GetUIMediumBoldFont, kUIMedium, kBold},
    {&CDrawTools::GetUIMediumItalicFont, kUIMedium, kItalic},
    {&CDrawTools::GetUIMediumBoldItalicFont, kUIMedium, kBold | kItalic},
    {&CDrawTools::GetUISmallFont, kUISmall, {}},
    {&CDrawTools::GetUISmallBoldFont, kUISmall, kBold},
    {&CDrawTools::GetUISmallItalicFont, kUISmall, kItalic},
    {&CDrawTools::GetUISmallBoldItalicFont, kUISmall, kBold | kItalic},
    {&CDrawTools::GetUIMicroFont, kUIMicro, {}},
    {&CDrawTools::GetUIMicroBoldFont, kUIMicro, kBold},
    {&CDrawTools::GetUIMicroItalicFont, kUIMicro, kItalic},
    {&CDrawTools::GetUIMicroBoldItalicFont, kUIMicro, kBold | kItalic},
};
static_assert(std::size(kRoles) == kFont_UIMicroBoldItalic + 1);

const Role& RoleFor(int32_t id)
{
    return kRoles[id >= 0 && id < std::ssize(kRoles) ? id : kFont_System];
}

FontMode GetAppFontMode()
{
    const CProcess* process = CProcess::GetCurrent();
    return process ? process->GetFontMode() : FontMode::kSystem;
}

void NotifyAppFontCreated(FontId id, const CFont& font)
{
    if (CProcess* process = CProcess::GetCurrent())
        process->OnFontCreated(id, font);
}

bool StartsFromStockFont(const Family& family)
{
    if (family.useStock == UseStock::kInSystemFontMode)
        return GetAppFontMode() == FontMode::kSystem;
    return family.useStock == UseStock::kAlways;
}

CFont MakeBaseFont(const Role& role)
{
    if (!StartsFromStockFont(role.family))
        return CFont(GetUIFontFace(), GetUIMinimumFontSize(role.family.size), role.style);

    CFont font(static_cast<HFONT>(::GetStockObject(role.family.stockFont)));
    if (!role.style.IsEmpty())
        font.SetStyle(role.style);
    return font;
}

CString FontKey(const Family& family, const char* property)
{
    return CString("$$$/private/Orvalo/Font/Win/") + family.keyName + "/" + property + "=" + kKeepBaseFont;
}

} // namespace

const CFont& GetFontById(int32_t id)
{
    return (GetDrawTools().*RoleFor(id).get)();
}

CFont MakeRoleFont(FontId id)
{
    const Role& role = RoleFor(id);
    CFont font = ApplyLocalizedFontKeys(FontKey(role.family, "Name"), FontKey(role.family, "Size"), role.style,
                                        MakeBaseFont(role));
    NotifyAppFontCreated(id, font);
    return font;
}

CFont ApplyLocalizedFontKeys(const CString& nameKey, const CString& sizeKey, FontStyles style, CFont base)
{
    const CString face = Localized(nameKey);
    const CString sizeText = Localized(sizeKey);
    const bool keepsSize = sizeText == kKeepBaseFont;
    const int32_t size = keepsSize ? base.QueryLogFont() : std::max(StringToInteger(sizeText), 1);

    if (face != kKeepBaseFont)
        return CFont(face, size, style);
    if (!keepsSize)
        base.SetPixelHeight(size);
    return base;
}

} // namespace Orvalo
