// The attributes that the framework's views read, each with the names a layout text may give it by. Call one like a
// function, with the record and the value to use when it is absent:
//
//     const FrameKind style = ReadFrameStyleAttribute(record, kFrameEmpty);
//     const ViewOptions options = ReadViewOptionsAttribute(record, fallback, forcedOn, forcedOff);
#pragma once

#include "layout/AttributeKinds.h"
#include "layout/options/ControlOptions.h"
#include "layout/options/PaneOptions.h"
#include "layout/options/SliderOptions.h"
#include "layout/options/ViewOptions.h"
#include "layout/options/WindowOptions.h"

namespace Orvalo {

inline constexpr IntAttribute ReadViewBoundsWidthAttribute{"view_bounds_width"};
inline constexpr IntAttribute ReadViewBoundsHeightAttribute{"view_bounds_height"};
inline constexpr IntAttribute ReadWindowStyleAttribute{"window_style"};
inline constexpr IntAttribute ReadFrameStyleAttribute{"frame_style"};
inline constexpr IntAttribute ReadFrameSizeLeftAttribute{"frame_size_left", "frame_size_x", "frame_size"};
inline constexpr IntAttribute ReadFrameSizeTopAttribute{"frame_size_top", "frame_size_y", "frame_size"};
inline constexpr IntAttribute ReadFrameSizeRightAttribute{"frame_size_right", "frame_size_x", "frame_size"};
inline constexpr IntAttribute ReadFrameSizeBottomAttribute{"frame_size_bottom", "frame_size_y", "frame_size"};
inline constexpr IntAttribute ReadInteriorWidthAttribute{"interior_width"};
inline constexpr IntAttribute ReadInteriorHeightAttribute{"interior_height"};
inline constexpr IntAttribute ReadPadWidthAttribute{"pad_width"};
inline constexpr IntAttribute ReadPadHeightAttribute{"pad_height"};
inline constexpr IntAttribute ReadTextAlignXAttribute{"text_align_x", "text_align"};
inline constexpr IntAttribute ReadTextAlignYAttribute{"text_align_y"};
inline constexpr IntAttribute ReadTextTrimAttribute{"text_trim"};
inline constexpr IntAttribute ReadTextWidthAttribute{"text_width"};
inline constexpr IntAttribute ReadTextCharactersAttribute{"text_characters"};
inline constexpr IntAttribute ReadTextDigitsAttribute{"text_digits"};
inline constexpr IntAttribute ReadTextLinesAttribute{"text_lines"};
inline constexpr IntAttribute ReadMaxCharactersAttribute{"max_characters"};
inline constexpr IntAttribute ReadGrowAnchorAttribute{"grow_anchor"};
inline constexpr IntAttribute ReadMinGrowWidthAttribute{"min_grow_width"};
inline constexpr IntAttribute ReadMaxGrowWidthAttribute{"max_grow_width"};
inline constexpr IntAttribute ReadMinGrowLinesAttribute{"min_grow_lines"};
inline constexpr IntAttribute ReadMaxGrowLinesAttribute{"max_grow_lines"};
inline constexpr IntAttribute ReadControlSizeAttribute{"control_size"};
inline constexpr IntAttribute ReadControlOrientAttribute{"control_orient"};
inline constexpr IntAttribute ReadButtonKindAttribute{"button_kind"};
inline constexpr IntAttribute ReadButtonValueAttribute{"button_value"};
inline constexpr IntAttribute ReadButtonStyleAttribute{"button_style"};
inline constexpr IntAttribute ReadDecimalDigitsAttribute{"decimal_digits"};
inline constexpr IntAttribute ReadMaxItemsAttribute{"max_items"};
inline constexpr IntAttribute ReadSliderPositionsAttribute{"slider_positions"};
inline constexpr IntAttribute ReadSliderStyleAttribute{"slider_style"};
inline constexpr IntAttribute ReadSliderOrientationAttribute{"slider_orientation"};
inline constexpr IntAttribute ReadSliderTicksAttribute{"slider_ticks"};
inline constexpr IntAttribute ReadSliderFillAttribute{"slider_fill"};
inline constexpr IntAttribute ReadScrollbarStyleAttribute{"scrollbar_style"};
inline constexpr IntAttribute ReadTabStyleAttribute{"tab_style"};
inline constexpr IntAttribute ReadFitInViewCushionAttribute{"fit_in_view_cushion"};
inline constexpr IntAttribute ReadCellCountAttribute{"cell_count"};
inline constexpr IntAttribute ReadCellCountXAttribute{"cell_count_x", "cell_count"};
inline constexpr IntAttribute ReadCellCountYAttribute{"cell_count_y", "cell_count"};
inline constexpr IntAttribute ReadCellSizeXAttribute{"cell_size_x", "cell_size"};
inline constexpr IntAttribute ReadCellSizeYAttribute{"cell_size_y", "cell_size"};
inline constexpr IntAttribute ReadCellSpacingXAttribute{"cell_spacing_x", "cell_spacing"};
inline constexpr IntAttribute ReadCellSpacingYAttribute{"cell_spacing_y", "cell_spacing"};
inline constexpr IntAttribute ReadToolFrameAttribute{"tool_frame"};
inline constexpr IntAttribute ReadEnclosureIndexAttribute{"enclosure_index"};

inline constexpr BoolAttribute ReadWindowAutoOpenAttribute{"window_auto_open"};
inline constexpr BoolAttribute ReadDefaultButtonAttribute{"default_button", "ok_button"};
inline constexpr BoolAttribute ReadCancelButtonAttribute{"cancel_button"};
inline constexpr BoolAttribute ReadTriStateAttribute{"tri_state"};
inline constexpr BoolAttribute ReadFitInViewAttribute{"fit_in_view"};
inline constexpr BoolAttribute ReadProgressAutoHideAttribute{"progress_auto_hide"};
inline constexpr BoolAttribute ReadSizeLiveAttribute{"size_live"};
inline constexpr BoolAttribute ReadSizeFillerAttribute{"size_filler"};

inline constexpr NumberAttribute ReadNumberValueAttribute{"number_value"};
inline constexpr NumberAttribute ReadNumberMinimumAttribute{"number_minimum"};
inline constexpr NumberAttribute ReadNumberMaximumAttribute{"number_maximum"};
inline constexpr NumberAttribute ReadSliderValueAttribute{"slider_value", "number_value"};
inline constexpr NumberAttribute ReadSliderMinimumAttribute{"slider_minimum", "number_minimum"};
inline constexpr NumberAttribute ReadSliderMaximumAttribute{"slider_maximum", "number_maximum"};
inline constexpr NumberAttribute ReadMinorIncrementAttribute{"minor_increment", "increment"};
inline constexpr NumberAttribute ReadPopupPosXAttribute{"popup_pos_x"};
inline constexpr NumberAttribute ReadPopupPosYAttribute{"popup_pos_y"};
inline constexpr NumberAttribute ReadMenuPosXAttribute{"menu_pos_x"};
inline constexpr NumberAttribute ReadMenuPosYAttribute{"menu_pos_y"};
inline constexpr NumberAttribute ReadSliderTickLocAttribute{"slider_tick_loc"};
inline constexpr NumberAttribute ReadAngleOffsetAttribute{"angle_offset"};
inline constexpr NumberAttribute ReadAngleRangeAttribute{"angle_range"};
inline constexpr NumberAttribute ReadScrollPageAttribute{"scroll_page"};
inline constexpr NumberAttribute ReadScrollButtonIncrementAttribute{"scroll_button_increment"};
inline constexpr NumberAttribute ReadScrollPageIncrementAttribute{"scroll_page_increment"};
inline constexpr NumberAttribute ReadScaleXAttribute{"scale_x", "scale"};
inline constexpr NumberAttribute ReadScaleYAttribute{"scale_y", "scale"};
inline constexpr NumberAttribute ReadBaseResolutionXAttribute{"base_resolution_x", "base_resolution", "resolution_x",
                                                              "resolution"};
inline constexpr NumberAttribute ReadBaseResolutionYAttribute{"base_resolution_y", "base_resolution", "resolution_y",
                                                              "resolution"};
inline constexpr NumberAttribute ReadLocalResolutionXAttribute{"local_resolution_x", "local_resolution", "resolution_x",
                                                               "resolution"};
inline constexpr NumberAttribute ReadLocalResolutionYAttribute{"local_resolution_y", "local_resolution", "resolution_y",
                                                               "resolution"};
inline constexpr NumberAttribute ReadZoomAttribute{"zoom"};
inline constexpr NumberAttribute ReadZoomMinAttribute{"zoom_min"};
inline constexpr NumberAttribute ReadZoomMaxAttribute{"zoom_max"};

inline double ReadMajorIncrementAttribute(const UlaLayoutRecord& record)
{
    constexpr double kMinorStepsInMajor = 10;
    return ReadNumberAttribute(record, "major_increment", kMinorStepsInMajor * ReadMinorIncrementAttribute(record, 1));
}

inline constexpr StringAttribute ReadTextAttribute{"text"};
inline constexpr StringAttribute ReadTitleAttribute{"title"};
inline constexpr StringAttribute ReadButtonLabelAttribute{"button_label"};

inline CStateImageSet ReadIconAttribute(const UlaLayoutRecord& record)
{
    return ReadImageAttribute(record, "icon");
}

inline constexpr IdAttribute ReadViewIdAttribute{"view_id"};
inline constexpr IdAttribute ReadToolSetAttribute{"tool_set"};

inline constexpr FontAttribute ReadTextFontAttribute{"text_font", kFont_UI};
inline constexpr FontAttribute ReadLabelFontAttribute{"label_font", kFont_UI};
inline constexpr FontAttribute ReadBoldLabelFontAttribute{"bold_label_font", kFont_UIBold};
inline constexpr FontAttribute ReadControlFontAttribute{"control_font", kFont_UI};
inline constexpr FontAttribute ReadPushButtonFontAttribute{"push_button_font", kFont_UI};
inline constexpr FontAttribute ReadMenuFontAttribute{{"menu_font", "control_font"}, kFont_UI};
inline constexpr FontAttribute ReadMenuBarFontAttribute{{"menu_bar_font", "control_font"}, kFont_UI};

inline constexpr ColorAttribute ReadColor1Attribute{
    {"color1_r", "color1_c", "color1_h"},
    {"color1_g", "color1_m", "color1_s"},
    {"color1_b", "color1_y", "color1_v"},
};
inline constexpr ColorAttribute ReadColor2Attribute{
    {"color2_r", "color2_c", "color2_h"},
    {"color2_g", "color2_m", "color2_s"},
    {"color2_b", "color2_y", "color2_v"},
};

inline constexpr PairAttribute ReadIconOffsetAttributes{{"icon_offset_x", "icon_offset"},
                                                        {"icon_offset_y", "icon_offset"}};
inline constexpr PairAttribute ReadCellCountAttributes{ReadCellCountXAttribute, ReadCellCountYAttribute};
inline constexpr PairAttribute ReadCellSizeAttributes{ReadCellSizeXAttribute, ReadCellSizeYAttribute};
inline constexpr PairAttribute ReadCellSpacingAttributes{ReadCellSpacingXAttribute, ReadCellSpacingYAttribute};

inline constexpr SidesAttribute ReadFrameSizeAttributes{ReadFrameSizeLeftAttribute, ReadFrameSizeTopAttribute,
                                                        ReadFrameSizeRightAttribute, ReadFrameSizeBottomAttribute};
inline constexpr SidesAttribute ReadWhiteSpaceAttributes{
    {"white_space_left", "white_space_x", "white_space"},
    {"white_space_top", "white_space_y", "white_space"},
    {"white_space_right", "white_space_x", "white_space"},
    {"white_space_bottom", "white_space_y", "white_space"},
};
inline constexpr SidesAttribute ReadScrollerGapAttributes{"scroller_gap_left", "scroller_gap_top", "scroller_gap_right",
                                                          "scroller_gap_bottom"};

inline constexpr OptionSwitch<ViewOption> kViewOptionSwitches[] = {
    {"view_invisible", kView_Invisible},
    {"view_disabled", kView_Disabled},
    {"view_target", kView_Target},
    {"view_bullseye", kView_Bullseye},
    {"view_tabstop", kView_TabStop},
    {"view_target_ring", kView_TargetRing},
    {"view_context_click", kView_ContextClick},
    {"view_invalid_on_activate", kView_InvalidOnActivate},
    {"view_draw_buffer", kView_DrawBuffer},
    {"view_draw_parts", kView_DrawParts},
    {"view_chunky_scroll", kView_ChunkyScroll},
    {"view_entire_scroll", kView_EntireScroll},
    {"view_big_coordinates", kView_BigCoordinates},
    {"view_ignore_mouse_events", kView_IgnoreMouseEvents},
    {"view_multi_on_mouse_up", kView_MultiOnMouseUp},
    {"view_no_focus_on_click", kView_NoFocusOnClick},
    {"view_no_tab_navigate", kView_NoTabNavigate},
    {"view_supress_surrenders", kView_SupressSurrenders},
};
inline constexpr OptionsAttribute<ViewOption> ReadViewOptionsAttribute{"view_options", kViewOptionSwitches};

inline constexpr OptionsAttribute<ViewBinding> ReadViewBindingAttribute{"view_binding"};

inline constexpr OptionSwitch<WindowFeature> kWindowFeatureSwitches[] = {
    {"window_can_close", kWin_CanClose},         {"window_can_move", kWin_CanMove},
    {"window_can_size", kWin_CanSize},           {"window_has_size_box", kWin_HasSizeBox},
    {"window_live_resize", kWin_LiveResize},     {"window_can_zoom", kWin_CanZoom},
    {"window_can_collapse", kWin_CanCollapse},   {"window_can_maximize", kWin_CanMaximize},
    {"window_can_minimize", kWin_CanMinimize},   {"window_can_target", kWin_CanTarget},
    {"window_can_bullseye", kWin_CanBullseye},   {"window_can_tabstop", kWin_CanTabStop},
    {"window_open_hidden", kWin_OpenHidden},     {"window_auto_delete", kWin_AutoDelete},
    {"window_disable_owner", kWin_DisableOwner}, {"window_drop_files", kWin_DropFiles},
};
inline constexpr OptionsAttribute<WindowFeature> ReadWindowFeaturesAttribute{"window_features", kWindowFeatureSwitches};

inline constexpr OptionSwitch<EditOption> kEditOptionSwitches[] = {
    {"text_multi_line", kEdit_MultiLine},
    {"text_auto_grow", kEdit_AutoGrow},
    {.name = "text_framed", .option = kEdit_NoFrame, .inverted = true},
    {"text_read_only", kEdit_ReadOnly},
    {"text_password", kEdit_Password},
    {"text_can_scroll", kEdit_CanScroll},
    {"text_return_is_enter", kEdit_ReturnIsEnter},
    {"text_ignore_fkeys", kEdit_IgnoreFKeys},
    {"text_no_range_alert", kEdit_NoRangeAlert},
};
inline constexpr OptionsAttribute<EditOption> ReadTextOptionsAttribute{"text_options", kEditOptionSwitches};

inline constexpr OptionSwitch<StaticOption> kStaticOptionSwitches[] = {
    {"static_wrap", kStatic_Wrap},
    {"static_group_title", kStatic_GroupTitle},
};
inline constexpr OptionsAttribute<StaticOption> ReadStaticOptionsAttribute{"static_options", kStaticOptionSwitches};

inline constexpr OptionSwitch<ScrollerAttribute> kScrollerAttributeSwitches[] = {
    {"scroller_horizontal_bar", kScroller_XBar},
    {"scroller_vertical_bar", kScroller_YBar},
    {"scroller_size_box", kScroller_SizeBox},
    {"scroller_well_frame", kScroller_WellFrame},
    {"scroller_autohide_scrollbars", kScroller_AutoHideScrollBars},
};
inline constexpr OptionsAttribute<ScrollerAttribute> ReadScrollerAttributesAttribute{"scroller_attributes",
                                                                                     kScrollerAttributeSwitches};

inline constexpr OptionSwitch<NumberFormatOption> kNumberFormatOptionSwitches[] = {
    {"decimal_number", kNumber_Decimal}, {"decimal_fixed", kNumber_FixedDecimal}, {"integer_pad", kNumber_PadInteger},
    {"show_plus", kNumber_ShowPlus},     {"wrap_around", kNumber_WrapAround},
};
inline constexpr OptionsAttribute<NumberFormatOption> ReadNumberFormatAttribute{"number_format",
                                                                                kNumberFormatOptionSwitches};

inline constexpr OptionSwitch<RadioOption> kRadioOptionSwitches[] = {
    {"radio_custom_items", kRadio_CustomItems},
    {"radio_report_all", kRadio_ReportAll},
};
inline constexpr OptionsAttribute<RadioOption> ReadRadioOptionsAttribute{"radio_options", kRadioOptionSwitches};

inline constexpr OptionSwitch<ComboOption> kComboOptionSwitches[] = {
    {"combo_editable", kCombo_Editable},
    {"combo_custom_items", kCombo_CustomItems},
};
inline constexpr OptionsAttribute<ComboOption> ReadComboOptionsAttribute{"combo_options", kComboOptionSwitches};

inline constexpr OptionSwitch<ListBoxOption> kListBoxOptionSwitches[] = {
    {"list_multi_select", kListBox_MultiSelect},         {"list_contiguous_select", kListBox_ContiguousSelect},
    {"list_track_select", kListBox_TrackSelect},         {"list_track_range", kListBox_TrackRange},
    {"list_deselect_outside", kListBox_DeselectOutside},
};
inline constexpr OptionsAttribute<ListBoxOption> ReadListOptionsAttribute{"list_options", kListBoxOptionSwitches};

inline constexpr OptionSwitch<AngleSliderOption> kAngleSliderOptionSwitches[] = {
    {"angle_slider_clockwise", kAngleSlider_CW},
    {"angle_slider_bidirectional", kAngleSlider_BiDirectional},
    {"angle_slider_pin_value", kAngleSlider_PinValue},
};
inline constexpr OptionsAttribute<AngleSliderOption> ReadAngleSliderOptionsAttribute{"angle_slider_options",
                                                                                     kAngleSliderOptionSwitches};

inline constexpr OptionSwitch<CellSheetOption> kCellSheetOptionSwitches[] = {
    {"cell_flow_right", kCellSheet_FlowRight},
    {"cell_one_dimension", kCellSheet_OneDimension},
    {"cell_size_variable", kCellSheet_SizeVariable},
    {"cell_variable_resizes", kCellSheet_VariableResizes},
    {"cell_fill_empty", kCellSheet_FillEmpty},
    {"cell_multi_select", kCellSheet_MultiSelect},
    {"cell_contiguous_select", kCellSheet_ContiguousSelect},
    {"cell_track_select", kCellSheet_TrackSelect},
    {"cell_track_range", kCellSheet_TrackRange},
    {"cell_deselect_outside", kCellSheet_DeselectOutside},
};
inline constexpr OptionsAttribute<CellSheetOption> ReadCellOptionsAttribute{"cell_options", kCellSheetOptionSwitches};

} // namespace Orvalo
