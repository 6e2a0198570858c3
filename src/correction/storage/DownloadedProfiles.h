// Keeping a profile from the online service, so that it becomes one of this machine's own.
#pragma once

#include "correction/profiles/LensCameraProfiles.h"

namespace Project {

class PCorrectionRun;

// Writes NAME.qvp into the folder of downloaded profiles, and gives its full path in UTF-8. A failure raises the file's
// own error; a name, which the server chose, that is anything but a plain file name raises the invalid-name error.
std::string SaveDownloadedProfile(const PCorrectionRun& run, const Orvalo::CString& name,
                                  const TLensCameraProfiles& profiles);

} // namespace Project
