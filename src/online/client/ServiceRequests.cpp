#include "online/client/ServiceRequests.h"

namespace tvclientlib {

namespace {

constexpr char kApiVersion[] = "v1.0";

// False for the two names that no escaping stops from meaning a place in the path.
bool EscapeAsPathSegment(ParameterMap& parameters, const std::string& name)
{
    const auto entry = parameters.find(name);
    if (entry == parameters.end() || !entry->second.IsOrdinary())
        return true;
    const std::string segment = EscapeUrlComponent(entry->second.GetValue());
    entry->second = Parameter(segment);
    return segment != "." && segment != "..";
}

} // namespace

ListGKeysRequest::ListGKeysRequest(ParameterMap parameters)
    : AuthenticatedRequest(RequestMode::kSecure, std::move(parameters))
{
    AddClientId();
    SetDefaultParameter("api_version", Parameter(kApiVersion));
    SetDefaultParameter(".format", Parameter("xml"));
}

int32_t ListGKeysRequest::Execute(std::ostream* output)
{
    return ExecuteTemplate("{api_version}/keys{.format}", mParameters, output);
}

GetProfileForDomainRequest::GetProfileForDomainRequest(ParameterMap parameters)
    : AuthenticatedRequest(RequestMode::kOrdinary, std::move(parameters))
{
    AddClientId();
    SetDefaultParameter("api_version", Parameter(kApiVersion));
}

int32_t GetProfileForDomainRequest::Execute(std::ostream* output)
{
    return ExecuteTemplate("{api_version}/profiles{.format}", mParameters, output);
}

GetAssetRequest::GetAssetRequest(const Ticket& ticket, ParameterMap parameters)
    : AuthenticatedRequest(RequestMode::kOrdinary, std::move(parameters))
{
    AddTicket(ticket);
    AddClientId();
    SetDefaultParameter("api_version", Parameter(kApiVersion));
}

// Both ids come from the server's answers, and must not be able to steer the request elsewhere.
int32_t GetAssetRequest::Execute(std::ostream* output)
{
    ParameterMap parameters = mParameters;
    if (!EscapeAsPathSegment(parameters, "account_id") || !EscapeAsPathSegment(parameters, "asset_id"))
        return kFailedTransferStatus;
    return ExecuteTemplate("{api_version}/accounts/{account_id}/assets/{asset_id}", std::move(parameters), output);
}

} // namespace tvclientlib
