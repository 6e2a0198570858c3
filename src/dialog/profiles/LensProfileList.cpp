/*
 * Turns lens profile entries into list rows with two lines of text and up to two icons, and draws
 * them. ShowEntries compares the new entries with the copy it keeps and rebuilds the rows when
 * they differ. RowFor settles a row's texts and icons at that moment, so drawing does not go back
 * to the entry. A row is laid out from its vertical middle: the icons come first, and the texts
 * share the width that is left.
 */
#include "dialog/profiles/LensProfileList.h"

#include "dialog/Dialog.h"
#include "graphics/skin/DrawTools.h"

using namespace Orvalo;

namespace Project {
namespace {

constexpr int32_t kRowHeight = 36;
constexpr int32_t kPadding = 2;
constexpr int32_t kRowFontHeight = 10;
constexpr int32_t kEmptyTextFontHeight = 11;

// From the middle of a row to the middle of each thing in it.
constexpr CPoint kKindIconOffset{kPadding, -6};
constexpr CPoint kRatingIconOffset{kPadding, 8};
// With a row height of 36 the middle lies at 18, so the two texts are placed at 10 and 26, the
// kind icon at 12 and the stars at 26.
constexpr CPoint kLineOffset{0, 8};
constexpr Placement kLeftMiddle{0, 0.5};

const char* KindIconOf(const TLensRepresent& entry)
{
    if (entry.IsLocal())
        return entry.SuitsCamera() ? "SP_LocalProfile_Md_N.png" : "SP_LocalProfileAlert_Md_N.png";
    return entry.SuitsCamera() ? "SP_ServerProfile_Md_N.png" : "SP_ServerProfileAlert_Md_N.png";
}

const char* RatingIconOf(const TLensRepresent& entry)
{
    // The rating is the index, so the names must stay in this order. Higher ratings get the last
    // icon: 5 gives min(5, 3) = 3.
    constexpr const char* kStars[] = {"StarRatingNone.png", "StarRating1.png", "StarRating2.png", "StarRating3.png"};
    return kStars[std::min<size_t>(entry.GetRating(), std::size(kStars) - 1)];
}

PLensProfileListItem::Content RowFor(const TLensRepresent& entry)
{
    const CString camera = CString::FromUtf8(entry.GetModel());
    const CString lens = CString::FromUtf8(entry.GetLens());
    // A local profile gets a rating icon too, though showRating keeps it from being drawn. Its
    // width still counts toward the icon gap, which therefore does not depend on showRating.
    return {.line1 = camera,
            .line2 = entry.IsRaw() ? lens + " (raw)" : lens,
            .helpText = camera + "\n" + lens,
            .kindIcon = CStateImageSet(KindIconOf(entry)),
            .ratingIcon = CStateImageSet(RatingIconOf(entry)),
            .showRating = !entry.IsLocal()};
}

// Takes the font by value, so the caller's font keeps its size.
CFont WithPixelHeight(CFont font, int32_t height)
{
    font.SetPixelHeight(height);
    return font;
}

} // namespace

PLensProfileList::PLensProfileList(CView& supervisor, const UlaLayoutRecord& record) : CListBox(supervisor, record)
{
    SetCellSize({GetMaxItemWidth(), kRowHeight}, false);
}

void PLensProfileList::ShowEntries(const std::vector<TLensRepresent>& entries)
{
    if (entries == mEntries)
        return;
    mEntries = entries;
    RemoveAllItems(false);
    for (const TLensRepresent& entry : entries)
        AppendItem(std::make_unique<PLensProfileListItem>(*this, RowFor(entry)), false);
    // One call after the loop covers the removal and all the additions.
    ItemsChanged();
}

void PLensProfileList::DrawContent(const CDrawRequest& request)
{
    CListBox::DrawContent(request);
    // The base class has drawn the list by now; the notice goes on top of it, and only when there
    // are no rows.
    if (GetItemCount() > 0)
        return;
    request.port.DrawTextInRectWithFont(Localized("$$$/Aplanis/Dialog/ProfileListEmpty=No matching profiles found"),
                                        GetLocalFrame(), WithPixelHeight(GetFont(), kEmptyTextFontHeight),
                                        kAlign_Center, kAlign_Center, TextOption::kDisabled);
}

void PLensProfileList::OnContextDown(const MouseEvent& event)
{
    if (PDialog* dialog = PDialog::GetRunning())
        Project::PopUpContextMenu(dialog->GetProfileMenu(), *this, event);
}

// The rows

PLensProfileListItem::PLensProfileListItem(PLensProfileList& list, Content content, ListItemOptions options,
                                           uint64_t userValue)
    : CListBoxItem(list, content.line1, options, 0, userValue), mContent(std::move(content))
{
    // The base class is initialized first, so it reads line1 before the move takes the content
    // away, and gets the text as it was passed in. The loop goes over pointers so that the members
    // themselves are localized, not copies.
    for (CString* text : {&mContent.line1, &mContent.line2, &mContent.helpText})
        text->Localize();
    // The icons stand one above the other, so the wider one sets the gap.
    SetIconGap(std::max(mContent.kindIcon.GetWidth(), mContent.ratingIcon.GetWidth()));
}

// A row asks for no width: it takes the list's, and shortens its texts to that.
CPoint PLensProfileListItem::MeasureContent(CPoint) const
{
    // The width offered is ignored, and the height has to agree with the cell size that the list
    // sets.
    return {0, kRowHeight};
}

void PLensProfileListItem::Draw(CSystemPort& port, const CellPlace& cell, CellRegions& regions)
{
    const CRect& row = cell.rect;
    CDrawTools& tools = GetDrawTools();
    if (IsSeparator()) {
        port.FillRectWith(row, tools.GetFaceFill());
        port.FillFrame(row, CInsets::All(1), tools.GetShadowFill());
    } else {
        DrawRowBackground(port, row);
        CPoint anchor{row.left + GetIndent(), row.Center().y};
        // With an icon gap of 20, DrawIcons answers 20 + 4 = 24, and the texts start 26 to the
        // right of the indent. In a row from 0 to 200 without indent that leaves them 200 - 26 - 2
        // = 172. Without icons they start at 2.
        anchor.x += DrawIcons(port, anchor) + kPadding;
        DrawLines(port, anchor, row.right - anchor.x - kPadding);
        port.FillFrame(row, {.bottom = 1}, tools.GetShadowFill());
    }
    regions.MarkDrawn(cell);
}

int32_t PLensProfileListItem::DrawIcons(CSystemPort& port, CPoint leftMiddle) const
{
    if (mContent.kindIcon.IsEmpty() && mContent.ratingIcon.IsEmpty())
        return 0;
    const SkinState state = GetIconState();
    port.DrawImageAligned(mContent.kindIcon.GetImageAt(state), leftMiddle + kKindIconOffset, kLeftMiddle);
    if (mContent.showRating)
        port.DrawImageAligned(mContent.ratingIcon.GetImageAt(state), leftMiddle + kRatingIconOffset, kLeftMiddle);
    return GetIconGap() + 2 * kPadding;
}

void PLensProfileListItem::DrawLines(CSystemPort& port, CPoint leftMiddle, int32_t width) const
{
    // An empty first line leaves out the second one as well.
    if (mContent.line1.IsEmpty())
        return;
    const CFont font = WithPixelHeight(GetSheet().GetFont(), kRowFontHeight);
    const auto shortened = [&](const CString& text) {
        // Cutting in the middle keeps both the beginning and the end of a long name readable.
        return port.TruncateTextWithFont(text, font, width, kTrim_Middle);
    };
    DrawRowText(port, shortened(mContent.line1), leftMiddle - kLineOffset, font);
    DrawRowText(port, shortened(mContent.line2), leftMiddle + kLineOffset, font);
}

} // namespace Project
