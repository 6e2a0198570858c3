// A run of the filter without a host: its settings and its image are plain members, and its user folders are temporary.
#pragma once

#include "correction/CorrectionRun.h"
#include "support/TemporaryFolder.h"

namespace Testing {

class MemoryRun : public Project::PCorrectionRun {
public:
    Project::PCorrectionSettings& GetSettings() override { return settings; }
    Orvalo::CRect GetImageBounds() const override { return bounds; }
    std::string ReadMetaDataPacket() override
    {
        ++packetRequests;
        return packet;
    }

    Project::PCorrectionSettings settings;
    Orvalo::CRect bounds{0, 0, 3000, 2000};
    std::string packet;
    int packetRequests = 0;
    TemporaryFolder userData;

private:
    Orvalo::CDirectory GetUserDataFolder() const override { return userData.Folder(); }
};

} // namespace Testing
