/*
 * Drives one run of the filter from start to end. Start brings up the libraries and the settings,
 * decides whether an action is being played, and goes on to RunInteractively or RunSilently. Both
 * work on the one set of settings that GetSettings hands out, and both write it back as scripting
 * parameters once the run has succeeded. The image hub and the tool set are made when first asked
 * for and then kept.
 */
#include "host/Plugin.h"

#include "correction/pipeline/ImageHub.h"
#include "correction/profiles/ProfileChooser.h"
#include "dialog/Dialog.h"
#include "dialog/DialogBuilders.h"
#include "dialog/tools/ToolSet.h"
#include "host/Scripting.h"
#include "online/client/Configurator.h"
#include "runtime/Rounding.h"
#include "runtime/ScopeGuard.h"
#include "runtime/errors/Reporter.h"
#include "runtime/messages/FrameworkIds.h"
#include "views/desktop/MessageBoxAlert.h"
#include "views/desktop/WindowSystem.h"

using namespace Orvalo;

namespace Project {
namespace {

// The run goes on without the file, which its user may want to mend.
void WarnOfPassedOverProfile(const std::string& path)
{
    RunMessageBoxAlert(
        {.title = "$$$/Aplanis/Dialog/Title/Default=Aplanis",
         .message =
             Localized("$$$/Aplanis/Error/PassedOverProfile=The lens profile ^0 cannot be read, and was passed over.",
                       CString::FromUtf8(path)),
         .icon = AlertIcon::kWarning});
}

} // namespace

std::unique_ptr<CTavenirFilter> CreatePlugin()
{
    InstallWindowSystem();
    RegisterDialogBuilders();
    return std::make_unique<PPlugin>();
}

PPlugin::PPlugin() = default;
PPlugin::~PPlugin() = default;

PImageHub& PPlugin::GetImageHub()
{
    if (!mImageHub)
        mImageHub = std::make_unique<PImageHub>(*this);
    return *mImageHub;
}

PToolSet& PPlugin::GetToolSet()
{
    if (!mToolSet)
        mToolSet = std::make_unique<PToolSet>(*this);
    return *mToolSet;
}

std::optional<MemorySplit> PPlugin::SplitMemory(uint32_t total) const
{
    constexpr double kBufferShare = 0.8;
    // The second part is what the first leaves, so the two always add up: a total of 1001 gives
    // 801 and 200.
    const auto buffers = static_cast<uint32_t>(RoundHalfAwayFromZero(total * kBufferShare));
    return MemorySplit{buffers, total - buffers};
}

bool PPlugin::Parameters()
{
    SetUses32BitCoordinates(true);
    return true;
}

bool PPlugin::Prepare()
{
    SetUses32BitCoordinates(true);
    return true;
}

bool PPlugin::Start()
{
    // Set before the start, so that the libraries are stopped on every way out, even if
    // StartLibraries throws halfway.
    const ScopeGuard stopLibraries([this] { StopLibraries(); });
    StartLibraries();
    // Called for its effect: unless something asked earlier, the preferences are loaded and the
    // reset keys are looked at now, before the dialog or any rendering.
    GetSettings();
    BeginHostWatch();
    SetUses32BitCoordinates(true);
    SetAutoMask(false);

    // A host that does not say may be playing an action, too.
    const bool mayBePlaying = GetSimpleProperty(Tavenir::Signature::kTavenir, Tavenir::Property::kPlayInProgress) != 0;
    // Playback needs both a nonzero property and a descriptor that could be read. Without the
    // first, the descriptor is not even tried here.
    const bool isPlayback = mayBePlaying && TakeRecordedSettings();
    return IsDialogRequested() ? RunInteractively(isPlayback) : RunSilently(isPlayback);
}

void PPlugin::StartLibraries()
{
    mIsWebClientStarted = tvclientlib::GlobalInit() == 0;
    mLensProfileSuite.Acquire(GetBasicSuite());
    GetHostProfiles().Refresh();
}

void PPlugin::StopLibraries()
{
    mLensProfileSuite.Release();
    // The flag is cleared as it is tested, so each successful GlobalInit is matched by one
    // cleanup, however often this is called.
    if (std::exchange(mIsWebClientStarted, false))
        tvclientlib::GlobalCleanup();
}

// What a descriptor leaves out is at its default, so that an action gives the same result for every user.
bool PPlugin::TakeRecordedSettings()
{
    // Read into a fresh object, so that a failed read leaves the current settings untouched.
    PCorrectionSettings recorded;
    if (!ReadScriptingParameters(*this, recorded))
        return false;
    GetSettings() = std::move(recorded);
    return true;
}

// An action that brings no profile has one chosen for it. A mere repeat of the filter is taken as it is.
bool PPlugin::RunSilently(bool isPlayback)
{
    if (isPlayback) {
        PProfileChooser chooser(*this, GetHostProfiles());
        chooser.ChooseSilently();
        std::ranges::for_each(chooser.GetPassedOver(), WarnOfPassedOverProfile);
    } else {
        // The result does not matter here: without a descriptor the run keeps the settings it
        // already has.
        TakeRecordedSettings();
    }

    // A render that does not finish records no parameters.
    if (!GetImageHub().RenderWithHostProgress())
        return false;
    WriteScriptingParameters(*this, GetSettings());
    return true;
}

bool PPlugin::RunInteractively(bool isPlayback)
{
    const bool accepted = RunDialog();
    if (accepted) {
        if (!isPlayback)
            GetPreferences().rememberedSettings = GetSettings();
        WriteScriptingParameters(*this, GetSettings());
    }
    // Saved after a cancel too, since the dialog's placement and flags are kept either way. The
    // settings are remembered only when accepted outside playback.
    SavePreferences();
    return accepted;
}

bool PPlugin::RunDialog()
{
    // The layout's tool buttons look for the set by its id.
    GetToolSet();

    // Declared ahead of the guard, so that it is destroyed after it: mDialog is cleared and Close
    // has run while the window still exists.
    std::unique_ptr<PDialogWindow> dialog;
    Open();
    const ScopeGuard close([this] {
        mDialog = nullptr;
        // This runs as the scope unwinds, where an escaping exception would end the process.
        RunAndReport([this] { Close(); });
    });
    dialog = CreateDialog();
    mDialog = dialog.get();

    // A reference into the preferences, so the assignment after Run is what SavePreferences later
    // writes.
    WindowPlacement& placement = GetPreferences().dialogPlacement;
    dialog->SetPlacement(placement);
    dialog->Build();
    dialog->ConstrainToScreen(true);
    if (dialog->IsBullseye() && !dialog->IsTarget())
        dialog->BecomeTarget();
    dialog->Run();
    placement = dialog->GetPlacement();
    return dialog->IsAccepted();
}

std::unique_ptr<PDialogWindow> PPlugin::CreateDialog()
{
    return std::make_unique<PDialog>(*this);
}

} // namespace Project
