#include "online/client/AuthenticatedRequest.h"

#include "online/client/RequestSigner.h"

namespace tvclientlib {

namespace {

constexpr char kClientIdParameter[] = "client_id";
constexpr char kClientIdHeader[] = "X-CLIENT-ID";

bool FillPlaceholder(std::string& path, const std::string& name, const std::string& value)
{
    const std::string placeholder = "{" + name + "}";
    const size_t position = path.find(placeholder);
    if (position == std::string::npos)
        return false;
    path.replace(position, placeholder.size(), name == ".format" && !value.empty() ? "." + value : value);
    return true;
}

} // namespace

void AuthenticatedRequest::SetParameter(const std::string& name, std::string value)
{
    if (name == kClientIdParameter)
        SetHeader(kClientIdHeader, Parameter(std::move(value)));
    else if (!name.empty())
        mParameters[name] = Parameter(std::move(value));
}

void AuthenticatedRequest::SetDefaultParameter(const std::string& name, Parameter value)
{
    mParameters.emplace(name, std::move(value));
}

ParameterMap AuthenticatedRequest::GetHeaders() const
{
    ParameterMap headers = mHeaders;
    if (!mContentRange.empty())
        headers["Content-Range"] = Parameter(mContentRange);
    if (!mRange.empty())
        headers["Range"] = Parameter(mRange);
    return headers;
}

std::string AuthenticatedRequest::Sign(const ParameterMap& parameters)
{
    return RequestSigner::Sign(parameters);
}

std::string AuthenticatedRequest::ExpandTemplate(std::string pathTemplate, ParameterMap& parameters)
{
    for (auto entry = parameters.begin(); entry != parameters.end();) {
        const auto& [name, parameter] = *entry;
        const bool used = parameter.IsOrdinary() && FillPlaceholder(pathTemplate, name, parameter.GetValue());
        entry = used ? parameters.erase(entry) : std::next(entry);
    }
    return pathTemplate;
}

void AuthenticatedRequest::AddClientId()
{
    const auto given = mParameters.extract(kClientIdParameter);
    SetHeader(kClientIdHeader, Parameter(given ? given.mapped().GetValue() : TVConfigurator::GetClientId()));
}

void AuthenticatedRequest::AddTicket(const Ticket& ticket)
{
    SetDefaultParameter("account_id", Parameter(ticket.GetAccountId()));
    SetHeader("X-AUTH-TICKET", Parameter(ticket.GetTicket()));
    SetHeader("X-AUTH-TICKET-NONCE", Parameter(ticket.GetNonce()));
}

int32_t AuthenticatedRequest::ExecuteTemplate(std::string pathTemplate, ParameterMap parameters, std::ostream* output)
{
    std::string path = ExpandTemplate(std::move(pathTemplate), parameters);
    if (const std::string query = BuildQueryString(parameters); !query.empty())
        path += "?" + query;

    if (!TVConfigurator::GetDeveloperId().empty())
        SetHeader("X-DEV-ID", Parameter(TVConfigurator::GetDeveloperId()));
    if (mSign)
        SetHeader("X-API-SIG", Parameter(Sign(parameters)));
    return Get(path, output, GetHeaders());
}

} // namespace tvclientlib
