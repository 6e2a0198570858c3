// The online search for lens profiles. It answers in the same record as the host's own search.
#pragma once

#include "correction/profiles/OnlineProfiles.h"
#include "online/WebConnection.h"

namespace Project {

// Fills the record's results, which must be empty, in the service's order. Whatever the status, the entries that the
// record then counts are whole, and are the caller's to free.
SearchStatus SearchOnlineProfiles(const Tavenir::BasicSuite& basic, Tavenir::ProfileSearchRecord& record);

// The service, as the choice of a profile sees it.
class POnlineService final : public POnlineProfiles {
public:
    SearchStatus Search(const Tavenir::BasicSuite& basic, Tavenir::ProfileSearchRecord& record) override
    {
        return SearchOnlineProfiles(basic, record);
    }

    bool Download(const std::string& name, TLensCameraProfiles& profiles) override
    {
        return DownloadOnlineProfile(name, profiles);
    }
};

} // namespace Project
