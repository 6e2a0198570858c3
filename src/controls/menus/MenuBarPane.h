// Draws a menu bar among a window's views, in place of a native one. The title under the mouse is raised, and a click
// on it pops up its menu.
#pragma once

#include "controls/menus/MenuBar.h"
#include "views/tree/Pane.h"

namespace Orvalo {

class CMenuBarPane : public CPane {
public:
    // The titles under the mouse, and with their menu open.
    struct TrackState {
        std::optional<size_t> hot;
        std::optional<size_t> open;
    };

    CMenuBarPane(CView& supervisor, const PaneSetup& setup, const CFont& barFont, const CFont& menuFont);
    CMenuBarPane(CView& supervisor, const UlaLayoutRecord& record);

    static void PrepareLayout(CContext&, UlaLayoutRecord& record) { SetDefaultSize(record, {100, 23}); }

    // The caller keeps the bar, for as long as the pane shows it.
    void SetMenuBar(CMenuBar* bar, bool now = false);
    // To be called after the bar's menus or their titles have changed.
    void InvalidateLayout(bool now = false);
    const CFont& GetMenuFont() const { return mMenuFont; }

    // Of the text, and of the area that responds to the mouse. An index past the end has no width.
    CRect GetTitleRect(size_t index) const;
    CRect GetTitleHitRect(size_t index) const;
    std::optional<size_t> FindTitleAt(CPoint point) const;
    const TrackState& GetTrackState() const { return mTrackState; }

    ViewBackground GetBackgroundFill() const override;
    void DrawContent(const CDrawRequest& request) override;

    void AdjustCursor(const InputEvent& event) override;
    void AdjustContextMenuCursor(const InputEvent& event) override { AdjustCursor(event); }
    void OnMouseEnter(const InputEvent& event) override { UpdateHot(event.point); }
    void OnMouseMoved(const InputEvent& event) override { UpdateHot(event.point); }
    void OnMouseHover(const InputEvent& event) override { UpdateHot(event.point); }
    void OnMouseExit() override { ClearHot(); }
    void OnPrimaryDown(const MouseEvent& event) override;

protected:
    // Null is the keyboard target.
    virtual CMessenger* GetMenuTarget() { return nullptr; }

private:
    struct TitleSpan {
        int32_t offset = 0;
        int32_t width = 0;
    };

    struct TitleLayout {
        int32_t gap = 0; // on either side of each title
        int32_t textHeight = 0;
        std::vector<TitleSpan> titles;
    };

    // Measures the titles, unless that has been done.
    const TitleLayout& Layout() const;
    void DrawTitle(CSystemPort& port, size_t index, const CMenu& menu) const;
    void RedrawTitle(std::optional<size_t> index);
    void SetTrackState(const TrackState& state);
    void UpdateHot(CPoint point) { SetTrackState({FindTitleAt(point), mTrackState.open}); }
    void ClearHot() { SetTrackState({std::nullopt, mTrackState.open}); }

    CMenuBar* mBar = nullptr;
    CFont mBarFont;
    CFont mMenuFont;
    mutable std::optional<TitleLayout> mLayout;
    TrackState mTrackState;
};

} // namespace Orvalo
