#include "correction/storage/SettingsFile.h"

#include "runtime/errors/Exception.h"
#include "runtime/io/FileContainer.h"
#include "runtime/io/WholeFile.h"

using namespace Orvalo;

namespace Project {

bool HasSettingsExtension(const CString& fileName)
{
    constexpr std::string_view kExtension = ".qvs";
    const std::string_view name = fileName.GetUtf8Bytes();
    if (name.size() <= kExtension.size())
        return false;
    const CString ending = CString::FromUtf8(name.substr(name.size() - kExtension.size()));
    return ending.CompareCString(kExtension.data(), Case::kIgnore) == 0;
}

void LoadSettingsFile(const CFile& file, PCorrectionSettings& settings)
{
    CFileContainer container(file, FileMode::kRead);
    if (!IsKnown(SettingsBodyVersion{container.GetUInt32()}))
        throw CError("$$$/Aplanis/Error/UnknownSettingsFormat=The file does not hold settings in a known format.");
    container.SetReadPosition(0);

    PCorrectionSettings loaded = settings;
    loaded.profile = {};
    loaded.Read(container);
    if (!loaded.HasFiniteValues())
        throw CError("$$$/Aplanis/Error/DamagedSettings=The file holds a setting that is not a number.");
    loaded.name = file.GetBaseName();
    settings = std::move(loaded);
}

void SaveSettingsFile(const CFile& file, PCorrectionSettings& settings)
{
    ReplaceFileContents(file, [&](CContainer& container) { settings.Write(container); });
    settings.name = file.GetBaseName();
}

} // namespace Project
