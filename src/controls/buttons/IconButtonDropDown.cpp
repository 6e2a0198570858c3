/*
 * Splits the button's face into an icon and an arrow, and opens the menu on the press itself.
 * OnPrimaryDown hands OpenMenuForPress a callback into ShowMenuOpen, which turns the opening and
 * closing of the menu into button flags. DrawButtonContent reads those flags back as one skin
 * state, so that icon and arrow change together.
 */
#include "controls/buttons/IconButtonDropDown.h"

#include "graphics/skin/DrawTools.h"

namespace Orvalo {
namespace {

constexpr int32_t kArrowStripWidth = 12;

} // namespace

CIconButtonDropDown::CIconButtonDropDown(CView& supervisor, const UlaLayoutRecord& record)
    : CIconButton(supervisor, record), mPositions(ReadPopupPositions(record))
{
}

void CIconButtonDropDown::SetMenu(CMenu* menu)
{
    if (menu == mMenu)
        return;
    mMenu = menu;
    DrawExposedNow(false);
}

void CIconButtonDropDown::OnPrimaryDown(const MouseEvent& event)
{
    OpenMenuForPress(*this, event, mMenu, ComputePopupPoint(GetImage()), this,
                     [this](bool open) { ShowMenuOpen(open); });
}

// By the time the menu closes, the mouse is somewhere else.
void CIconButtonDropDown::ShowMenuOpen(bool open)
{
    // Opening sets kPressed alone; closing clears kPressed and kRollover together.
    SetFlags(open ? ButtonFlag::kPressed : ButtonFlag::kPressed | ButtonFlag::kRollover, open);
}

void CIconButtonDropDown::DrawButtonContent(const CDrawRequest& request, const CRect& content)
{
    const SkinState state = GetButtonVisualState(IsEnabled(), IsActive(), IsPressed(), IsRollover() || IsOn());
    // With content from 0 to 40 across, the icon gets 0 to 28 and the arrow is centred in 28 to
    // 40.
    const CRect iconArea = content.Inset({.right = kArrowStripWidth});
    const CRect arrowStrip{iconArea.right, content.top, content.right, content.bottom};

    DrawIconIn(request.port, iconArea, state);
    request.port.DrawImageAligned(GetDrawTools().GetPopupDnArrowMdImageSet().GetImageAt(state), arrowStrip.Center(),
                                  kCentered);
}

} // namespace Orvalo
