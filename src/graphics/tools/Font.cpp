#include "graphics/tools/Font.h"

#include "runtime/errors/SystemError.h"
#include "runtime/text/UILanguage.h"

namespace Orvalo {
namespace {

void ApplyStyle(LOGFONTW& description, FontStyles style)
{
    description.lfWeight = style.Has(FontStyle::kBold) ? FW_BOLD : FW_NORMAL;
    description.lfItalic = style.Has(FontStyle::kItalic);
    description.lfUnderline = style.Has(FontStyle::kUnderline);
    description.lfStrikeOut = style.Has(FontStyle::kStrikeOut);
}

} // namespace

FontHandle CloneFontHandle(HFONT font)
{
    LOGFONTW description;
    CSystemError::ThrowIfFailed(::GetObjectW(font, sizeof description, &description) != 0);
    FontHandle copy(::CreateFontIndirectW(&description));
    CSystemError::ThrowIfNullPointer(copy.get());
    return copy;
}

CFont::CFont(TextBackground background)
    : mHandle(static_cast<HFONT>(::GetStockObject(SYSTEM_FONT)), [](HFONT) {}), mBackground(background)
{
}

CFont::CFont(HFONT font, TextBackground background) : CFont(background)
{
    if (font)
        mHandle = CloneFontHandle(font);
}

CFont::CFont(const CString& face, int32_t size, FontStyles style, TextBackground background) : CFont(background)
{
    LOGFONTW description{};
    description.lfHeight = -size;
    description.lfCharSet = GetSystemFontCharSet();
    description.lfOutPrecision = OUT_TT_PRECIS;
    description.lfQuality = DRAFT_QUALITY;
    Localized(face).ToStdWString().copy(description.lfFaceName, LF_FACESIZE - 1);
    ApplyStyle(description, style);
    Realize(description);
}

int32_t CFont::QueryLogFont() const
{
    // A stock font may give its cell height, which is positive, in place of minus its character height.
    const auto description = Describe();
    return description ? std::abs(description->lfHeight) : 0;
}

void CFont::SetPixelHeight(int32_t size)
{
    if (auto description = Describe()) {
        description->lfHeight = -size;
        Realize(*description);
    }
}

void CFont::SetStyle(FontStyles style)
{
    if (auto description = Describe()) {
        ApplyStyle(*description, style);
        Realize(*description);
    }
}

void CFont::SelectInto(HDC dc) const
{
    ::SelectObject(dc, GetHandle());
    ::SetTextColor(dc, mColor.ToPaletteColorRef());
    if (mBackground == TextBackground::kOpaque)
        ::SetBkColor(dc, mBackColor.ToPaletteColorRef());
    ::SetBkMode(dc, ToGdiBackgroundMode(mBackground));
}

std::optional<LOGFONTW> CFont::Describe() const
{
    LOGFONTW description;
    if (::GetObjectW(GetHandle(), sizeof description, &description) == 0)
        return std::nullopt;
    return description;
}

void CFont::Realize(const LOGFONTW& description)
{
    if (FontHandle font{::CreateFontIndirectW(&description)})
        mHandle = std::move(font);
}

} // namespace Orvalo
