// Signs a request's parameters with the configured secret.
#pragma once

#include "online/client/Parameter.h"

namespace tvclientlib {

class RequestSigner {
public:
    // The HMAC-SHA-256, in Base64, of all names and values run together in lower case. Empty without a secret.
    static std::string Sign(const ParameterMap& parameters);
};

} // namespace tvclientlib
