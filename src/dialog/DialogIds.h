// The ids of the dialog's views, menus and commands. The layout names its views by the same paths. The tools' ids come
// from `GetToolId`, and those of the View menu's commands from ZoomCommand.h.
#pragma once

#include "runtime/messages/ObjID.h"

namespace Project::DialogIds {

using Orvalo::CObjID;

// The window, and what lies around the preview
inline const CObjID kDialog = CObjID::ConstructViewId("Aplanis/Dialog");
// An `inline` constant is one object shared by all the files that include this header, so each of
// them compares against the same id.
inline const CObjID kStatusLabel = CObjID::ConstructViewId("Aplanis/Dialog/StatusBar/Label");
// The paths of the scroller and the pane begin with the whole path of kPreviewSwitch below, yet
// the three are separate views.
inline const CObjID kPreviewScroller = CObjID::ConstructViewId("Aplanis/Dialog/Preview/Scroller");
inline const CObjID kPreviewPane = CObjID::ConstructViewId("Aplanis/Dialog/Preview/Pane");
inline const CObjID kSettingPanel = CObjID::ConstructViewId("Aplanis/Control/SettingPanel");
inline const CObjID kZoomCombo = CObjID::ConstructViewId("Aplanis/Dialog/ZoomCombo");
// UpdateOKButton looks this up as a CPushButton and disables it while the settings are not active.
inline const CObjID kOKButton = CObjID::ConstructViewId("Aplanis/Dialog/OKButton");
// One id for two actions: with Alt held, DoCommand takes it as a full reset instead of a cancel.
inline const CObjID kCancelButton = CObjID::ConstructViewId("Aplanis/Dialog/CancelButton");
inline const CObjID kPreviewSwitch = CObjID::ConstructViewId("Aplanis/Dialog/Preview");
// UpdateExifLabels fills this label and the next two together, so a layout needs all three for any
// of them to show text.
inline const CObjID kCameraLabel = CObjID::ConstructViewId("Aplanis/Dialog/CameraEXIFInfo");
inline const CObjID kLensLabel = CObjID::ConstructViewId("Aplanis/Dialog/LensEXIFInfo");
inline const CObjID kShotLabel = CObjID::ConstructViewId("Aplanis/Dialog/SettingsEXIFInfo");
// SetShowGrid keeps this check box in step with the grid flag, and enables the two controls that
// follow only while the grid is shown.
inline const CObjID kShowGrid = CObjID::ConstructViewId("Aplanis/Dialog/ShowGrid");
inline const CObjID kGridColor = CObjID::ConstructViewId("Aplanis/Dialog/GridColor/Color");
inline const CObjID kGridSize = CObjID::ConstructViewId("Aplanis/Dialog/GridSizeSlider");

// The Auto Correction tab
inline const CObjID kAutoGeometric = CObjID::ConstructViewId("Aplanis/Dialog/AutoCorrectGeometricDistortion");
inline const CObjID kAutoChromatic = CObjID::ConstructViewId("Aplanis/Dialog/AutoCorrectChromaticAberration");
inline const CObjID kAutoVignette = CObjID::ConstructViewId("Aplanis/Dialog/AutoVignetteRemoval");
inline const CObjID kAutoScale = CObjID::ConstructViewId("Aplanis/Dialog/AutoScaleImage");
// The position of an item in this popup is the numeric value of the fill type, so its items cannot
// be reordered on their own.
inline const CObjID kEdgeFillPopup = CObjID::ConstructViewId("Aplanis/Dialog/EdgeFillTypePopup");
// The flyout's view in the layout. The menu with the commands has an id of its own, kSearchMenu;
// the profile and settings flyouts are paired with menus in the same way.
inline const CObjID kSearchFlyout = CObjID::ConstructViewId("Aplanis/Dialog/SearchFlyout");
inline const CObjID kCameraMakePopup = CObjID::ConstructViewId("Aplanis/Dialog/CameraMake");
inline const CObjID kCameraModelPopup = CObjID::ConstructViewId("Aplanis/Dialog/CameraModel");
inline const CObjID kLensPopup = CObjID::ConstructViewId("Aplanis/Dialog/LensModel");
inline const CObjID kProfileFlyout = CObjID::ConstructViewId("Aplanis/Dialog/ProfileFlyout");
inline const CObjID kProfileList = CObjID::ConstructViewId("Aplanis/Dialog/CalibrationProfileList");
inline const CObjID kSearchButton = CObjID::ConstructViewId("Aplanis/Dialog/SearchButton");
inline const CObjID kSearchResultLabel = CObjID::ConstructViewId("Aplanis/Dialog/ProfileSearchResultLabel");
inline const CObjID kSearchWarningIcon = CObjID::ConstructViewId("Aplanis/Dialog/TimeoutWarningIcon");

// The Custom tab
inline const CObjID kSettingsPopup = CObjID::ConstructMenuId("Aplanis/Dialog/SettingsPopup");
inline const CObjID kSettingsFlyout = CObjID::ConstructViewId("Aplanis/Dialog/SettingsFlyout");
inline const CObjID kDistortion = CObjID::ConstructViewId("Aplanis/Dialog/DistortionAmountSlider");
inline const CObjID kRedCyan = CObjID::ConstructViewId("Aplanis/Dialog/ChromaticAberrationRCSlider");
inline const CObjID kGreenMagenta = CObjID::ConstructViewId("Aplanis/Dialog/ChromaticAberrationGMSlider");
inline const CObjID kBlueYellow = CObjID::ConstructViewId("Aplanis/Dialog/ChromaticAberrationBYSlider");
inline const CObjID kVignetteAmount = CObjID::ConstructViewId("Aplanis/Dialog/VignetteAmountSlider");
inline const CObjID kVignetteMidpoint = CObjID::ConstructViewId("Aplanis/Dialog/VignetteMidpointSlider");
inline const CObjID kVerticalPerspective = CObjID::ConstructViewId("Aplanis/Dialog/VerticalPerspectiveSlider");
inline const CObjID kHorizontalPerspective = CObjID::ConstructViewId("Aplanis/Dialog/HorizontalPerspectiveSlider");
// The dial and the field below show one setting, the rotation angle, and ShowRotation writes to
// both. It expects a CAngleSlider here and a CEditNumber there.
inline const CObjID kRotationDial = CObjID::ConstructViewId("Aplanis/Dialog/RotationAngleSlider");
inline const CObjID kRotationField = CObjID::ConstructViewId("Aplanis/Dialog/RotationAngleEdit");
// Not to be mixed up with kGridSize, whose path differs from this one just by the word Grid.
inline const CObjID kScale = CObjID::ConstructViewId("Aplanis/Dialog/SizeSlider");

// Our layout has none of these. The dialog serves the first three in one that does.
inline const CObjID kProfileInterpolation = CObjID::ConstructViewId("Aplanis/Dialog/ApproximateFromLocalProfile");
inline const CObjID kFocusDistance = CObjID::ConstructViewId("Aplanis/Dialog/FocusDistanceSlider");
// A view id, while kSetLensDefault further down is a command id. DoCommand sends both to
// StoreLensDefault, but IsCommandEnabled answers for the command alone.
inline const CObjID kSetDefaultButton = CObjID::ConstructViewId("Aplanis/Dialog/SetDefault");
inline const CObjID kLensProfile = CObjID::ConstructViewId("Aplanis/Dialog/LensProfile");
inline const CObjID kGridPane = CObjID::ConstructViewId("Aplanis/Dialog/GridPane");

// The three flyout menus, each with its commands
inline const CObjID kSettingsMenu = CObjID::ConstructMenuId("Aplanis/Menu/Settings");
// From here on the ids are commands: DoCommand receives them when an item is chosen, and
// IsCommandEnabled says whether it can be. Loading is enabled at all times, the others under
// conditions.
inline const CObjID kLoadSettings = CObjID::ConstructCommandId("Aplanis/Command/LoadDialog");
inline const CObjID kSaveSettings = CObjID::ConstructCommandId("Aplanis/Command/SaveDialog");
// Acts on the saved setting now shown in the popup: its file is deleted and the dialog is fully
// reset.
inline const CObjID kDeleteSetting = CObjID::ConstructCommandId("Aplanis/Command/DeleteSetting");
inline const CObjID kSetLensDefault = CObjID::ConstructCommandId("Aplanis/Command/SetLensDefault");
// Enabled while mHasLensDefault is set. A successful deletion clears that flag.
inline const CObjID kDeleteLensDefault = CObjID::ConstructCommandId("Aplanis/Command/DeleteLensDefault");

inline const CObjID kProfileFlyoutMenu = CObjID::ConstructMenuId("Aplanis/Menu/Profile");
// The path says Finder where the menu text says Explorer. The path serves as a key and is not
// shown, so its wording need not follow the text.
inline const CObjID kShowInExplorer = CObjID::ConstructCommandId("Aplanis/Command/ShowInFinder");
// The way from an online profile to a local one, which CanStoreFromSelection requires of the
// selected entry before settings or a lens default can be stored.
inline const CObjID kInstallProfile = CObjID::ConstructCommandId("Aplanis/Command/InstallProfile");
inline const CObjID kShowToolWebsite = CObjID::ConstructCommandId("Aplanis/Command/ShowCBXWebsite");

inline const CObjID kSearchMenu = CObjID::ConstructMenuId("Aplanis/Menu/Search");
// This command and the next carry check marks, which PSearchFlyoutMenu copies from the two
// settings of the same meaning.
inline const CObjID kMatchSensorSize = CObjID::ConstructCommandId("Aplanis/Command/MatchSensorFactor");
inline const CObjID kPreferRawProfiles = CObjID::ConstructCommandId("Aplanis/Command/PreferRawProfiles");

} // namespace Project::DialogIds
