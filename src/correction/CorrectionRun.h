// One run of the filter, as the correction sees it: the settings, the image and the user's folders. The plug-in
// object implements it over the host, and the tests in memory.
#pragma once

#include "correction/CorrectionSettings.h"
#include "correction/MetaData.h"
#include "runtime/io/Directory.h"

namespace Project {

class PCorrectionRun {
public:
    virtual ~PCorrectionRun() = default;

    // The current settings, which callers change in place.
    virtual PCorrectionSettings& GetSettings() = 0;
    virtual Orvalo::CRect GetImageBounds() const = 0;
    // The document's XMP packet; empty when it has none.
    virtual std::string ReadMetaDataPacket() = 0;

    // Each is made when missing, or raises CSystemError. The lens profiles' folder is shared with the maker's other
    // programs, and is only made inside a maker's folder that is already there.
    Orvalo::CDirectory GetSettingsFolder() const;
    Orvalo::CDirectory GetDataBaseFolder() const;
    Orvalo::CDirectory GetLensProfileFolder() const;

protected:
    // What those folders lie under: the user's roaming application data, unless overridden.
    virtual Orvalo::CDirectory GetUserDataFolder() const;

private:
    PMetaData mMetaData{*this};
};

} // namespace Project
