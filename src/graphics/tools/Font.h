// What text is drawn and measured with: a GDI font, which copies share, and the colours of the text.
// A face, size or style that GDI cannot make leaves the font as it was.
#pragma once

#include "graphics/tools/Ink.h"
#include "runtime/Flags.h"
#include "runtime/text/String.h"

#include <optional>

namespace Orvalo {

enum class FontStyle : uint32_t { kBold = 1, kItalic = 2, kUnderline = 4, kStrikeOut = 8 };
ORVALO_FLAGS(FontStyle)
using FontStyles = Flags<FontStyle>;

enum class TextBackground : uint32_t { kTransparent, kOpaque };

constexpr int ToGdiBackgroundMode(TextBackground background)
{
    return background == TextBackground::kOpaque ? OPAQUE : TRANSPARENT;
}

FontHandle CloneFontHandle(HFONT font);

class CFont {
public:
    // The stock system font.
    CFont() : CFont(TextBackground::kTransparent) {}
    explicit CFont(TextBackground background);
    // A copy of the GDI font, or the stock system font for null.
    explicit CFont(HFONT font, TextBackground background = TextBackground::kTransparent);
    // The face may be a localized-string key. The size is the character height in pixels.
    CFont(const CString& face, int32_t size, FontStyles style = {},
          TextBackground background = TextBackground::kTransparent);

    HFONT GetHandle() const { return mHandle.get(); }
    CColor GetColor() const { return mColor; }
    // The character height in pixels; 0 when GDI does not tell.
    int32_t QueryLogFont() const;

    void SetPixelHeight(int32_t size);
    void SetStyle(FontStyles style);
    void SetColor(CColor color) { mColor = color; }

    void SelectInto(HDC dc) const;

private:
    std::optional<LOGFONTW> Describe() const;
    void Realize(const LOGFONTW& description);

    std::shared_ptr<std::remove_pointer_t<HFONT>> mHandle;
    CColor mColor = kBlackInk;
    CColor mBackColor = kWhiteInk;
    TextBackground mBackground;
};

} // namespace Orvalo
