// What the choice of a profile needs of the online service. Both calls block until the service has answered.
#pragma once

#include "correction/profiles/HostProfiles.h"
#include "correction/profiles/LensCameraProfiles.h"

namespace Project {

class POnlineProfiles {
public:
    virtual ~POnlineProfiles() = default;

    // Appends its results to the record, in blocks of the basic suite, which the caller frees.
    virtual SearchStatus Search(const Tavenir::BasicSuite& basic, Tavenir::ProfileSearchRecord& record) = 0;
    // The name is that of a result.
    virtual bool Download(const std::string& name, TLensCameraProfiles& profiles) = 0;
};

} // namespace Project
