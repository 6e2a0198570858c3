// What cell sheets and trees share: their content is made of items that are not views, but that the mouse hovers over,
// that may have a context menu, and that see keys, commands and values before the sheet does.
#pragma once

#include "panes/scrolling/Sheet.h"

namespace Orvalo {

// How far to the right of the pointer a context menu opens.
inline constexpr CPoint kContextMenuOffset{4, 0};

struct ContextMenuOffer {
    CMenu* menu = nullptr;
    bool selectFirst = false;
};

class CSheetItem {
public:
    CSheetItem() = default;
    CSheetItem(const CSheetItem&) = delete;
    CSheetItem& operator=(const CSheetItem&) = delete;
    virtual ~CSheetItem() = default;

    virtual bool IsSelected() const { return mSelected; }
    // Only marks the item. To change what is selected, ask its sheet.
    virtual void SetSelected(bool selected) { mSelected = selected; }

    virtual bool DoMenu(const CMenuMessage&) { return false; }
    virtual bool DoCommand(const CCommandMessage&) { return false; }
    virtual bool DoValue(const CValueMessage&) { return false; }
    virtual bool DoKey(const CKeyboardMessage&) { return false; }

private:
    bool mSelected = false;
};

class CItemSheet : public CSheet {
public:
    using CSheet::CSheet;

    // Enabled, and in the active window: what it takes to react to the mouse.
    bool IsLive() const { return IsEnabled() && IsActive(); }

    void OnMouseEnter(const InputEvent& event) override { TrackHover(event.point); }
    void OnMouseMoved(const InputEvent& event) override { TrackHover(event.point); }
    void OnMouseHover(const InputEvent& event) override { TrackHover(event.point); }

protected:
    using ItemHandler = std::function<bool(CSheetItem&)>;

    virtual void TrackHover(CPoint point) = 0;
    // Calls the handler for each item that has a say in messages, until one answers true.
    virtual bool OfferToItems(const ItemHandler& handler) = 0;

    // For a place where there is no item.
    virtual CMenu* GetContextMenuOutside(const InputEvent&) { return GetContextMenu(); }
    virtual void AdjustCursorOutside(const InputEvent& event) { CSheet::AdjustCursor(event); }
    virtual void AdjustContextCursorOutside(const InputEvent& event);

    bool DoKey(const CKeyboardMessage& message) override;
    bool DoMenu(const CMenuMessage& message) override;
    bool DoCommand(const CCommandMessage& message) override;
    bool DoValue(const CValueMessage& message) override;
};

} // namespace Orvalo
