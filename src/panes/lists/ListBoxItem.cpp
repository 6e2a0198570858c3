#include "panes/lists/ListBoxItem.h"

#include "graphics/skin/DrawTools.h"
#include "panes/lists/ListBox.h"

namespace Orvalo {
namespace {

// Before the icon, before the text, and at the end of the line.
constexpr int32_t kPadding = 2;
constexpr Placement kLeftMiddle{0, 0.5};

} // namespace

CListBoxItem::CListBoxItem(CListBox& list, const CString& text, ListItemOptions options, int32_t indent,
                           uint64_t userValue)
    : CCellSheetItem(list), mOptions(options), mText(Localized(text)), mIndent(indent), mUserValue(userValue)
{
    if (IsSeparator())
        mOptions.Set(kListItem_Disabled);
}

CListBox& CListBoxItem::GetListBox() const
{
    return static_cast<CListBox&>(GetSheet());
}

void CListBoxItem::SetText(const CString& text, bool now)
{
    mText = Localized(text);
    ContentChanged(now);
}

void CListBoxItem::SetIcon(const CStateImageSet& icon, bool now)
{
    mIcon = icon;
    ContentChanged(now);
}

void CListBoxItem::SetIconGap(int32_t gap, bool now)
{
    mIconGap = gap;
    ContentChanged(now);
}

void CListBoxItem::SetIndent(int32_t indent, bool now)
{
    mIndent = indent;
    ContentChanged(now);
}

void CListBoxItem::ContentChanged(bool now)
{
    InvalidateSize();
    GetListBox().ResetCachedWidth();
    GetListBox().UpdateCellWidth();
    Invalidate(now);
}

CPoint CListBoxItem::MeasureContent(CPoint) const
{
    const CListBox& list = GetListBox();
    if (IsSeparator())
        return {0, list.GetItemHeight()};

    int32_t width = mIndent + kPadding;
    if (!mIcon.IsEmpty())
        width += kPadding + mIconGap;
    if (!mText.IsEmpty())
        width += kPadding + list.GetPort().MeasureTextWidthWithFont(mText, list.GetFont());
    return {width, list.GetItemHeight()};
}

bool CListBoxItem::LooksEnabled() const
{
    return GetSheet().IsEnabled() && !IsDisabled();
}

bool CListBoxItem::IsHighlighted() const
{
    return LooksEnabled() && GetSheet().IsActive() && IsSelected();
}

SkinState CListBoxItem::GetIconState() const
{
    return GetButtonVisualState(LooksEnabled(), GetSheet().IsActive(), IsHighlighted(), false);
}

void CListBoxItem::Draw(CSystemPort& port, const CellPlace& cell, CellRegions& regions)
{
    const CRect& rect = cell.rect;
    DrawRowBackground(port, rect);
    if (const int32_t middle = rect.Center().y; IsSeparator())
        port.FillRectWith({rect.left, middle, rect.right, middle + 1}, GetDrawTools().GetShadowCopyFill());
    else
        DrawIconAndText(port, rect);
    regions.MarkDrawn(cell);
}

void CListBoxItem::DrawRowBackground(CSystemPort& port, const CRect& rect) const
{
    if (IsHighlighted())
        port.FillRectWith(rect, GetDrawTools().GetSelectionFill());
    else
        GetSheet().EraseCellRect(port, rect);
}

void CListBoxItem::DrawIconAndText(CSystemPort& port, const CRect& rect) const
{
    CPoint anchor{rect.left + mIndent + kPadding, rect.Center().y};
    if (!mIcon.IsEmpty()) {
        port.DrawImageAligned(mIcon.GetImageAt(GetIconState()), anchor, kLeftMiddle);
        anchor.x += mIconGap + kPadding;
    }
    DrawRowText(port, mText, anchor, GetSheet().GetFont());
}

void CListBoxItem::DrawRowText(CSystemPort& port, const CString& text, CPoint anchor, CFont font) const
{
    if (IsHighlighted())
        font.SetColor(GetDrawTools().GetSelectionTextColor());
    const bool dimmed = !LooksEnabled() || !GetSheet().IsActive();
    port.DrawTextAtWithFont(text, anchor, font, kAlign_Left, TextAnchor::kCellMiddle,
                            TextOptions().With(TextOption::kDisabled, dimmed));
}

} // namespace Orvalo
