// The ids of the framework's own menus, commands, messages and views. Each is what `CObjID` answers for its name.
#pragma once

#include "runtime/messages/FrameworkIdNames.h"

namespace Orvalo::Ids {

// Menus
inline constexpr CObjID kAppleMenu = FrameworkIdNames::Menu("orvalo/menu/apple");
inline constexpr CObjID kFileMenu = FrameworkIdNames::Menu("orvalo/menu/file");
inline constexpr CObjID kEditMenu = FrameworkIdNames::Menu("orvalo/menu/edit");
inline constexpr CObjID kViewMenu = FrameworkIdNames::Menu("orvalo/menu/view");
inline constexpr CObjID kWindowMenu = FrameworkIdNames::Menu("orvalo/menu/window");
inline constexpr CObjID kHelpMenu = FrameworkIdNames::Menu("orvalo/menu/help");

// Standard commands
inline constexpr CObjID kAppleItems = FrameworkIdNames::Command("orvalo/item/appleItems");
inline constexpr CObjID kAboutCommand = FrameworkIdNames::Command("orvalo/command/about");
inline constexpr CObjID kHelpCommand = FrameworkIdNames::Command("orvalo/command/help");
inline constexpr CObjID kNewCommand = FrameworkIdNames::Command("orvalo/command/new");
inline constexpr CObjID kOpenCommand = FrameworkIdNames::Command("orvalo/command/open");
inline constexpr CObjID kCloseCommand = FrameworkIdNames::Command("orvalo/command/close");
inline constexpr CObjID kSaveCommand = FrameworkIdNames::Command("orvalo/command/save");
inline constexpr CObjID kSaveAsCommand = FrameworkIdNames::Command("orvalo/command/saveAs");
inline constexpr CObjID kSaveCopyAsCommand = FrameworkIdNames::Command("orvalo/command/saveCopyAs");
inline constexpr CObjID kRevertCommand = FrameworkIdNames::Command("orvalo/command/revert");
inline constexpr CObjID kPrintCommand = FrameworkIdNames::Command("orvalo/command/print");
inline constexpr CObjID kPageSetupCommand = FrameworkIdNames::Command("orvalo/command/pageSetup");
inline constexpr CObjID kQuitCommand = FrameworkIdNames::Command("orvalo/command/quit");
inline constexpr CObjID kUndoCommand = FrameworkIdNames::Command("orvalo/command/undo");
inline constexpr CObjID kRedoCommand = FrameworkIdNames::Command("orvalo/command/redo");
inline constexpr CObjID kUndoRedoCommand = FrameworkIdNames::Command("orvalo/command/undoRedo");
inline constexpr CObjID kStepBackwardCommand = FrameworkIdNames::Command("orvalo/command/stepBackward");
inline constexpr CObjID kStepForwardCommand = FrameworkIdNames::Command("orvalo/command/stepForward");
inline constexpr CObjID kCutCommand = FrameworkIdNames::Command("orvalo/command/cut");
inline constexpr CObjID kCopyCommand = FrameworkIdNames::Command("orvalo/command/copy");
inline constexpr CObjID kPasteCommand = FrameworkIdNames::Command("orvalo/command/paste");
inline constexpr CObjID kClearCommand = FrameworkIdNames::Command("orvalo/command/clear");
inline constexpr CObjID kSelectAllCommand = FrameworkIdNames::Command("orvalo/command/selectAll");
inline constexpr CObjID kSelectNoneCommand = FrameworkIdNames::Command("orvalo/command/selectNone");
inline constexpr CObjID kPreferencesCommand = FrameworkIdNames::Command("orvalo/command/preferences");

// Message codes
inline constexpr CObjID kWindowMove = FrameworkIdNames::View("Orvalo/Message/WindowMove");
inline constexpr CObjID kWindowResize = FrameworkIdNames::View("Orvalo/Message/WindowResize");
inline constexpr CObjID kPopupClosed = FrameworkIdNames::View("Orvalo/Message/PopupClosed");
inline constexpr CObjID kDisposePane = FrameworkIdNames::View("Orvalo/Message/DisposePane");
inline constexpr CObjID kKeyDown = FrameworkIdNames::View("Orvalo/Message/KeyDown");
inline constexpr CObjID kKeyUp = FrameworkIdNames::View("Orvalo/Message/KeyUp");
inline constexpr CObjID kKeyChar = FrameworkIdNames::View("Orvalo/Message/KeyChar");
inline constexpr CObjID kKeyDeadChar = FrameworkIdNames::View("Orvalo/Message/KeyDeadChar");
inline constexpr CObjID kSysKeyDown = FrameworkIdNames::View("Orvalo/Message/SysKeyDown");
inline constexpr CObjID kSysKeyUp = FrameworkIdNames::View("Orvalo/Message/SysKeyUp");
inline constexpr CObjID kSysKeyChar = FrameworkIdNames::View("Orvalo/Message/SysKeyChar");
inline constexpr CObjID kSysKeyDeadChar = FrameworkIdNames::View("Orvalo/Message/SysKeyDeadChar");
inline constexpr CObjID kMouseDown = FrameworkIdNames::View("Orvalo/Message/MouseDown");
inline constexpr CObjID kMouseUp = FrameworkIdNames::View("Orvalo/Message/MouseUp");
inline constexpr CObjID kMouseMoved = FrameworkIdNames::View("Orvalo/Message/MouseMoved");
inline constexpr CObjID kSizeBoxBegin = FrameworkIdNames::View("orvalo/message/sizeBoxBegin");
inline constexpr CObjID kSizeBoxEnd = FrameworkIdNames::View("orvalo/message/sizeBoxEnd");

// Mouse buttons: left, right, middle and the two extra ones
inline constexpr CObjID kPrimaryButton = FrameworkIdNames::View("Orvalo/MouseButton/Primary");
inline constexpr CObjID kContextButton = FrameworkIdNames::View("Orvalo/MouseButton/Context");
inline constexpr CObjID kTertiaryButton = FrameworkIdNames::View("Orvalo/MouseButton/Tertiary");
inline constexpr CObjID kBackwardButton = FrameworkIdNames::View("Orvalo/MouseButton/Backward");
inline constexpr CObjID kForwardButton = FrameworkIdNames::View("Orvalo/MouseButton/Forward");

// Alerts and their answers
inline constexpr CObjID kAlertOk = FrameworkIdNames::View("Orvalo/Alert/Ok");
inline constexpr CObjID kAlertCancel = FrameworkIdNames::View("Orvalo/Alert/Cancel");
inline constexpr CObjID kAlertOther = FrameworkIdNames::View("Orvalo/Alert/Other");
inline constexpr CObjID kAlertOther2 = FrameworkIdNames::View("Orvalo/Alert/Other2");
inline constexpr CObjID kAlertPrompt = FrameworkIdNames::View("Orvalo/Alert/Prompt");
inline constexpr CObjID kAlertDoNotShowAgain = FrameworkIdNames::View("Orvalo/Alert/DNSA");

// Parts of windows and composite controls
inline constexpr CObjID kZoomProgressComboZoom = FrameworkIdNames::View("Orvalo/ZoomProgressCombo/Zoom");
inline constexpr CObjID kZoomProgressComboProgress = FrameworkIdNames::View("Orvalo/ZoomProgressCombo/Progress");
inline constexpr CObjID kWindowCloseBox = FrameworkIdNames::View("Orvalo/Window/CloseBox");
inline constexpr CObjID kWindowSizeBox = FrameworkIdNames::View("Orvalo/Window/SizeBox");
inline constexpr CObjID kZoomPanelIncButton = FrameworkIdNames::View("Orvalo/ZoomPanel/IncButton");
inline constexpr CObjID kZoomPanelDecButton = FrameworkIdNames::View("Orvalo/ZoomPanel/DecButton");
inline constexpr CObjID kSheetEditField = FrameworkIdNames::View("Orvalo/Sheet/EditField");
inline constexpr CObjID kScrollerHorizontalBar = FrameworkIdNames::View("Orvalo/Scroller/HorizontalBar");
inline constexpr CObjID kScrollerVerticalBar = FrameworkIdNames::View("Orvalo/Scroller/VerticalBar");
inline constexpr CObjID kScrollerSizeBox = FrameworkIdNames::View("Orvalo/Scroller/SizeBox");
inline constexpr CObjID kDefaultToolSet = FrameworkIdNames::View("orvalo/tool/set/default");
inline constexpr CObjID kMDIPane = FrameworkIdNames::View("Orvalo/MDIFrame/MDIPane");
inline constexpr CObjID kDefaultOk = FrameworkIdNames::View("orvalo/default/ok");
inline constexpr CObjID kDefaultCancel = FrameworkIdNames::View("orvalo/default/cancel");
inline constexpr CObjID kPopupSliderPopup = FrameworkIdNames::View("orvalo/popupSlider/popup");
inline constexpr CObjID kEditSliderEdit = FrameworkIdNames::View("orvalo/editSlider/edit");
inline constexpr CObjID kEditSliderSlider = FrameworkIdNames::View("orvalo/editSlider/slider");
inline constexpr CObjID kEditPopupSliderEdit = FrameworkIdNames::View("orvalo/editPopupSlider/edit");
inline constexpr CObjID kEditPopupSliderPopup = FrameworkIdNames::View("orvalo/editPopupSlider/popup");
inline constexpr CObjID kComboBoxEdit = FrameworkIdNames::View("Orvalo/ComboBox/Edit");
inline constexpr CObjID kComboBoxPopdown = FrameworkIdNames::View("Orvalo/ComboBox/Popdown");
inline constexpr CObjID kComboPopdownScroller = FrameworkIdNames::View("Orvalo/ComboPopdown/Scroller");
inline constexpr CObjID kComboPopdownSheet = FrameworkIdNames::View("Orvalo/ComboPopdown/Sheet");
inline constexpr CObjID kSliderPopupSlider = FrameworkIdNames::View("orvalo/sliderPopup/slider");

// Ranges for tabs
inline constexpr CObjID kFirstTabPane = FrameworkIdNames::ViewRange("orvalo/tab/pane");
inline constexpr CObjID kLastTabPane = kFirstTabPane + (FrameworkIdNames::kIdsPerRange - 1);
inline constexpr CObjID kFirstTabDock = FrameworkIdNames::ViewRange("orvalo/tab/dock");
inline constexpr CObjID kFirstTabStack = FrameworkIdNames::ViewRange("orvalo/tab/stack");

} // namespace Orvalo::Ids
