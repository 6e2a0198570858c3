#include "controls/choice/RadioPopupItem.h"

#include "controls/choice/ChoiceControl.h"
#include "graphics/skin/DrawTools.h"

namespace Orvalo {
namespace {

// Before the image, and before the text.
constexpr int32_t kGap = 2;

} // namespace

std::unique_ptr<CRadioPopupItem> CRadioPopupItem::MakeSeparator()
{
    auto separator = std::make_unique<CRadioPopupItem>(CString());
    separator->mIsSeparator = true;
    return separator;
}

void CRadioPopupItem::SetText(const CString& text, bool now)
{
    mText = Localized(text);
    Refresh(now);
}

void CRadioPopupItem::SetEnabled(bool enabled, bool now)
{
    mIsEnabled = enabled;
    Refresh(now);
}

void CRadioPopupItem::SetImage(const CStateImageSet& image, bool now)
{
    mImage = image;
    Refresh(now);
}

void CRadioPopupItem::SetImageWidth(int32_t width, bool now)
{
    mImageWidth = width;
    Refresh(now);
}

void CRadioPopupItem::SetIndent(int32_t indent, bool now)
{
    mIndent = indent;
    Refresh(now);
}

void CRadioPopupItem::Refresh(bool now)
{
    if (mOwner)
        mOwner->RefreshItem(mOwner->IndexOfItem(this), now);
}

void CRadioPopupItem::DrawItem(CSystemPort& port, const CRect& rect, const DRAWITEMSTRUCT& request) const
{
    CDrawTools& tools = GetDrawTools();
    const bool selected = IsEnabled() && mOwner->IsLive() && (request.itemState & ODS_SELECTED);
    port.FillRectWith(rect, selected ? tools.GetSelectionFill() : tools.GetWindowFill());

    if (mIsSeparator) {
        const int32_t middle = rect.Center().y;
        port.FillRectWith({rect.left, middle, rect.right, middle + 1}, tools.GetShadowCopyFill());
        return;
    }
    const bool inList = !(request.itemState & ODS_COMBOBOXEDIT);
    DrawImageAndText(port, rect.Inset({.left = inList ? mIndent : 0}), selected);
}

void CRadioPopupItem::DrawImageAndText(CSystemPort& port, CRect rect, bool selected) const
{
    const bool enabled = IsEnabled() && mOwner->IsEnabled();
    const int32_t middle = rect.Center().y;
    if (!mImage.IsEmpty()) {
        const CImageRef image = mImage.GetImageFor(enabled, mOwner->IsActive(), selected, /*rollover=*/false);
        port.DrawImageAligned(image, {rect.left + kGap, middle}, {0, 0.5});
        rect.left += kGap + mImageWidth;
    }

    CFont font = mOwner->GetControlFont();
    if (selected)
        font.SetColor(GetDrawTools().GetSelectionTextColor());
    const CString text = port.TruncateTextWithFont(mText, font, rect.Width() - kGap - 1, kTrim_End);
    port.DrawTextAtWithFont(text, {rect.left + kGap, middle}, font, kAlign_Left, TextAnchor::kCellMiddle,
                            TextOptions().With(TextOption::kDisabled, !enabled || !mOwner->IsActive()));
}

} // namespace Orvalo
