// The web client's settings, one set for the whole process, and the start and end of its use of libcurl. Nothing here
// is guarded: the client runs on one thread.
#pragma once

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>

namespace tvclientlib {

class WrapperException : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Without a value, the URL names no port.
using Port = std::optional<uint16_t>;

class TVConfigurator {
public:
    TVConfigurator() = delete;

    // A host name, without scheme or path.
    static const std::string& GetServer() { return Current().server; }
    static void SetServer(std::string server) { Current().server = std::move(server); }

    // Throws WrapperException while none is set.
    static const std::string& GetClientId();
    static void SetClientId(std::string id) { Current().clientId = std::move(id); }

    // For a whole transfer, in seconds; 0 for no limit.
    static int32_t GetTimeout() { return Current().timeout; }
    static void SetTimeout(int32_t seconds) { Current().timeout = seconds; }

    static bool IsDebug() { return Current().debug; }
    static void SetDebug(bool debug) { Current().debug = debug; }
    static bool IsSslEnabled() { return Current().sslEnabled; }
    static void SetSslEnabled(bool enabled) { Current().sslEnabled = enabled; }

    static Port GetHttpPort() { return Current().httpPort; }
    static void SetHttpPort(Port port) { Current().httpPort = port; }
    static Port GetHttpsPort() { return Current().httpsPort; }
    static void SetHttpsPort(Port port) { Current().httpsPort = port; }
    static Port GetAdminPort() { return Current().adminPort; }
    static void SetAdminPort(Port port) { Current().adminPort = port; }

    static const std::string& GetProxy() { return Current().proxy; }
    static void SetProxy(std::string proxy) { Current().proxy = std::move(proxy); }

    // The file of trusted certificates, as a UTF-8 path. Unless one is set, "cacert.pem" beside this module.
    static std::string GetCertificateBundle();
    static void SetCertificateBundle(std::string path) { Current().certificateBundle = std::move(path); }

    static const std::string& GetDeveloperId() { return Current().developerId; }
    static void SetDeveloperId(std::string id) { Current().developerId = std::move(id); }
    static const std::string& GetSigningSecret() { return Current().signingSecret; }
    static void SetSigningSecret(std::string secret) { Current().signingSecret = std::move(secret); }

    // The User-Agent header, and the three texts it is made of.
    static std::string GetUserAgent();
    static const std::string& GetAgentName() { return Current().agentName; }
    static const std::string& GetVersion() { return Current().version; }
    static const std::string& GetLabel() { return Current().label; }

    // Back to what a freshly loaded module has.
    static void Reset() { Current() = {}; }

private:
    struct Settings {
        std::string server;
        std::string clientId;
        int32_t timeout = 0;
        bool debug = false;
        bool sslEnabled = true;
        Port httpPort;
        Port httpsPort;
        Port adminPort = 81;
        std::string proxy;
        std::string certificateBundle;
        std::string developerId;
        std::string signingSecret;
        std::string agentName, version, label;
    };

    static Settings& Current();
};

// Call the pair once around all requests. The result is libcurl's: 0 for success.
int GlobalInit();
void GlobalCleanup();

} // namespace tvclientlib
