// The plug-in's connection to the online profile service. One is made for each thing that the user asks for, and its
// requests block under the busy cursor until they are answered or have timed out.
#pragma once

#include "correction/profiles/LensCameraProfiles.h"
#include "online/client/ConnectionHandle.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Project {

// The service's index is a list of these, one for each profile.
struct ServiceKey {
    std::string name;
    std::string value;
};

struct KeyListing {
    enum class Outcome { kListed, kNoAnswer, kRefused };

    Outcome outcome = Outcome::kListed;
    std::vector<ServiceKey> keys{};
};

class TWebConnection {
public:
    // The server's name and our identity are localized strings, so a host can point us elsewhere.
    TWebConnection();

    // The requests need a connection. The destructor ends one that is still open.
    void Connect();
    void Disconnect() { mHandle.reset(); }

    // "*" is the pattern's wildcard.
    KeyListing ListGKeys(std::string_view pattern);
    // The account that owns the profiles. Once found, it is remembered for as long as the module stays loaded.
    std::optional<std::string> GetProfileForDomain();
    std::optional<std::string> GetAsset(const std::string& assetId);

    // The form in which the service stores keys: all but letters, digits and "*" is percent-encoded.
    static std::string Escape(std::string_view text);
    static std::string Unescape(std::string_view text);

private:
    static void OnTransferProgress();

    std::unique_ptr<tvclientlib::ConnectionHandle> mHandle;
    std::string mServer;
    std::string mClientId;
    std::string mClientDomain;
};

// False when the asset cannot be had, or is no lens profile.
[[nodiscard]] bool DownloadOnlineProfile(const std::string& assetId, TLensCameraProfiles& profiles);

} // namespace Project
