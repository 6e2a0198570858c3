/*
 * Derives three folders from the one that GetUserDataFolder returns, so an override of that method
 * moves them all together.
 */
#include "correction/CorrectionRun.h"

using namespace Orvalo;

namespace Project {
namespace {

// The database and the lens profiles share this name. The settings folder has a key of its own, so
// changing this one does not move the settings.
constexpr char kMakerFolder[] = "$$$/private/DataBase/Directory/Corvane=Corvane";
constexpr char kVersionFolder[] = "$$$/private/DataBase/VersionDir=1.0";

} // namespace

CDirectory PCorrectionRun::GetUserDataFolder() const
{
    return CDirectory::ConstructSpecialFolder(SpecialFolder::kRoamingAppData);
}

CDirectory PCorrectionRun::GetSettingsFolder() const
{
    return MakeFolders(GetUserDataFolder(), {"$$$/private/Settings/Directory/Corvane=Corvane",
                                             "$$$/private/Settings/Directory/Aplanis=Aplanis", kVersionFolder,
                                             "$$$/private/Settings/Directory/SubDir=Settings"});
}

CDirectory PCorrectionRun::GetDataBaseFolder() const
{
    return MakeFolders(GetUserDataFolder(), {kMakerFolder, "$$$/private/DataBase/Directory/Aplanis=Aplanis",
                                             kVersionFolder, "$$$/private/DataBase/Directory/DBDir=EXIFDataBase"});
}

CDirectory PCorrectionRun::GetLensProfileFolder() const
{
    // The maker's folder is opened apart from the list, since MakeFolders would create it. With
    // kFail a missing one ends the call before anything below it is made.
    return MakeFolders(CDirectory::ConstructChild(GetUserDataFolder(), kMakerFolder, IfMissing::kFail),
                       {"$$$/private/DataBase/CameraProfilesDir=Develo", "$$$/private/DataBase/AplanisDir=LensProfiles",
                        kVersionFolder});
}

} // namespace Project
