// A request to the online service: its path comes from a template, and its headers say who is asking.
#pragma once

#include "online/client/HttpRequest.h"
#include "online/client/Ticket.h"

namespace tvclientlib {

class AuthenticatedRequest : public AbstractHttpRequest {
public:
    using AbstractHttpRequest::AbstractHttpRequest;

    // "client_id" becomes a header instead. An empty name is ignored.
    void SetParameter(const std::string& name, std::string value);
    // Leaves a parameter that is already there alone.
    void SetDefaultParameter(const std::string& name, Parameter value);

    void SetSigned(bool sign) { mSign = sign; }
    void SetContentRange(std::string range) { mContentRange = std::move(range); }
    void SetRange(std::string range) { mRange = std::move(range); }

    virtual ParameterMap GetHeaders() const;
    static std::string Sign(const ParameterMap& parameters);

    // Puts each parameter, unescaped, in the place of the first "{name}", and takes those it has used out of the map.
    // The value of ".format" gets its dot.
    static std::string ExpandTemplate(std::string pathTemplate, ParameterMap& parameters);

protected:
    // From the parameter "client_id", else from the configuration; throws WrapperException when that has none.
    void AddClientId();
    void AddTicket(const Ticket& ticket);

    // A GET. The parameters that the template does not use make the query.
    int32_t ExecuteTemplate(std::string pathTemplate, ParameterMap parameters, std::ostream* output);

private:
    bool mSign = false;
    std::string mContentRange;
    std::string mRange;
};

} // namespace tvclientlib
