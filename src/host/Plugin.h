// Aplanis itself: the object that lives for one run of the filter. It owns the settings, the preferences and the
// pipeline, runs the dialog or renders without it, and gives the pipeline and the dialog their way to the host.
#pragma once

#include "dialog/DialogHost.h"
#include "dialog/ZoomCommand.h"
#include "host/Preferences.h"
#include "host/adapter/TavenirFilter.h"

namespace Project {

class PPlugin : public Orvalo::CTavenirFilter, public PDialogHost {
public:
    PPlugin();
    ~PPlugin() override;

    static PPlugin* GetInstance() { return static_cast<PPlugin*>(PDialogHost::GetInstance()); }

    // Each is made on first request.

    // The defaults, when Ctrl, Alt and Shift are all held at that moment.
    PPreferences& GetPreferences();
    // The defaults, with the switches and the grid as the user left them last time.
    PCorrectionSettings& GetSettings() override;
    PImageHub& GetImageHub() override;
    PToolSet& GetToolSet() override;

    // For the pipeline

    Orvalo::Flags<DialogFlag> GetDialogFlags() override { return GetPreferences().dialogFlags; }
    Orvalo::CRect GetImageBounds() const override { return CTavenirFilter::GetImageBounds(); }
    PixelFormat GetPixelFormat() const override;
    std::string ReadMetaDataPacket() override;
    void ReadSourcePixels(Orvalo::CBasicPixmap& pixmap) override;
    void WriteResultPixels(const Orvalo::CBasicPixmap& pixmap) override;
    void DisplayPreviewPixels(const Orvalo::CBasicPixmap& pixmap, Orvalo::CImage& offscreen, bool useMask) override;
    const Orvalo::CPixmap& GetPlaceholderImage(int32_t size) override { return GetColorTransparencyPattern(size); }
    void ShowHostProgress(uint32_t done, uint32_t total) override;
    bool IsAbortRequested() override;

    // For the dialog

    CProcess& GetParentProcess() override { return *this; }
    PDialogWindow* GetDialog() const override { return mDialog; }
    void SetDialogFlags(Orvalo::Flags<DialogFlag> flags) override { GetPreferences().dialogFlags = flags; }
    void RestorePreviousSettings() override;
    bool SaveSettingsDialog() override;
    bool LoadSettingsDialog() override;
    PHostProfiles GetHostProfiles() const override { return {GetBasicSuite(), mLensProfileSuite.Get()}; }
    Tavenir::ColorServicesProc GetColorServices() const override { return GetColorServicesProc(); }
    double GetHorizontalResolution() const override { return CTavenirFilter::GetHorizontalResolution(); }
    double GetVerticalResolution() const override { return CTavenirFilter::GetVerticalResolution(); }
    Orvalo::ColorModel GetColorModel() const override { return CTavenirFilter::GetColorModel(); }

    // For the framework

    Orvalo::CString GetProcessName() const override { return "$$$/Aplanis/Process/Name=Aplanis"; }
    // One for each kind of host.
    Orvalo::CDirectory GetPreferencesFolder() const override;
    void ShowHelpText(const Orvalo::CString& text, Orvalo::CView* view) override;
    HWND GetWindowHandle() const override;
    CExecutable* GetExecutable() override;

protected:
    std::optional<Orvalo::MemorySplit> SplitMemory(uint32_t total) const override;
    bool Parameters() override;
    bool Prepare() override;
    bool Start() override;
    void ShowAbout() override;

    bool DoMenu(const Orvalo::CMenuMessage& message) override;
    bool DoCommand(const Orvalo::CCommandMessage& message) override;
    bool DoKey(const Orvalo::CKeyboardMessage& message) override;
    std::unique_ptr<Orvalo::CProcessMenuBar> CreateMenuBar() override;

    virtual std::unique_ptr<PDialogWindow> CreateDialog();
    Orvalo::CDirectory GetUserDataFolder() const override { return CProcess::GetPreferencesFolder(); }

private:
    void StartLibraries();
    void StopLibraries();
    bool TakeRecordedSettings();
    bool RunSilently(bool isPlayback);
    bool RunInteractively(bool isPlayback);
    bool RunDialog();

    PPreferences LoadPreferences() const;
    void SavePreferences();

    std::optional<bool> IsMenuItemEnabled(Orvalo::CObjID item) const;
    void Zoom(ZoomCommand command);

    std::unique_ptr<PToolSet> mToolSet;
    std::optional<PPreferences> mPreferences;
    std::optional<PCorrectionSettings> mPreviousSettings;
    std::optional<PCorrectionSettings> mSettings;
    std::unique_ptr<PImageHub> mImageHub;
    PDialogWindow* mDialog = nullptr;

    Orvalo::CHostSuite<Tavenir::LensProfileSuite> mLensProfileSuite;
    bool mIsWebClientStarted = false;
};

// Also joins the layers that cannot see each other: the windows to the runtime, and the views to the layout language.
std::unique_ptr<Orvalo::CTavenirFilter> CreatePlugin();

} // namespace Project
