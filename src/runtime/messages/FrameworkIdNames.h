// The names that the framework interns before any other. Their place in these lists settles their ids, which lets
// FrameworkIds.h offer them as compile-time constants, free of any order of static initialisation.
#pragma once

#include "runtime/messages/ObjID.h"

#include <span>

namespace Orvalo::FrameworkIdNames {

inline constexpr uint32_t kFirstMenuId = 16000;
inline constexpr uint32_t kFirstCommandId = 32768;
inline constexpr uint32_t kFirstViewId = 65536;
inline constexpr uint32_t kIdsPerRange = 100;

inline constexpr std::string_view kMenus[] = {
    "orvalo/menu/apple", "orvalo/menu/file",   "orvalo/menu/edit",
    "orvalo/menu/view",  "orvalo/menu/window", "orvalo/menu/help",
};

inline constexpr std::string_view kCommands[] = {
    "orvalo/item/appleItems",     "orvalo/command/about",        "orvalo/command/help",
    "orvalo/command/new",         "orvalo/command/open",         "orvalo/command/close",
    "orvalo/command/save",        "orvalo/command/saveAs",       "orvalo/command/saveCopyAs",
    "orvalo/command/revert",      "orvalo/command/print",        "orvalo/command/pageSetup",
    "orvalo/command/quit",        "orvalo/command/undo",         "orvalo/command/redo",
    "orvalo/command/undoRedo",    "orvalo/command/stepBackward", "orvalo/command/stepForward",
    "orvalo/command/cut",         "orvalo/command/copy",         "orvalo/command/paste",
    "orvalo/command/clear",       "orvalo/command/selectAll",    "orvalo/command/selectNone",
    "orvalo/command/preferences",
};

inline constexpr std::string_view kViews[] = {
    "Orvalo/ZoomProgressCombo/Zoom",
    "Orvalo/ZoomProgressCombo/Progress",
    "Orvalo/Window/CloseBox",
    "Orvalo/Window/SizeBox",
    "Orvalo/Message/WindowMove",
    "Orvalo/Message/WindowResize",
    "Orvalo/Message/PopupClosed",
    "Orvalo/Alert/Ok",
    "Orvalo/Alert/Cancel",
    "Orvalo/Alert/Other",
    "Orvalo/Alert/Other2",
    "Orvalo/Alert/Prompt",
    "Orvalo/Alert/DNSA",
    "Orvalo/ZoomPanel/IncButton",
    "Orvalo/ZoomPanel/DecButton",
    "Orvalo/Sheet/EditField",
    "Orvalo/Message/DisposePane",
    "Orvalo/Scroller/HorizontalBar",
    "Orvalo/Scroller/VerticalBar",
    "Orvalo/Scroller/SizeBox",
    "orvalo/tool/set/default",
    "Orvalo/Message/KeyDown",
    "Orvalo/Message/KeyUp",
    "Orvalo/Message/KeyChar",
    "Orvalo/Message/KeyDeadChar",
    "Orvalo/Message/SysKeyDown",
    "Orvalo/Message/SysKeyUp",
    "Orvalo/Message/SysKeyChar",
    "Orvalo/Message/SysKeyDeadChar",
    "Orvalo/Message/MouseDown",
    "Orvalo/Message/MouseUp",
    "Orvalo/Message/MouseMoved",
    "Orvalo/MouseButton/Primary",
    "Orvalo/MouseButton/Context",
    "Orvalo/MouseButton/Tertiary",
    "Orvalo/MouseButton/Backward",
    "Orvalo/MouseButton/Forward",
    "orvalo/message/sizeBoxBegin",
    "orvalo/message/sizeBoxEnd",
    "Orvalo/MDIFrame/MDIPane",
    "orvalo/default/ok",
    "orvalo/default/cancel",
    "orvalo/popupSlider/popup",
    "orvalo/editSlider/edit",
    "orvalo/editSlider/slider",
    "orvalo/editPopupSlider/edit",
    "orvalo/editPopupSlider/popup",
    "Orvalo/ComboBox/Edit",
    "Orvalo/ComboBox/Popdown",
    "Orvalo/ComboPopdown/Scroller",
    "Orvalo/ComboPopdown/Sheet",
    "orvalo/sliderPopup/slider",
};

inline constexpr std::string_view kViewRanges[] = {"orvalo/tab/pane", "orvalo/tab/dock", "orvalo/tab/stack"};

// A name that is not in the list does not compile.
consteval uint32_t IndexOf(std::span<const std::string_view> names, std::string_view name)
{
    uint32_t index = 0;
    while (names[index] != name)
        ++index;
    return index;
}

consteval CObjID Menu(std::string_view name)
{
    return CObjID(kFirstMenuId + IndexOf(kMenus, name));
}

consteval CObjID Command(std::string_view name)
{
    return CObjID(kFirstCommandId + IndexOf(kCommands, name));
}

consteval CObjID View(std::string_view name)
{
    return CObjID(kFirstViewId + IndexOf(kViews, name));
}

consteval CObjID ViewRange(std::string_view name)
{
    return CObjID(kFirstViewId + uint32_t{std::size(kViews)} + kIdsPerRange * IndexOf(kViewRanges, name));
}

} // namespace Orvalo::FrameworkIdNames
