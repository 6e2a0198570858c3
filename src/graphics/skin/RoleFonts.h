// The fonts of the user interface, by the role they play. A translation can choose each role's face and size through
// localized-string keys.
#pragma once

#include "graphics/tools/Font.h"

namespace Orvalo {

enum FontId : int32_t {
    kFont_System,
    kFont_Application,
    kFont_UI,
    kFont_UIBold,
    kFont_UIItalic,
    kFont_UIBoldItalic,
    kFont_UILarge,
    kFont_UILargeBold,
    kFont_UILargeItalic,
    kFont_UILargeBoldItalic,
    kFont_UIMedium,
    kFont_UIMediumBold,
    kFont_UIMediumItalic,
    kFont_UIMediumBoldItalic,
    kFont_UISmall,
    kFont_UISmallBold,
    kFont_UISmallItalic,
    kFont_UISmallBoldItalic,
    kFont_UIMicro,
    kFont_UIMicroBold,
    kFont_UIMicroItalic,
    kFont_UIMicroBoldItalic,
};

// The draw tools' font for the role; the system font for an id that names none.
const CFont& GetFontById(int32_t id);

// Makes a role's font afresh, and tells the process about it.
CFont MakeRoleFont(FontId id);

// The base font, with the face and the size replaced where their keys give anything but "<default>".
CFont ApplyLocalizedFontKeys(const CString& nameKey, const CString& sizeKey, FontStyles style, CFont base);

} // namespace Orvalo
