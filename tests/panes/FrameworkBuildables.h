// Every class of the framework that a layout text may name, with what it needs to show something. The plug-in's
// tests add its own to these.
#pragma once

namespace Testing {

// Tells a test how to build the class and what to expect. A kWindow entry is the outermost item of
// a layout and a kPane entry goes inside a window. A kNothing entry goes inside one too but yields
// no view: the layout still opens without an error, and a search for the id finds nothing.
enum class Makes { kPane, kWindow, kNothing };

struct Buildable {
    // Serves both as the word in the layout text and, without a namespace, as the name that the
    // built object's class must have, so it has to match the class exactly.
    const char* name;
    Makes makes;
    // Pasted into the parentheses behind the attributes that the test writes itself, with the
    // comma added there. It must not begin or end with a comma, and it must not be null, because
    // its first character is read to see whether it is empty.
    const char* attributes = "";
};

// The names must be exactly those in the view builder registry: a builder without an entry fails
// the comparison, and so does an entry without a builder. Order is free, since both sides are
// gathered into sets. CProgressBar, without attributes, becomes CProgressBar(view_id: 'subject'),
// while CScrollBar becomes CScrollBar(view_id: 'subject', width: 120).
inline constexpr Buildable kFrameworkBuildables[] = {
    {"CView", Makes::kNothing},
    {"CContext", Makes::kNothing},
    {"CWindow", Makes::kWindow},
    {"CDialog", Makes::kWindow},
    {"CAlert", Makes::kWindow},
    {"CPopup", Makes::kWindow},
    {"CToolbar", Makes::kWindow},
    {"CFloater", Makes::kWindow},
    {"CDocumentWindow", Makes::kWindow},
    {"CMDIFrame", Makes::kWindow},
    {"CPane", Makes::kPane},
    {"CSizeBox", Makes::kPane},
    {"CFramePane", Makes::kPane, "width: 60, height: 40, frame_style: kFrameEtched"},
    {"CGroupPane", Makes::kPane, "width: 60, height: 40"},
    {"CFrameInsert", Makes::kPane},
    {"CGridPane", Makes::kPane},
    {"CStaticText", Makes::kPane, "text: 'Label'"},
    {"CStaticImage", Makes::kPane},
    {"CProgressBar", Makes::kPane},
    {"CSystemProgress", Makes::kPane},
    {"CSystemControl", Makes::kPane},
    {"CSystemButton", Makes::kNothing},
    {"CPushButton", Makes::kPane, "button_label: 'Push'"},
    {"CRadioButton", Makes::kPane, "button_label: 'Radio'"},
    {"CCheckButton", Makes::kPane, "button_label: 'Check'"},
    {"CScrollBar", Makes::kPane, "width: 120"},
    {"CEditString", Makes::kPane, "width: 80"},
    {"CEditNumber", Makes::kPane, "width: 60"},
    {"CEditSlider", Makes::kPane, "width: 150"},
    {"CEditPopupSlider", Makes::kPane, "width: 80"},
    {"CCustomSlider", Makes::kNothing},
    {"CCorvaneSlider", Makes::kPane, "width: 100"},
    {"CAngleSlider", Makes::kPane},
    {"CPopupSlider", Makes::kPane},
    {"CRadioPopup", Makes::kPane, "width: 100"},
    {"CComboBox", Makes::kPane, "width: 100, combo_options: kCombo_Editable"},
    {"CMenuPopup", Makes::kPane, "width: 80"},
    {"CFlyoutPopup", Makes::kPane},
    {"CWellPopup", Makes::kPane, "width: 80, height: 22"},
    {"CMenuBarPane", Makes::kPane},
    {"CZoomPanel", Makes::kPane},
    {"CZoomProgressCombo", Makes::kPane},
    {"CCustomButton", Makes::kPane, "width: 40, height: 20"},
    {"CButton", Makes::kPane, "width: 60"},
    {"CIconButton", Makes::kPane, "width: 24, height: 24"},
    {"CIconButtonDropDown", Makes::kPane, "width: 32, height: 24"},
    {"CToolButton", Makes::kPane, "width: 24, height: 24"},
    {"CToolGrid", Makes::kPane},
    {"CCasePane", Makes::kPane},
    {"CSwitchPane", Makes::kPane},
    {"CSwitchPopup", Makes::kPane, "width: 100"},
    {"CTabbedPane", Makes::kPane, "width: 120, height: 60"},
    {"CTabbedFrame", Makes::kPane, "width: 120, height: 60"},
    {"CTabPane", Makes::kPane},
    {"CTabEnclosurePane", Makes::kPane},
    {"CCellSheet", Makes::kPane, "width: 80, height: 60"},
    {"CListBox", Makes::kPane, "width: 80, height: 60"},
    {"CListSheet", Makes::kPane, "width: 80, height: 60"},
    {"CScrollPane", Makes::kPane, "width: 80, height: 60"},
    {"CSheet", Makes::kPane, "width: 80, height: 60"},
    {"CScroller", Makes::kPane, "width: 80, height: 60"},
    {"CCustomScrollbar", Makes::kPane, "width: 100"},
    {"CScalePane", Makes::kPane, "width: 80, height: 60"},
    {"CZoomPane", Makes::kPane, "width: 80, height: 60"},
    {"CSizeBar", Makes::kPane},
    {"CVerticalSizeBar", Makes::kPane},
    {"CHorizontalSizeBar", Makes::kPane},
    {"CSystemPane", Makes::kPane, "width: 60, height: 40"},
    {"CMDIPane", Makes::kPane, "width: 120, height: 80"},
};

} // namespace Testing
