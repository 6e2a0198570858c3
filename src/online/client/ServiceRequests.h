// The three things we ask of the online service. Construct one, call its setters and SetConnection, then Execute it.
// The constructors throw WrapperException when no client identifier is configured.
#pragma once

#include "online/client/AuthenticatedRequest.h"

namespace tvclientlib {

// The keys that match a pattern; read the answer with ListGKeysResponse. The only one of the three that uses TLS.
class ListGKeysRequest : public AuthenticatedRequest {
public:
    explicit ListGKeysRequest(ParameterMap parameters = {});

    void SetWildcardFilter(std::string filter) { SetParameter("wildcard_filter", std::move(filter)); }

    int32_t Execute(std::ostream* output) override;
};

// The account that owns a domain; read the answer with GetProfileForDomainResponse.
class GetProfileForDomainRequest : public AuthenticatedRequest {
public:
    explicit GetProfileForDomainRequest(ParameterMap parameters = {});

    void SetPersonalDomain(std::string domain) { SetParameter("personal_domain", std::move(domain)); }
    void SetFormat(std::string format) { SetParameter(".format", std::move(format)); }

    int32_t Execute(std::ostream* output) override;
};

// One of an account's files, as it is.
class GetAssetRequest : public AuthenticatedRequest {
public:
    explicit GetAssetRequest(const Ticket& ticket, ParameterMap parameters = {});

    // Give these unescaped. With "." or ".." for either, the request fails without being sent.
    void SetAccountId(std::string id) { SetParameter("account_id", std::move(id)); }
    void SetAssetId(std::string id) { SetParameter("asset_id", std::move(id)); }

    int32_t Execute(std::ostream* output) override;
};

} // namespace tvclientlib
