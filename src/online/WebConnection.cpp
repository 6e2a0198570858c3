#include "online/WebConnection.h"

#include "graphics/skin/Cursor.h"
#include "online/client/Responses.h"
#include "online/client/ServiceRequests.h"
#include "runtime/text/String.h"

#include <charconv>
#include <sstream>

namespace Project {

using namespace tvclientlib;

namespace {

constexpr auto kServerKey = "$$$/private/Aplanis/TVDotComServer=profiles.corvane.example";
constexpr auto kClientIdKey = "$$$/private/Aplanis/TVDotComClientID=5f0c2a7e-91d4-4b63-8e1a-c7b3d60f9a42";
constexpr auto kClientDomainKey = "$$$/private/Aplanis/TVDotComClientDomain=qvpfiles";
constexpr int32_t kTimeoutSeconds = 20;

std::string LocalizedBytes(const char* key)
{
    return std::string(Orvalo::Localized(key).GetUtf8Bytes());
}

// The body of a successful answer.
std::optional<std::string> Fetch(AbstractHttpRequest& request, std::unique_ptr<ConnectionHandle>& handle)
{
    request.SetConnection(handle);
    std::ostringstream body;
    if (!IsSuccessStatus(request.Execute(&body)))
        return std::nullopt;
    return std::move(body).str();
}

bool IsOk(const BaseResponse& response)
{
    return response.GetStatus() == "ok";
}

bool NeedsEscape(char c)
{
    return !(c == '*' || (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'));
}

// The byte that a "%" and two hexadecimal digits at the head of the text stand for.
std::optional<char> LeadingEscape(std::string_view text)
{
    if (text.size() < 3 || text[0] != '%')
        return std::nullopt;
    uint8_t byte = 0;
    if (std::from_chars(text.data() + 1, text.data() + 3, byte, 16).ptr != text.data() + 3)
        return std::nullopt;
    return static_cast<char>(byte);
}

} // namespace

TWebConnection::TWebConnection()
    : mServer(LocalizedBytes(kServerKey)),
      mClientId(LocalizedBytes(kClientIdKey)),
      mClientDomain(LocalizedBytes(kClientDomainKey))
{
}

void TWebConnection::Connect()
{
    mHandle = std::make_unique<ConnectionHandle>(mServer);
    TVConfigurator::SetServer(mServer);
    TVConfigurator::SetClientId(mClientId);
    TVConfigurator::SetTimeout(kTimeoutSeconds);
    mHandle->SetProgressHandler(OnTransferProgress);
}

void TWebConnection::OnTransferProgress()
{
    Orvalo::GetWaitCursor().Set();
}

KeyListing TWebConnection::ListGKeys(std::string_view pattern)
{
    ListGKeysRequest request;
    request.SetWildcardFilter(Escape(pattern));
    const auto body = Fetch(request, mHandle);
    if (!body)
        return {KeyListing::Outcome::kNoAnswer};

    const ListGKeysResponse response(*body);
    if (!IsOk(response))
        return {KeyListing::Outcome::kRefused};

    KeyListing listing;
    for (const XmlNode& key : response.GetRoot().GetChild("keys").GetChildren())
        listing.keys.push_back({Unescape(key.GetAttribute("id")), Unescape(key.GetText())});
    return listing;
}

std::optional<std::string> TWebConnection::GetProfileForDomain()
{
    static std::optional<std::string> knownAccount;
    if (knownAccount)
        return knownAccount;

    GetProfileForDomainRequest request;
    request.SetPersonalDomain(mClientDomain);
    request.SetFormat("xml");
    const GetProfileForDomainResponse response(Fetch(request, mHandle).value_or(""));
    const std::string account = response.GetRoot().GetChild("profile").GetAttribute("id");
    if (IsOk(response) && !account.empty())
        knownAccount = account;
    return knownAccount;
}

std::optional<std::string> TWebConnection::GetAsset(const std::string& assetId)
{
    const auto account = GetProfileForDomain();
    if (!account)
        return std::nullopt;

    GetAssetRequest request(Ticket::GetShared());
    request.SetAccountId(*account);
    request.SetAssetId(assetId);
    return Fetch(request, mHandle);
}

std::string TWebConnection::Escape(std::string_view text)
{
    constexpr auto kDigits = "0123456789ABCDEF";
    std::string escaped;
    for (const char c : text) {
        const auto byte = static_cast<uint8_t>(c);
        if (NeedsEscape(c))
            escaped += {'%', kDigits[byte / 16], kDigits[byte % 16]};
        else
            escaped += c;
    }
    return escaped;
}

std::string TWebConnection::Unescape(std::string_view text)
{
    std::string plain;
    while (!text.empty()) {
        const auto escaped = LeadingEscape(text);
        plain += escaped.value_or(text.front());
        text.remove_prefix(escaped ? 3 : 1);
    }
    // The texts go on to the host as C strings.
    return plain.substr(0, plain.find('\0'));
}

bool DownloadOnlineProfile(const std::string& assetId, TLensCameraProfiles& profiles)
{
    TWebConnection connection;
    connection.Connect();
    const auto document = connection.GetAsset(assetId);
    return document && profiles.ReadXmp(*document);
}

} // namespace Project
