/*
 * Builds the menu bar: the bar's constructor adds the menus, and each menu's constructor fills in
 * its own items. Items are described as rows of text, command id and key, which AddEntries turns
 * into menu items in the order given. Nothing here carries out a command; an item only ties a key
 * to an id, which whoever handles commands must recognize.
 */
#include "dialog/menubar/MenuBar.h"

#include "dialog/ZoomCommand.h"
#include "runtime/messages/FrameworkIds.h"

using namespace Orvalo;

namespace Project {
namespace {

// The framework's command modifier, under the name that the tables below use.
constexpr KeyModifiers kCtrl = KeyModifiers::kCommand;
constexpr KeyModifiers kCtrlShift = KeyModifiers::kCommand | KeyModifiers::kShift;

// A command with the key that invokes it; an empty text stands for a separator.
struct Entry {
    // Must not be null, since its first character is read to tell a separator from a command.
    const char* text;
    CObjID command;
    KeyCommand key;
};

// For a separator the command and key are ignored, which is why kSeparator can leave them empty.
void AddEntries(CMenu& menu, std::initializer_list<Entry> entries)
{
    for (const Entry& entry : entries) {
        if (*entry.text == '\0')
            menu.AddItem<CSeparatorItem>();
        else
            menu.AddItem<CCommandItem>(entry.text, entry.key, entry.command);
    }
}

constexpr Entry kSeparator = {"", {}, {}};

} // namespace

PMenuBar::PMenuBar()
{
    // The order of these calls is the order of the menus in the bar.
    AddMenu<CPiFileMenu>();
    AddMenu<CPiEditMenu>();
    AddMenu<CPiImageMenu>();
    AddMenu<CPiLayerMenu>();
    AddMenu<CPiSelectMenu>();
    AddMenu<CPiFilterMenu>();
    AddMenu<CPiAnalysisMenu>();
    AddMenu<CPiViewMenu>();
    AddMenu<CPiWindowMenu>();
    AddMenu<CPiHelpMenu>();
}

CPiFileMenu::CPiFileMenu() : CMenu("$$$/Aplanis/Menu/File/Title=File", Ids::kFileMenu) {}

// Undo and Redo share the Z key, and only Shift tells them apart. Clear is the one entry here
// without a modifier: its key is Backspace alone.
CPiEditMenu::CPiEditMenu() : CMenu("$$$/Aplanis/Menu/Edit/Title=Edit", Ids::kEditMenu)
{
    AddEntries(*this, {
                          {"$$$/Aplanis/Menu/Edit/Undo=Undo", Ids::kUndoCommand, {kKey_Z, kCtrl}},
                          {"$$$/Aplanis/Menu/Edit/Redo=Redo", Ids::kRedoCommand, {kKey_Z, kCtrlShift}},
                          kSeparator,
                          {"$$$/Aplanis/Menu/Edit/Cut=Cut", Ids::kCutCommand, {kKey_X, kCtrl}},
                          {"$$$/Aplanis/Menu/Edit/Copy=Copy", Ids::kCopyCommand, {kKey_C, kCtrl}},
                          {"$$$/Aplanis/Menu/Edit/Paste=Paste", Ids::kPasteCommand, {kKey_V, kCtrl}},
                          {"$$$/Aplanis/Menu/Edit/Clear=Clear", Ids::kClearCommand, {kKey_Backspace}},
                          kSeparator,
                          {"$$$/Aplanis/Menu/Edit/SelectAll=Select All", Ids::kSelectAllCommand, {kKey_A, kCtrl}},
                      });
}

// This menu and the next four have ids built from their own names, where the others use the
// framework's constants. Each name has to differ from the rest, or two menus would share an id.
CPiImageMenu::CPiImageMenu()
    : CMenu("$$$/Aplanis/Menu/Image/Title=Image", CObjID::ConstructMenuId("Aplanis/Menu/Image"))
{
}

CPiLayerMenu::CPiLayerMenu()
    : CMenu("$$$/Aplanis/Menu/Layer/Title=Layer", CObjID::ConstructMenuId("Aplanis/Menu/Layer"))
{
}

CPiSelectMenu::CPiSelectMenu()
    : CMenu("$$$/Aplanis/Menu/Select/Title=Select", CObjID::ConstructMenuId("Aplanis/Menu/Select"))
{
}

CPiFilterMenu::CPiFilterMenu()
    : CMenu("$$$/Aplanis/Menu/Filter/Title=Filter", CObjID::ConstructMenuId("Aplanis/Menu/Filter"))
{
}

CPiAnalysisMenu::CPiAnalysisMenu()
    : CMenu("$$$/Aplanis/Menu/Analysis/Title=Analysis", CObjID::ConstructMenuId("Aplanis/Menu/Analysis"))
{
}

// The ids come from GetCommandId, so FindZoomCommand can turn them back into the same ZoomCommand.
// Both fit commands use the 0 key and differ by Shift.
CPiViewMenu::CPiViewMenu() : CMenu("$$$/Aplanis/Menu/View/Title=View", Ids::kViewMenu)
{
    using enum ZoomCommand;
    AddEntries(*this,
               {
                   {"$$$/Aplanis/Menu/View/ZoomIn=Zoom In", GetCommandId(kZoomIn), {kKey_Plus, kCtrl}},
                   {"$$$/Aplanis/Menu/View/ZoomOut=Zoom Out", GetCommandId(kZoomOut), {kKey_Minus, kCtrl}},
                   kSeparator,
                   {"$$$/Aplanis/Menu/View/FitOnScreen=Fit on Screen", GetCommandId(kFitOnScreen), {kKey_0, kCtrl}},
                   {"$$$/Aplanis/Menu/View/FitInView=Fit in View", GetCommandId(kFitInView), {kKey_0, kCtrlShift}},
                   {"$$$/Aplanis/Menu/View/ActualPixels=Actual Pixels", GetCommandId(kActualPixels), {kKey_1, kCtrl}},
               });
}

CPiWindowMenu::CPiWindowMenu() : CMenu("$$$/Aplanis/Menu/Window/Title=Window", Ids::kWindowMenu) {}

CPiHelpMenu::CPiHelpMenu() : CMenu("$$$/Aplanis/Menu/Help/Title=Help", Ids::kHelpMenu)
{
    // About has an empty key, so it has no shortcut of its own.
    AddEntries(*this, {{"$$$/Aplanis/Menu/Help/About=About Thing...", Ids::kAboutCommand, {}}});
}

} // namespace Project
