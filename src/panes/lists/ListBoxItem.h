// One line of a list box: an icon and a text, or a separator.
#pragma once

#include "graphics/skin/StateImageSet.h"
#include "panes/lists/CellSheetItem.h"

namespace Orvalo {

class CListBox;

enum ListItemOption : uint32_t {
    kListItem_Disabled = 1 << 0,
    kListItem_Separator = 1 << 1, // which is always disabled
};
ORVALO_FLAGS(ListItemOption)
using ListItemOptions = Flags<ListItemOption>;

class CListBoxItem : public CCellSheetItem {
public:
    // Every text may be a localized-string key.
    CListBoxItem(CListBox& list, const CString& text, ListItemOptions options = {}, int32_t indent = 0,
                 uint64_t userValue = 0);

    CListBox& GetListBox() const;
    bool IsDisabled() const { return mOptions.Has(kListItem_Disabled); }
    bool IsSeparator() const { return mOptions.Has(kListItem_Separator); }
    const CString& GetText() const { return mText; }
    int32_t GetIndent() const { return mIndent; }
    // The room that the icon takes before the text.
    int32_t GetIconGap() const { return mIconGap; }
    // Free for the list's owner to use.
    uint64_t GetUserValue() const { return mUserValue; }

    // Without `now`, these only invalidate.
    void SetText(const CString& text, bool now = false);
    void SetIcon(const CStateImageSet& icon, bool now = false);
    void ClearIcon(bool now = false) { SetIcon({}, now); }
    void SetIconGap(int32_t gap, bool now = false);
    void SetIndent(int32_t indent, bool now = false);

    void Draw(CSystemPort& port, const CellPlace& cell, CellRegions& regions) override;

protected:
    CPoint MeasureContent(CPoint available) const override;

    // For a subclass that arranges its line in another way, but keeps the colours.
    bool LooksEnabled() const;
    bool IsHighlighted() const;
    SkinState GetIconState() const;
    void DrawRowBackground(CSystemPort& port, const CRect& rect) const;
    // Starts at the anchor, and is centred on its height.
    void DrawRowText(CSystemPort& port, const CString& text, CPoint anchor, CFont font) const;

private:
    void DrawIconAndText(CSystemPort& port, const CRect& rect) const;
    void ContentChanged(bool now);

    ListItemOptions mOptions;
    CString mText;
    CStateImageSet mIcon;
    int32_t mIndent;
    int32_t mIconGap = 0;
    uint64_t mUserValue;
};

} // namespace Orvalo
