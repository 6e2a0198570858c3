/*
 * Lays out, draws and tracks the titles of a menu bar that it does not own. Layout measures the
 * titles once and caches the result, from which drawing and hit testing both work, so the cache
 * must be dropped whenever the bar, its menus or their titles change. Mouse movement and opened
 * menus go through SetTrackState, which redraws just the titles whose look is affected.
 */
#include "controls/menus/MenuBarPane.h"

#include "controls/menus/MenuOpening.h"
#include "graphics/skin/Cursor.h"
#include "graphics/skin/DrawTools.h"
#include "graphics/skin/FrameGraphic.h"
#include "layout/NamedAttributes.h"

namespace Orvalo {

CMenuBarPane::CMenuBarPane(CView& supervisor, const PaneSetup& setup, const CFont& barFont, const CFont& menuFont)
    : CPane(supervisor, setup.With(kView_InvalidOnActivate)), mBarFont(barFont), mMenuFont(menuFont)
{
}

CMenuBarPane::CMenuBarPane(CView& supervisor, const UlaLayoutRecord& record)
    : CMenuBarPane(supervisor, ReadPaneSetup(supervisor, record), ReadMenuBarFontAttribute(record),
                   ReadMenuFontAttribute(record))
{
}

void CMenuBarPane::SetMenuBar(CMenuBar* bar, bool now)
{
    // The same bar again is no change, even if its menus differ by now; that takes a call to
    // InvalidateLayout.
    if (std::exchange(mBar, bar) != bar)
        InvalidateLayout(now);
}

void CMenuBarPane::InvalidateLayout(bool now)
{
    // This ends the life of any reference that Layout has handed out.
    mLayout.reset();
    DrawExposedNow(now);
}

const CMenuBarPane::TitleLayout& CMenuBarPane::Layout() const
{
    if (mLayout)
        return *mLayout;

    CSystemPort& port = GetPort();
    TitleLayout layout;
    layout.gap = port.MeasureTextWidthWithFont("0", mBarFont);
    layout.textHeight = port.GetFontMetricsWithFont(mBarFont).CellHeight();
    int32_t end = 0;
    for (size_t index = 0; mBar && index < mBar->CountMenus(); ++index) {
        // Two gaps precede each title, one for either neighbour. With a gap of 6 and widths of 30
        // and 40, the offsets are 12 and 42 + 12 = 54.
        const TitleSpan title{end + 2 * layout.gap,
                              port.MeasureTextWidthWithFont(mBar->GetMenuAt(index)->GetText(), mBarFont)};
        layout.titles.push_back(title);
        end = title.offset + title.width;
    }
    return mLayout.emplace(std::move(layout));
}

CRect CMenuBarPane::GetTitleRect(size_t index) const
{
    const TitleLayout& layout = Layout();
    const TitleSpan title = index < layout.titles.size() ? layout.titles[index] : TitleSpan();
    // Centres the text vertically: 13 high in a pane of 23, it starts 5 below the top.
    const CPoint offset{title.offset, (GetImage().Height() - layout.textHeight) / 2};
    return CRect::At(GetImage().TopLeft() + offset, {title.width, layout.textHeight});
}

CRect CMenuBarPane::GetTitleHitRect(size_t index) const
{
    // A gap on both sides makes neighbours meet without overlap: titles at 12 to 42 and 54 to 94,
    // with a gap of 6, respond from 6 to 48 and from 48 to 100.
    const CRect widened = GetTitleRect(index).Inset(-Layout().gap, 0);
    return {widened.left, GetImage().top, widened.right, GetImage().bottom};
}

std::optional<size_t> CMenuBarPane::FindTitleAt(CPoint point) const
{
    for (size_t index = 0; index < Layout().titles.size(); ++index) {
        if (GetTitleHitRect(index).Contains(point))
            return index;
    }
    return std::nullopt;
}

ViewBackground CMenuBarPane::GetBackgroundFill() const
{
    return {GetDrawTools().GetAliasFill39()};
}

void CMenuBarPane::DrawContent(const CDrawRequest& request)
{
    request.port.EraseRegionWith(request.region, GetBackgroundFill().fill);
    for (size_t index = 0; index < Layout().titles.size(); ++index) {
        // A measured title implies that mBar is set, as a null bar yields no titles. The menu can
        // still be null if the bar has lost some since it was measured.
        if (const CMenu* menu = mBar->GetMenuAt(index))
            DrawTitle(request.port, index, *menu);
    }
}

void CMenuBarPane::DrawTitle(CSystemPort& port, size_t index, const CMenu& menu) const
{
    const bool live = IsActive() && IsEnabled();
    const bool open = live && index == mTrackState.open;
    if (open || (live && index == mTrackState.hot))
        port.DrawGraphicObject(CFrameGraphic(GetTitleHitRect(index).Inset(0, 1), open ? kFrameIn3D : kFrameOut3D));

    // An open title is never dimmed. Otherwise it is dimmed when its menu is disabled or the pane
    // is disabled or inactive.
    const bool dimmed = !open && !(live && menu.IsEnabled());
    port.DrawTextInRectWithFont(menu.GetText(), GetTitleRect(index).Offset(open ? CPoint{1, 1} : CPoint()), mBarFont,
                                kAlign_Left, kAlign_Top, TextOptions().With(TextOption::kDisabled, dimmed));
}

void CMenuBarPane::RedrawTitle(std::optional<size_t> index)
{
    if (index && IsVisible())
        DrawExposedRegionNow(GetTitleHitRect(*index));
}

void CMenuBarPane::SetTrackState(const TrackState& state)
{
    // The new state is stored before anything is redrawn, because DrawTitle reads mTrackState.
    // When the mouse goes from title 0 to title 2, title 0 is redrawn flat and then title 2
    // raised.
    const TrackState old = std::exchange(mTrackState, state);
    for (const auto title : {&TrackState::hot, &TrackState::open}) {
        if (old.*title != state.*title) {
            RedrawTitle(old.*title);
            RedrawTitle(state.*title);
        }
    }
}

void CMenuBarPane::AdjustCursor(const InputEvent&)
{
    GetArrowCursor().Set();
}

void CMenuBarPane::OnPrimaryDown(const MouseEvent& event)
{
    const std::optional<size_t> index = FindTitleAt(event.point);
    if (!index)
        return;
    const CRect title = GetTitleHitRect(*index);
    // The menu's top-left corner goes just below the title. Closing clears the hot title along
    // with the open one, until the next mouse event finds it again. The lambda may refer to the
    // local index, since it is called only before this call returns.
    OpenMenuForPress(*this, event, mBar->GetMenuAt(*index), {{title.left, title.bottom + 1}}, GetMenuTarget(),
                     [&](bool open) {
                         SetTrackState(open ? TrackState{mTrackState.hot, index} : TrackState());
                     });
}

} // namespace Orvalo
