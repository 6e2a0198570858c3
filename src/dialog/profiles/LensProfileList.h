// The list of the profiles that match the search. A row names a camera and a lens, beside an icon that tells where the
// profile lies and, for an online one, its stars. A context click offers the shots of the applied profile.
#pragma once

#include "correction/profiles/LensRepresent.h"
#include "panes/lists/ListBox.h"

namespace Project {

class PLensProfileList : public Orvalo::CListBox {
public:
    PLensProfileList(Orvalo::CView& supervisor, const Orvalo::UlaLayoutRecord& record);

    // One row for each. When they are those shown already, nothing changes.
    void ShowEntries(const std::vector<TLensRepresent>& entries);

    void DrawContent(const Orvalo::CDrawRequest& request) override;
    void AdjustContextMenuCursor(const Orvalo::InputEvent& event) override { CView::AdjustContextMenuCursor(event); }
    void OnContextDown(const Orvalo::MouseEvent& event) override;

private:
    std::vector<TLensRepresent> mEntries;
};

class PLensProfileListItem : public Orvalo::CListBoxItem {
public:
    // The texts may be localized-string keys.
    struct Content {
        Orvalo::CString line1;
        Orvalo::CString line2;
        Orvalo::CString helpText{}; // never drawn
        Orvalo::CStateImageSet kindIcon{};
        Orvalo::CStateImageSet ratingIcon{};
        bool showRating = false;
    };

    PLensProfileListItem(PLensProfileList& list, Content content, Orvalo::ListItemOptions options = {},
                         uint64_t userValue = 0);

    const Orvalo::CString& GetHelpText() const { return mContent.helpText; }

    void Draw(Orvalo::CSystemPort& port, const Orvalo::CellPlace& cell, Orvalo::CellRegions& regions) override;

protected:
    Orvalo::CPoint MeasureContent(Orvalo::CPoint available) const override;

private:
    // Answers the room that they take.
    int32_t DrawIcons(Orvalo::CSystemPort& port, Orvalo::CPoint leftMiddle) const;
    void DrawLines(Orvalo::CSystemPort& port, Orvalo::CPoint leftMiddle, int32_t width) const;

    Content mContent;
};

} // namespace Project
