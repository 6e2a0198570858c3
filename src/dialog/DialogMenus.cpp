/*
 * Builds the dialog's pop-up menus and turns the commands of two of them back into values. The
 * zoom and profile menus each own a run of consecutive ids, in which an item's distance from the
 * first id is its index in a table or vector. Adding items and looking them up both rely on that
 * match, so ids and entries have to be kept in the same order. The other menus use fixed ids from
 * DialogIds, and their constructors just add the items. Carrying out a chosen command is left to
 * the dialog.
 */
#include "dialog/DialogMenus.h"

#include "dialog/DialogIds.h"
#include "views/tree/View.h"

using namespace Orvalo;

namespace Project {
namespace {

// Room for the zoom commands, of which the table below has 18, so two more fit before this has to
// grow.
constexpr uint32_t kReservedZoomIds = 20;

const CObjID kProfileMenuId = CObjID::ConstructMenuId("Project/Profile/Menu");
// The range is as long as the menu's limit, so AddEntry cannot hand out an id beyond it.
const CObjID kFirstProfileId = CObjID::ConstructCommandIdRange("Project/Profile/Menu/Base", PProfileMenu::kMostEntries);
const CObjID kZoomMenuId = CObjID::ConstructMenuId("Project/Zoom/Menu");
const CObjID kFirstZoomId = CObjID::ConstructCommandIdRange("Project/Zoom/Menu/Base", kReservedZoomIds);

// One command of the zoom menu. A separator goes in front of it when `startsGroup` is set.
struct ZoomEntry {
    const char* text;
    PZoomMenu::Level level;
    bool startsGroup = false;
};

// In the order of their ids.
constexpr ZoomEntry kZoomEntries[] = {
    {"$$$/Project/Zoom/Menu/6=6%", 1.0 / 16},
    {"$$$/Project/Zoom/Menu/12=12%", 1.0 / 8},
    {"$$$/Project/Zoom/Menu/25=25%", 1.0 / 4},
    {"$$$/Project/Zoom/Menu/33=33%", 1.0 / 3},
    {"$$$/Project/Zoom/Menu/50=50%", 1.0 / 2},
    {"$$$/Project/Zoom/Menu/66=66%", 2.0 / 3},
    {.text = "$$$/Project/Zoom/Menu/100=100%", .level = 1.0, .startsGroup = true},
    {.text = "$$$/Project/Zoom/Menu/200=200%", .level = 2.0, .startsGroup = true},
    {"$$$/Project/Zoom/Menu/300=300%", 3.0},
    {"$$$/Project/Zoom/Menu/400=400%", 4.0},
    {"$$$/Project/Zoom/Menu/600=600%", 6.0},
    {"$$$/Project/Zoom/Menu/800=800%", 8.0},
    {"$$$/Project/Zoom/Menu/1000=1000%", 10.0},
    {"$$$/Project/Zoom/Menu/1200=1200%", 12.0},
    {"$$$/Project/Zoom/Menu/1600=1600%", 16.0},
    {.text = "$$$/Project/Zoom/Menu/Actual=Actual Pixels", .level = 1.0, .startsGroup = true},
    {"$$$/Project/Zoom/Menu/FitView=Fit in View", ZoomCommand::kFitInView},
    {"$$$/Project/Zoom/Menu/FitScreen=Fit on Screen", ZoomCommand::kFitOnScreen},
};
// An entry beyond the reserved ids would get one that may belong to another command.
static_assert(std::size(kZoomEntries) <= kReservedZoomIds);

// Null for a command outside the range.
template <typename Entries>
auto FindEntry(const Entries& entries, CObjID first, CObjID command)
{
    // The subtraction is unsigned, so an id below the first wraps round to a huge offset, and the
    // one comparison below rejects ids on both sides. One id below the first gives 4294967295.
    const uint32_t offset = command.Value() - first.Value();
    return offset < std::size(entries) ? &entries[offset] : nullptr;
}

// Returns the new item, so that a menu can hold on to those it changes later, as PSearchFlyoutMenu
// does.
CCommandItem& AddCommand(CMenu& menu, const char* text, CObjID command)
{
    return menu.AddItem<CCommandItem>(text, command, kMenu_Enabled);
}

} // namespace

PDialogFlyoutMenu::PDialogFlyoutMenu() : CMenu(DialogIds::kSettingsMenu, kMenu_DefaultEnabled)
{
    AddCommand(*this, "$$$/Aplanis/Menu/FileFlyout/LoadDialog=Load Settings...", DialogIds::kLoadSettings);
    AddCommand(*this, "$$$/Aplanis/Menu/FileFlyout/SaveDialog=Save Settings...", DialogIds::kSaveSettings);
    AddCommand(*this, "$$$/Aplanis/Menu/FileFlyout/Delete=Delete Current Setting", DialogIds::kDeleteSetting);
    AddItem<CSeparatorItem>();
    AddCommand(*this, "$$$/Aplanis/Menu/FileFlyout/SetLensDefault=Set Lens Default", DialogIds::kSetLensDefault);
    AddCommand(*this, "$$$/Aplanis/Menu/FileFlyout/DeleteLensDefault=Delete Lens Default",
               DialogIds::kDeleteLensDefault);
}

// The items are added while the members are initialized, which follows the order of their
// declaration in the class. Swapping the declarations would swap the items in the menu.
PSearchFlyoutMenu::PSearchFlyoutMenu(const PCorrectionSettings& settings)
    : CMenu(DialogIds::kSearchMenu, kMenu_DefaultEnabled),
      mMatchSensorSize(AddCommand(*this, "$$$/Aplanis/Menu/SearchFlyout/MatchSensorFactor=Match Image Sensor Size",
                                  DialogIds::kMatchSensorSize)),
      mPreferRawProfiles(AddCommand(*this, "$$$/Aplanis/Menu/SearchFlyout/PreferRawProfiles=Prefer Raw Profiles",
                                    DialogIds::kPreferRawProfiles))
{
    UpdateCheckMarks(settings);
}

void PSearchFlyoutMenu::UpdateCheckMarks(const PCorrectionSettings& settings)
{
    mMatchSensorSize.SetDefaultChecked(settings.matchSensorSize);
    mPreferRawProfiles.SetDefaultChecked(settings.preferRawProfiles);
}

PProfileFlyoutMenu::PProfileFlyoutMenu() : CMenu(DialogIds::kProfileFlyoutMenu, kMenu_DefaultEnabled)
{
    AddCommand(*this, "$$$/Aplanis/Menu/SearchFlyout/ShowInFinderWin=Show in Explorer", DialogIds::kShowInExplorer);
    AddCommand(*this, "$$$/Aplanis/Menu/SearchFlyout/InstallProfile=Save Online Profile Locally",
               DialogIds::kInstallProfile);
    AddItem<CSeparatorItem>();
    AddCommand(*this, "$$$/Aplanis/Menu/SearchFlyout/ShowCBXWebsite=Browse Corvane^R Calibrix Online...",
               DialogIds::kShowToolWebsite);
}

PZoomMenu::PZoomMenu() : CMenu(kZoomMenuId, kMenu_DefaultEnabled)
{
    uint32_t offset = 0;
    for (const ZoomEntry& entry : kZoomEntries) {
        if (entry.startsGroup)
            AddItem<CSeparatorItem>();
        // The offset counts commands and not separators, so it stays equal to the index in the
        // table: 100% has a separator before it, but its offset is 6 and FindLevel reads entry 6.
        AddItem<CCommandItem>(entry.text, kFirstZoomId + offset++);
    }
}

std::optional<PZoomMenu::Level> PZoomMenu::FindLevel(CObjID command)
{
    const ZoomEntry* entry = FindEntry(kZoomEntries, kFirstZoomId, command);
    // 100% and Actual Pixels have different ids but give the same level, 1.0.
    return entry ? std::optional(entry->level) : std::nullopt;
}

PProfileMenu::PProfileMenu() : CMenu(kProfileMenuId, kMenu_DefaultEnabled) {}

void PProfileMenu::AddEntry(TCameraProfile value, const CString& text, bool checked)
{
    // Taken before the value is added, so that it is the index of the new value and also the
    // offset of its id. With 35 values present, offsets 0 to 34 are used up and the entry is
    // dropped.
    const auto count = static_cast<uint32_t>(mValues.size());
    if (count == kMostEntries)
        return;
    mValues.push_back(std::move(value));
    AddItem<CCommandItem>(text, kFirstProfileId + count,
                          MenuOptions(kMenu_DefaultEnabled).With(kMenu_DefaultChecked, checked));
}

// Items and values go together; otherwise an id would lead to a value that its item does not show.
// Pointers from FindValue are no good after this.
void PProfileMenu::Clear()
{
    DeleteAllItems();
    mValues.clear();
}

const TCameraProfile* PProfileMenu::FindValue(CObjID command) const
{
    return FindEntry(mValues, kFirstProfileId, command);
}

void PopUpContextMenu(CMenu& menu, CView& view, const MouseEvent& click)
{
    constexpr CPoint kBesidePointer{4, 0};
    if (!menu.WasClosedSince(click.time))
        menu.PopUp(&view, MovedBy(click, view.GetScreenOrigin() + kBesidePointer));
}

} // namespace Project
