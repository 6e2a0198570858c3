// The web client of this process, started and trusting one server, until the end of the scope. A test that loads the
// plug-in as a DLL instead writes the server's certificate to a "cacert.pem" beside its own copy of the DLL.
#pragma once

#include "online/client/Configurator.h"
#include "support/TemporaryFolder.h"
#include "support/online/LoopbackServer.h"

namespace Testing {

class WebClientScope {
public:
    explicit WebClientScope(const LoopbackServer& server)
    {
        // A name that is not ASCII, as a user's plug-in folder may have.
        const Orvalo::CString bundle = L"Zertifik\u00E4te \u8A3C/cacert.pem";
        mFolder.Write(bundle, server.Certificate());
        tvclientlib::GlobalInit();
        tvclientlib::TVConfigurator::SetCertificateBundle(std::string(mFolder.PathOf(bundle).GetUtf8Bytes()));
    }

    ~WebClientScope()
    {
        tvclientlib::TVConfigurator::Reset();
        tvclientlib::GlobalCleanup();
    }

private:
    TemporaryFolder mFolder;
};

} // namespace Testing
