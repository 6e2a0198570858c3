/*
 * Reads and writes whole settings files, changing the caller's settings only as the last step.
 * Loading fills a copy, checks it, and moves it over the original once nothing can be refused any
 * more, while saving takes the new name once the file is replaced.
 */
#include "correction/storage/SettingsFile.h"

#include "runtime/errors/Exception.h"
#include "runtime/io/FileContainer.h"
#include "runtime/io/WholeFile.h"

using namespace Orvalo;

namespace Project {
namespace {

// Each says which file, since the user may have picked it from a list of names alone.
[[noreturn]] void Refuse(const CFile& file, const char* key)
{
    throw CError(Localized(key, file.GetPath()));
}

} // namespace

bool HasSettingsExtension(const CString& fileName)
{
    constexpr std::string_view kExtension = ".qvs";
    const std::string_view name = fileName.GetUtf8Bytes();
    // A name of just ".qvs" has nothing before the extension, and is not a settings file.
    if (name.size() <= kExtension.size())
        return false;
    const CString ending = CString::FromUtf8(name.substr(name.size() - kExtension.size()));
    return ending.CompareCString(kExtension.data(), Case::kIgnore) == 0;
}

void LoadSettingsFile(const CFile& file, PCorrectionSettings& settings)
{
    CFileContainer container(file, FileMode::kRead);
    PCorrectionSettings loaded = settings;
    loaded.profile = {};
    bool isKnown = false;
    // Reading a file raises CError only where the file ends too soon.
    try {
        isKnown = IsKnown(SettingsBodyVersion{container.GetUInt32()});
        // The version is part of the body, so Read has to start from it again.
        container.SetReadPosition(0);
        if (isKnown)
            loaded.Read(container);
    } catch (const CError&) {
        Refuse(file, "$$$/Aplanis/Error/CutSettings=The settings file ^0 is cut short, and was not loaded.");
    }
    // Thrown outside the try, as Refuse raises CError too, and the handler above would report the
    // file as cut short.
    if (!isKnown)
        Refuse(file, "$$$/Aplanis/Error/UnknownSettingsFormat=The file ^0 does not hold settings in a known format.");
    if (!loaded.HasFiniteValues())
        Refuse(file, "$$$/Aplanis/Error/DamagedSettings=The settings file ^0 holds a setting that is not a number.");
    loaded.name = file.GetBaseName();
    settings = std::move(loaded);
}

void SaveSettingsFile(const CFile& file, PCorrectionSettings& settings)
{
    ReplaceFileContents(file, [&](CContainer& container) { settings.Write(container); });
    settings.name = file.GetBaseName();
}

} // namespace Project
