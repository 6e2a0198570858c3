// Buttons, menus and keys: what each command does, which of them are enabled, and the keys that choose tools.
#include "controls/choice/RadioPopup.h"
#include "controls/fields/EditString.h"
#include "correction/pipeline/ImageHub.h"
#include "dialog/Dialog.h"
#include "dialog/DialogIds.h"
#include "dialog/preview/PreviewPane.h"
#include "dialog/profiles/ProfilePanel.h"
#include "dialog/tools/ToolSet.h"
#include "runtime/input/KeyboardMessage.h"
#include "runtime/messages/CommandMessage.h"
#include "runtime/messages/FrameworkIds.h"
#include "runtime/messages/MenuMessage.h"

using namespace Orvalo;

namespace Project {
namespace {

// Pairs the capital form of a letter with the tool it selects. DoKey walks the table below and
// stops at the first match.
struct ToolKey {
    char32_t character;
    ToolIndex tool;
};

// Capitals only, because IsTypedPlainly works out the small letter from them. The letters differ
// from one another, so their order here has no effect. A letter added here is taken before DoKey's
// own tests further down, such as the one for P.
constexpr ToolKey kToolKeys[] = {
    {U'D', ToolIndex::kDistort}, {U'A', ToolIndex::kRotate}, {U'M', ToolIndex::kMoveGrid},
    {U'H', ToolIndex::kHand},    {U'Z', ToolIndex::kZoom},
};

bool IsTypedPlainly(const CKeyboardMessage& message, char32_t upper)
{
    // Holds for A to Z alone: for D, 68 - 65 + 97 gives 100, which is d. Another character passed
    // as `upper` would be paired with an unrelated one.
    const char32_t lower = upper - U'A' + U'a';
    // A repeat is refused so that holding P down, say, does not keep flipping the preview on and
    // off.
    return !message.IsAutoRepeat() && (message.IsPlainCharacter(upper) || message.IsPlainCharacter(lower));
}

} // namespace

bool PDialog::DoCommand(const CCommandMessage& message)
{
    const CObjID id = message.GetCode();
    PPreviewPane* pane = GetPreviewPane();
    // The first test that fits wins, so the order matters: Cancel with Alt held has to come before
    // plain Cancel, or the full reset could not be reached. The two menu lookups go by id range
    // and find nothing for an id outside it. Without a preview pane the ids of the zoom buttons
    // fall through to the profile panel and then to the window.
    if (PZoomMenu::FindLevel(id))
        SetZoomLevel(id);
    else if (mProfileMenu.FindValue(id))
        OnProfileMenuCommand(id);
    else if (id == Ids::kZoomPanelIncButton && pane)
        pane->ZoomIn();
    else if (id == Ids::kZoomPanelDecButton && pane)
        pane->ZoomOut();
    else if (id == DialogIds::kOKButton)
        mIsAccepted = OnOK();
    else if (id == DialogIds::kCancelButton && mIsAltDown)
        Reset(ResetScope::kFull);
    else if (id == DialogIds::kCancelButton)
        OnCancel();
    else if (id == DialogIds::kSetDefaultButton || id == DialogIds::kSetLensDefault)
        StoreLensDefault();
    else if (id == DialogIds::kLoadSettings)
        LoadSettings();
    else if (id == DialogIds::kSaveSettings)
        SaveSettings();
    else if (id == DialogIds::kDeleteSetting)
        DeleteSetting();
    else if (id == DialogIds::kDeleteLensDefault)
        DeleteLensDefault();
    else if (!mProfilePanel->DoCommand(message))
        return PDialogWindow::DoCommand(message);
    // Also reached when the profile panel took the command, since its answer of true skips the
    // last branch.
    return true;
}

void PDialog::SetZoomLevel(CObjID command)
{
    PPreviewPane* pane = GetPreviewPane();
    const std::optional<PZoomMenu::Level> level = PZoomMenu::FindLevel(command);
    if (!pane || !level)
        return;
    // A number is a fixed zoom, so the 33% entry arrives as 1/3. Otherwise the entry holds a
    // ZoomCommand, and the menu's table has two of those: Fit in View, and Fit on Screen, which
    // falls to the last branch.
    if (const double* zoom = std::get_if<double>(&*level))
        pane->SetZoom(*zoom);
    else if (std::get<ZoomCommand>(*level) == ZoomCommand::kFitInView)
        pane->SetFitScale(true);
    else
        FitOnScreen(false);
}

void PDialog::FitOnScreen(bool noEnlarge)
{
    constexpr int32_t kScreenMargin = 2;
    // The window takes its new bounds before the pane is told to fit, so that the fit is asked for
    // at the new size. Without a pane the window is still resized.
    SetGlobalWindowBounds(GetCurrentMonitorWorkArea().Inset(kScreenMargin));
    if (PPreviewPane* pane = GetPreviewPane())
        pane->SetFitScale(noEnlarge);
}

void PDialog::RebuildProfileMenu()
{
    mProfileMenu.Clear();
    const TCameraProfile& chosen = GetSettings().profile;
    for (TCameraProfile& sample : mProfilePanel->GetChooser().ListSamples()) {
        // The check mark and the label are read first, because the sample itself is moved into the
        // menu afterwards.
        const bool checked = sample.IsSameProfile(chosen);
        const CString label = sample.GetPopupLabel();
        mProfileMenu.AddEntry(std::move(sample), label, checked);
    }
}

void PDialog::OnProfileMenuCommand(CObjID command)
{
    // The pointer leads into the menu's own values, which RebuildProfileMenu clears, so the
    // profile is copied into the settings first. The rebuild then puts the check mark on the
    // sample now chosen.
    if (const TCameraProfile* sample = mProfileMenu.FindValue(command))
        GetSettings().profile = *sample;
    RebuildProfileMenu();
    ShowChangedSettings();
}

// Shortcuts of the window, and of the dialog's own

CMessenger* PDialog::FindPreviewTarget()
{
    return GetPreviewPane();
}

bool PDialog::CanZoom(ZoomCommand command)
{
    const PPreviewPane* pane = GetPreviewPane();
    switch (command) {
    // Possible without a preview pane, because it resizes the window as well.
    case ZoomCommand::kFitOnScreen:
        return true;
    case ZoomCommand::kZoomIn:
        return pane && pane->CanZoomIn();
    case ZoomCommand::kZoomOut:
        return pane && pane->CanZoomOut();
    case ZoomCommand::kFitInView:
    case ZoomCommand::kActualPixels:
        return pane != nullptr;
    }
    return false;
}

void PDialog::Zoom(ZoomCommand command)
{
    // Dealt with before the pane is looked up, in step with CanZoom, which allows this command
    // without one.
    if (command == ZoomCommand::kFitOnScreen)
        return FitOnScreen(false);
    PPreviewPane* pane = GetPreviewPane();
    if (!pane)
        return;
    switch (command) {
    case ZoomCommand::kZoomIn:
        return pane->ZoomIn();
    case ZoomCommand::kZoomOut:
        return pane->ZoomOut();
    case ZoomCommand::kFitInView:
        return pane->SetFitScale(true);
    case ZoomCommand::kActualPixels:
        return pane->ZoomToActualPixels();
    case ZoomCommand::kFitOnScreen:
        break;
    }
}

bool PDialog::DoKey(const CKeyboardMessage& message)
{
    if (!IsResponsive())
        return PDialogWindow::DoKey(message);
    if (message.IsEnter())
        return OnTextCommitKey() || PDialogWindow::DoKey(message);

    for (const ToolKey& key : kToolKeys) {
        if (!IsTypedPlainly(message, key.character))
            continue;
        mHost.GetToolSet().SelectToolById(GetToolId(key.tool));
        // Choosing the grid tool also turns the grid on, both in the settings and in the controls
        // that show it.
        if (key.tool == ToolIndex::kMoveGrid)
            SetShowGrid(true);
        return true;
    }
    // Typed, L would also be the lens popup's mnemonic, which would take the keyboard and with it Enter's OK.
    if (IsTypedPlainly(message, kWhiteCompositeKey))
        return true;
    if (IsTypedPlainly(message, U'P')) {
        SetPreviewSwitch(!mHost.GetDialogFlags().Has(DialogFlag::kPreview));
        return true;
    }
    // Plain H has already chosen the hand tool in the loop above. With the command modifier the
    // key flips the grid instead.
    if (message.IsKeyWithModifiers(kKey_H, KeyModifiers::kCommand, false)) {
        SetShowGrid(!GetSettings().gridFlags.Has(GridFlag::kShow));
        return true;
    }
    return PDialogWindow::DoKey(message);
}

// Enter in a field or a popup ends the editing there, instead of pressing OK.
bool PDialog::OnTextCommitKey()
{
    CMessenger* target = GetCurrentTarget();
    if (!dynamic_cast<CEditString*>(target) && !dynamic_cast<CRadioPopup*>(target))
        return false;
    // Moving the target to the window takes it away from the field or popup. Whether or not it
    // moves, the key counts as used, so Enter does not go on to the window.
    if (IsBullseye() && !IsTarget())
        BecomeTarget();
    return true;
}

bool PDialog::DoMenu(const CMenuMessage& message)
{
    const CObjID id = message.GetCode();
    if (PZoomMenu::FindLevel(id)) {
        // Without a pane the zoom entries are still claimed here, but not enabled.
        if (GetPreviewPane())
            message.SetItemEnabled(true);
        return true;
    }
    // Tests whether there is an answer, not whether the answer is true: a disabled command is
    // settled here too and goes no further.
    if (const std::optional<bool> enabled = IsCommandEnabled(id)) {
        message.SetItemEnabled(*enabled);
        return true;
    }
    return mProfilePanel->DoMenu(message) || PDialogWindow::DoMenu(message);
}

// Nothing for a command that is not the dialog's own.
std::optional<bool> PDialog::IsCommandEnabled(CObjID command) const
{
    if (command == DialogIds::kLoadSettings)
        return true;
    if (command == DialogIds::kSaveSettings)
        return GetSettings().IsActive() && CanStoreFromSelection();
    if (command == DialogIds::kSetLensDefault)
        return PMetaData::GetInstance().IsUsable() && CanStoreFromSelection();
    // Saved settings lie beyond the separator in the popup. The fixed items before it have no file
    // to delete.
    if (command == DialogIds::kDeleteSetting)
        return mSettingsItem >= SettingsItem::kSeparator;
    if (command == DialogIds::kDeleteLensDefault)
        return mHasLensDefault;
    return std::nullopt;
}

// An online profile must be saved before settings or a lens default can refer to it.
bool PDialog::CanStoreFromSelection() const
{
    const PProfileChooser& chooser = mProfilePanel->GetChooser();
    const TLensRepresent* entry = chooser.GetSelectedEntry();
    // An empty list allows storing, as there is no online profile to refer to. Once there are
    // entries, one must be selected and be local, so a list without a selection answers false.
    return chooser.GetEntries().empty() || (entry && entry->IsLocal());
}

} // namespace Project
