#include "layout/LayoutConstants.h"

#include "graphics/TextLayout.h"
#include "graphics/skin/FrameGraphic.h"
#include "graphics/skin/RoleFonts.h"
#include "layout/UlaGenerator.h"
#include "layout/options/ControlOptions.h"
#include "layout/options/PaneOptions.h"
#include "layout/options/SliderOptions.h"
#include "layout/options/ViewOptions.h"
#include "layout/options/WindowOptions.h"

namespace Orvalo {

namespace {

#define NAMED ORVALO_LAYOUT_CONSTANT

// One paragraph for each family.
// clang-format off
constexpr LayoutConstant kFrameworkConstants[] = {
    NAMED(kView_NoOptions), NAMED(kView_Invisible), NAMED(kView_Disabled), NAMED(kView_Target), NAMED(kView_Bullseye),
    NAMED(kView_TabStop), NAMED(kView_TargetRing), NAMED(kView_ContextClick), NAMED(kView_InvalidOnActivate),
    NAMED(kView_DrawBuffer), NAMED(kView_DrawParts), NAMED(kView_ChunkyScroll), NAMED(kView_EntireScroll),
    NAMED(kView_BigCoordinates), NAMED(kView_IgnoreMouseEvents), NAMED(kView_MultiOnMouseUp),
    NAMED(kView_NoFocusOnClick), NAMED(kView_NoTabNavigate), NAMED(kView_SupressSurrenders),

    NAMED(kBind_XSizeable), NAMED(kBind_YSizeable), NAMED(kBind_XCenter), NAMED(kBind_YCenter), NAMED(kBind_Left),
    NAMED(kBind_Top), NAMED(kBind_Right), NAMED(kBind_Bottom), NAMED(kBind_FixedLeft), NAMED(kBind_FixedMidX),
    NAMED(kBind_FixedRight), NAMED(kBind_FixedTop), NAMED(kBind_FixedMidY), NAMED(kBind_FixedBottom),
    NAMED(kBind_FixedCenterLeft), NAMED(kBind_FixedCenterTop), NAMED(kBind_FixedCenterRight),
    NAMED(kBind_FixedCenterBottom), NAMED(kBind_SizeLeft), NAMED(kBind_SizeMidX), NAMED(kBind_SizeRight),
    NAMED(kBind_SizeTop), NAMED(kBind_SizeMidY), NAMED(kBind_SizeBottom), NAMED(kBind_SizeCenterLeft),
    NAMED(kBind_SizeCenterTop), NAMED(kBind_SizeCenterRight), NAMED(kBind_SizeCenterBottom), NAMED(kBind_Fixed),
    NAMED(kBind_Sizeable), NAMED(kBind_FixedTopLeft), NAMED(kBind_FixedTopMiddle), NAMED(kBind_FixedTopRight),
    NAMED(kBind_FixedMiddleLeft), NAMED(kBind_FixedMiddle), NAMED(kBind_FixedMiddleRight), NAMED(kBind_FixedBottomLeft),
    NAMED(kBind_FixedBottomMiddle), NAMED(kBind_FixedBottomRight), NAMED(kBind_XScrollable), NAMED(kBind_YScrollable),
    NAMED(kBind_PinLeft), NAMED(kBind_PinTop), NAMED(kBind_PinRight), NAMED(kBind_PinBottom), NAMED(kBind_XNoPin),
    NAMED(kBind_YNoPin), NAMED(kBind_LimitLeft), NAMED(kBind_LimitTop), NAMED(kBind_LimitRight),
    NAMED(kBind_LimitBottom), NAMED(kBind_PortCoordinates), NAMED(kBind_Scrollable), NAMED(kBind_PinTopLeft),
    NAMED(kBind_PinTopRight), NAMED(kBind_PinBottomLeft), NAMED(kBind_PinBottomRight), NAMED(kBind_NoPin),
    NAMED(kBind_LimitTopLeft), NAMED(kBind_LimitTopMiddle), NAMED(kBind_LimitTopRight), NAMED(kBind_LimitMiddleLeft),
    NAMED(kBind_LimitMiddle), NAMED(kBind_LimitMiddleRight), NAMED(kBind_LimitBottomLeft),
    NAMED(kBind_LimitBottomMiddle), NAMED(kBind_LimitBottomRight), NAMED(kBind_ScrollTopLeft),
    NAMED(kBind_ScrollTopRight), NAMED(kBind_ScrollBottomLeft), NAMED(kBind_ScrollBottomRight),

    NAMED(kTip_PlaceDefault), NAMED(kTip_PlaceAbsoluteCenter), NAMED(kTip_PlaceAbove), NAMED(kTip_PlaceBelow),
    NAMED(kTip_PlaceLeft), NAMED(kTip_PlaceRight),

    NAMED(kWin_Document), NAMED(kWin_Alert), NAMED(kWin_Dialog), NAMED(kWin_Palette), NAMED(kWin_Toolbar),
    NAMED(kWin_Popup), NAMED(kWin_MDIFrame), NAMED(kWin_MDIDocument), NAMED(kWin_CanClose), NAMED(kWin_CanMove),
    NAMED(kWin_CanSize), NAMED(kWin_HasSizeBox), NAMED(kWin_LiveResize), NAMED(kWin_CanZoom), NAMED(kWin_CanCollapse),
    NAMED(kWin_CanMaximize), NAMED(kWin_CanMinimize), NAMED(kWin_CanTarget), NAMED(kWin_CanBullseye),
    NAMED(kWin_CanTabStop), NAMED(kWin_OpenHidden), NAMED(kWin_AutoDelete), NAMED(kWin_DisableOwner),
    NAMED(kWin_DropFiles), NAMED(kWin_NoFeatures), NAMED(kWin_AllFeatures), NAMED(kWin_AllTargeting),

    NAMED(kWinState_Default), NAMED(kWinState_Normal), NAMED(kWinState_Minimized), NAMED(kWinState_Maximized),

    NAMED(kMonitor_Main), NAMED(kMonitor_Big), NAMED(kMonitor_Small), NAMED(kMonitor_Deep), NAMED(kMonitor_Shallow),
    NAMED(kMonitor_Tall), NAMED(kMonitor_Short), NAMED(kMonitor_Wide), NAMED(kMonitor_Thin),

    NAMED(kInterior_ScrollerPane), NAMED(kInterior_ScrollerGapLeft), NAMED(kInterior_ScrollerGapTop),
    NAMED(kInterior_ScrollerGapRight), NAMED(kInterior_ScrollerGapBottom), NAMED(kInterior_FrameInterior),
    NAMED(kInterior_FrameInsertTop), NAMED(kInterior_FrameInsertLeft), NAMED(kInterior_FrameInsertBottom),
    NAMED(kInterior_FrameInsertRight),

    NAMED(kFrameEmpty), NAMED(kFramePrimaryGroup), NAMED(kFrameSecondaryGroup), NAMED(kFrameSolidDark),
    NAMED(kFrameSolidGray), NAMED(kFrameSolidLight), NAMED(kFrameActiveBorder), NAMED(kFrameDimBorder),
    NAMED(kFrameOut3D), NAMED(kFrameIn3D), NAMED(kFrameScrollerWell), NAMED(kFrameEtched), NAMED(kFrameTargetRing),
    NAMED(kFramePlacard),

    NAMED(kDividerLeft), NAMED(kDividerTop), NAMED(kDividerRight), NAMED(kDividerBottom), NAMED(kDividerLeftRight),
    NAMED(kDividerTopBottom),

    NAMED(kAlign_Default), NAMED(kAlign_Left), NAMED(kAlign_Top), NAMED(kAlign_Center), NAMED(kAlign_Right),
    NAMED(kAlign_Bottom), NAMED(kAlign_Full),

    NAMED(kTrim_None), NAMED(kTrim_Start), NAMED(kTrim_Middle), NAMED(kTrim_End),

    NAMED(kFont_System), NAMED(kFont_Application), NAMED(kFont_UI), NAMED(kFont_UIBold), NAMED(kFont_UIItalic),
    NAMED(kFont_UIBoldItalic), NAMED(kFont_UILarge), NAMED(kFont_UILargeBold), NAMED(kFont_UILargeItalic),
    NAMED(kFont_UILargeBoldItalic), NAMED(kFont_UIMedium), NAMED(kFont_UIMediumBold), NAMED(kFont_UIMediumItalic),
    NAMED(kFont_UIMediumBoldItalic), NAMED(kFont_UISmall), NAMED(kFont_UISmallBold), NAMED(kFont_UISmallItalic),
    NAMED(kFont_UISmallBoldItalic), NAMED(kFont_UIMicro), NAMED(kFont_UIMicroBold), NAMED(kFont_UIMicroItalic),
    NAMED(kFont_UIMicroBoldItalic),

    NAMED(kNumber_Default), NAMED(kNumber_Integer), NAMED(kNumber_Decimal), NAMED(kNumber_FixedDecimal),
    NAMED(kNumber_PadInteger), NAMED(kNumber_ShowPlus), NAMED(kNumber_WrapAround),

    NAMED(kScroller_XBar), NAMED(kScroller_YBar), NAMED(kScroller_SizeBox), NAMED(kScroller_WellFrame),
    NAMED(kScroller_AutoHideScrollBars), NAMED(kScroller_NoControls), NAMED(kScroller_AllControls),

    NAMED(kControlSize_Normal), NAMED(kControlSize_Small), NAMED(kControlSize_Large),

    NAMED(kControlOrient_Default), NAMED(kControlOrient_Horizontal), NAMED(kControlOrient_Vertical),
    NAMED(kControlOrient_Left), NAMED(kControlOrient_Right), NAMED(kControlOrient_Up), NAMED(kControlOrient_Down),

    NAMED(kPushButton), NAMED(kCheckButton), NAMED(kRadioButton),

    NAMED(kOff), NAMED(kOn), NAMED(kNeutral),

    NAMED(kButtonStyle_Default), NAMED(kButtonStyle_Bevel), NAMED(kButtonStyle_Push), NAMED(kButtonStyle_Check),
    NAMED(kButtonStyle_Radio), NAMED(kButtonStyle_Round), NAMED(kButtonStyle_SmallCheck),
    NAMED(kButtonStyle_SmallRadio), NAMED(kButtonStyle_SmallRound), NAMED(kButtonStyle_Disclosure),
    NAMED(kButtonStyle_Tool), NAMED(kButtonStyle_None),

    NAMED(kEdit_NoOptions), NAMED(kEdit_MultiLine), NAMED(kEdit_AutoGrow), NAMED(kEdit_NoFrame), NAMED(kEdit_ReadOnly),
    NAMED(kEdit_Password), NAMED(kEdit_CanScroll), NAMED(kEdit_ReturnIsEnter), NAMED(kEdit_IgnoreFKeys),
    NAMED(kEdit_NoRangeAlert),

    NAMED(kStatic_NoOptions), NAMED(kStatic_Wrap), NAMED(kStatic_GroupTitle),

    NAMED(kSlider_Standard), NAMED(kSlider_Block), NAMED(kSlider_Ambrey), NAMED(kSlider_AutoOrient),
    NAMED(kSlider_Horizontal), NAMED(kSlider_Vertical),

    NAMED(kTicks_None), NAMED(kTicks_OneLoc),

    NAMED(kSliderFill_None), NAMED(kSliderFill_Custom), NAMED(kSliderFill_SolidRGB), NAMED(kSliderFill_SolidCMY),
    NAMED(kSliderFill_SolidHSV), NAMED(kSliderFill_GradientRGB), NAMED(kSliderFill_GradientCMY),
    NAMED(kSliderFill_GradientHSV),

    NAMED(kAngleSlider_Default), NAMED(kAngleSlider_CCW), NAMED(kAngleSlider_CW), NAMED(kAngleSlider_BiDirectional),
    NAMED(kAngleSlider_PinValue),

    NAMED(kScrollbarStyle_Default), NAMED(kScrollbarStyle_Outline), NAMED(kScrollbarStyle_Trestle),
    NAMED(kScrollbarStyle_TrestleMini),

    NAMED(kTabStyle_Default), NAMED(kTabStyle_IconBar),

    NAMED(kCellSheet_NoOptions), NAMED(kCellSheet_FlowRight), NAMED(kCellSheet_OneDimension),
    NAMED(kCellSheet_SizeVariable), NAMED(kCellSheet_VariableResizes), NAMED(kCellSheet_FillEmpty),
    NAMED(kCellSheet_MultiSelect), NAMED(kCellSheet_ContiguousSelect), NAMED(kCellSheet_TrackSelect),
    NAMED(kCellSheet_TrackRange), NAMED(kCellSheet_DeselectOutside),

    NAMED(kRadio_NoOptions), NAMED(kRadio_CustomItems), NAMED(kRadio_ReportAll),

    NAMED(kCombo_NoOptions), NAMED(kCombo_Editable), NAMED(kCombo_CustomItems),

    NAMED(kListBox_NoOptions), NAMED(kListBox_MultiSelect), NAMED(kListBox_ContiguousSelect),
    NAMED(kListBox_TrackSelect), NAMED(kListBox_TrackRange), NAMED(kListBox_DeselectOutside),

    NAMED(kPos_TopLeft), NAMED(kPos_TopMiddle), NAMED(kPos_TopRight), NAMED(kPos_MiddleLeft), NAMED(kPos_Center),
    NAMED(kPos_MiddleRight), NAMED(kPos_BottomLeft), NAMED(kPos_BottomMiddle), NAMED(kPos_BottomRight),
};
// clang-format on

#undef NAMED

} // namespace

void DefineLayoutConstant(UlaLayoutRecord& record, std::string_view name, int32_t value)
{
    if (record.generator)
        record.generator->GetConstantTable().DefineInt(name, value);
}

void DefineLayoutConstants(UlaLayoutRecord& record, std::initializer_list<LayoutConstant> constants)
{
    for (const LayoutConstant& constant : constants)
        DefineLayoutConstant(record, constant.name, constant.value);
}

void RegisterFrameworkConstants(UlaLayoutRecord& record)
{
    for (const LayoutConstant& constant : kFrameworkConstants)
        DefineLayoutConstant(record, constant.name, constant.value);
}

void RegisterAllBuilderConstants(UlaLayoutRecord& record)
{
    ForEachViewBuilder(GetViewBuilderRegistry(), [&](std::string_view, const CViewBuilderBase& builder) {
        builder.RegisterConstants(record);
        return true;
    });
}

} // namespace Orvalo
