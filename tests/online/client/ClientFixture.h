// A profile service, and the web client configured to talk to it.
#pragma once

#include "online/client/ServiceRequests.h"
#include "support/online/ProfileService.h"
#include "support/online/WebClientScope.h"

#include <gmock/gmock.h>

#include <sstream>

namespace tvclientlib {

class ClientFixture : public testing::Test {
protected:
    ClientFixture()
    {
        // This body runs after mClient is constructed, so these settings come on top of what that
        // scope sets up. The server is declared first because both the scope and the address
        // depend on it.
        TVConfigurator::SetServer(mServer.Address());
        TVConfigurator::SetClientId("the-client");
        TVConfigurator::SetTimeout(20);
    }

    Testing::LoopbackServer mServer{Testing::ProfileService{
        .keys = {{"Make::Lens 1", "first"}, {"Make::Lens 2", "second"}},
        .assets = {{"wide", "<profile/>"}},
    }};
    Testing::WebClientScope mClient{mServer};
    std::ostringstream mBody;
};

} // namespace tvclientlib
