// The online profile service, as a handler for a LoopbackServer:
//
//     LoopbackServer server(ProfileService{.keys = {{name, value}}, .assets = {{"Wide zoom", profileText}}});
//
// Give all texts unescaped.
#pragma once

#include "support/online/LoopbackServer.h"

namespace Testing {

struct ProfileService {
    // Names and values. All are listed, in this order, whatever the pattern.
    std::vector<std::pair<std::string, std::string>> keys;
    // The account's files, by id.
    std::map<std::string, std::string> assets;
    // Owns every domain.
    std::string account = "owner";

    Reply operator()(const ReceivedRequest& request) const;
};

} // namespace Testing
