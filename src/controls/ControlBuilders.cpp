#include "controls/ControlBuilders.h"

#include "controls/buttons/IconButtonDropDown.h"
#include "controls/buttons/ToolButton.h"
#include "controls/buttons/ToolGrid.h"
#include "controls/choice/ComboBox.h"
#include "controls/choice/RadioPopup.h"
#include "controls/fields/EditPopupSlider.h"
#include "controls/fields/EditSlider.h"
#include "controls/frames/FrameInsert.h"
#include "controls/frames/GroupPane.h"
#include "controls/labels/StaticImage.h"
#include "controls/labels/StaticText.h"
#include "controls/menus/MenuBarPane.h"
#include "controls/menus/WellPopup.h"
#include "controls/native/MarkButtons.h"
#include "controls/native/PushButton.h"
#include "controls/native/ScrollBar.h"
#include "controls/progress/SystemProgress.h"
#include "controls/sliders/AngleSlider.h"
#include "controls/sliders/PopupSlider.h"
#include "controls/zoom/ZoomProgressCombo.h"
#include "views/building/Builders.h"
#include "views/building/ViewBuilders.h"

namespace Orvalo {

void RegisterControlBuilders()
{
    RegisterViewBuilders();

    RegisterBuilder<CFramePane>("CFramePane");
    RegisterBuilder<CGroupPane>("CGroupPane");
    RegisterBuilder<CFrameInsert>("CFrameInsert");
    RegisterBuilder<CGridPane>("CGridPane");

    RegisterBuilder<CStaticText>("CStaticText");
    RegisterBuilder<CStaticImage>("CStaticImage");
    RegisterBuilder<CProgressBar>("CProgressBar");
    RegisterBuilder<CSystemProgress>("CSystemProgress");

    RegisterBuilder<CSystemControl>("CSystemControl");
    RegisterBuilder<CSystemButton>("CSystemButton");
    RegisterBuilder<CPushButton>("CPushButton");
    RegisterBuilder<CRadioButton>("CRadioButton");
    RegisterBuilder<CCheckButton>("CCheckButton");
    RegisterBuilder<CScrollBar>("CScrollBar");

    RegisterBuilder<CEditString>("CEditString");
    RegisterBuilder<CEditNumber>("CEditNumber");
    RegisterBuilder<CEditSlider>("CEditSlider");
    RegisterBuilder<CEditPopupSlider>("CEditPopupSlider");

    RegisterBuilder<CCustomSlider>("CCustomSlider");
    RegisterBuilder<CCorvaneSlider>("CCorvaneSlider");
    RegisterBuilder<CAngleSlider>("CAngleSlider");
    RegisterBuilder<CPopupSlider>("CPopupSlider");
    RegisterBuilder<CRadioPopup>("CRadioPopup");
    RegisterBuilder<CComboBox>("CComboBox");
    RegisterBuilder<CMenuPopup>("CMenuPopup");
    RegisterBuilder<CFlyoutPopup>("CFlyoutPopup");
    RegisterBuilder<CWellPopup>("CWellPopup");
    RegisterBuilder<CMenuBarPane>("CMenuBarPane");
    RegisterBuilder<CZoomPanel>("CZoomPanel");
    RegisterBuilder<CZoomProgressCombo>("CZoomProgressCombo");

    RegisterBuilder<CCustomButton>("CCustomButton");
    RegisterBuilder<CButton>("CButton");
    RegisterBuilder<CIconButton>("CIconButton");
    RegisterBuilder<CIconButtonDropDown>("CIconButtonDropDown");
    RegisterBuilder<CToolButton>("CToolButton");
    RegisterBuilder<CToolGrid>("CToolGrid");
}

} // namespace Orvalo
