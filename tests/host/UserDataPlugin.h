// The plug-in with its user data, settings files and lens defaults among them, kept in a test's own folder.
#pragma once

#include "host/Plugin.h"
#include "support/TemporaryFolder.h"

namespace Testing {

class UserDataPlugin : public Project::PPlugin {
public:
    explicit UserDataPlugin(const TemporaryFolder& userData) : mUserData(userData) {}

private:
    Orvalo::CDirectory GetUserDataFolder() const override { return mUserData.Folder(); }

    const TemporaryFolder& mUserData;
};

} // namespace Testing
