// Settings files (.qvs), each of which holds one settings body and nothing else.
#pragma once

#include "correction/CorrectionSettings.h"
#include "runtime/io/File.h"

namespace Project {

// Something, then ".qvs" in any case.
bool HasSettingsExtension(const Orvalo::CString& fileName);

// Both name the settings after the file. When they raise, the settings and the file are as they were; loading raises
// CError, which names the file, for anything but a whole body of a known version whose reals are all numbers.
void LoadSettingsFile(const Orvalo::CFile& file, PCorrectionSettings& settings);
void SaveSettingsFile(const Orvalo::CFile& file, PCorrectionSettings& settings);

} // namespace Project
