// The plug-in object, as the dialog sees it: the run and everything in it that the dialog edits, and the host's
// services. The plug-in owns all of it, and outlives the dialog.
#pragma once

#include "correction/CorrectionRun.h"
#include "correction/profiles/HostProfiles.h"
#include "pixels/ColorModel.h"
#include "tavenir/Display.h"

namespace Orvalo {
class CProcess;
} // namespace Orvalo

namespace Project {

class PDialogWindow;
class PImageHub;
class PToolSet;

class PDialogHost : public PCorrectionRun {
public:
    ~PDialogHost() override { sInstance = nullptr; }

    // That of the run in progress, for the views and tools that a layout makes; null between runs.
    static PDialogHost* GetInstance() { return sInstance; }

    // The parent of the dialog and of its own windows.
    virtual Orvalo::CProcess& GetParentProcess() = 0;
    // Null while none is running.
    virtual PDialogWindow* GetDialog() const = 0;
    virtual PImageHub& GetImageHub() = 0;
    virtual PToolSet& GetToolSet() = 0;

    // They are saved with the preferences, however the dialog ends.
    virtual void SetDialogFlags(Orvalo::Flags<DialogFlag> flags) = 0;
    // Makes the settings those that the user accepted last time.
    virtual void RestorePreviousSettings() = 0;
    // Both ask for a file, name the settings after it, and answer false when the user cancels. When they raise, the
    // settings and the file are as they were.
    virtual bool SaveSettingsDialog() = 0;
    virtual bool LoadSettingsDialog() = 0;

    virtual PHostProfiles GetHostProfiles() const = 0;
    // The host's colour picker; null when it has none.
    virtual Tavenir::ColorServicesProc GetColorServices() const = 0;
    // Of the image, in pixels an inch.
    virtual double GetHorizontalResolution() const = 0;
    virtual double GetVerticalResolution() const = 0;
    virtual Orvalo::ColorModel GetColorModel() const = 0;

protected:
    PDialogHost() { sInstance = this; }

private:
    static inline PDialogHost* sInstance = nullptr;
};

} // namespace Project
