#include "online/client/RequestSigner.h"

#include "online/client/Configurator.h"

#include <openssl/evp.h>
#include <openssl/hmac.h>

namespace tvclientlib {

namespace {

std::string ToLowerAscii(std::string text)
{
    for (char& c : text) {
        if (c >= 'A' && c <= 'Z')
            c += 'a' - 'A';
    }
    return text;
}

// Of names that differ only in case, the first in byte order counts.
std::string TextToSign(const ParameterMap& parameters)
{
    std::map<std::string, std::string> lowered;
    for (const auto& [name, parameter] : parameters) {
        if (parameter.IsOrdinary())
            lowered.emplace(ToLowerAscii(name), ToLowerAscii(parameter.GetValue()));
    }
    std::string text;
    for (const auto& [name, value] : lowered)
        text += name + value;
    return text;
}

} // namespace

std::string RequestSigner::Sign(const ParameterMap& parameters)
{
    const std::string& secret = TVConfigurator::GetSigningSecret();
    if (secret.empty())
        return {};

    const std::string text = TextToSign(parameters);
    unsigned char code[EVP_MAX_MD_SIZE];
    unsigned int codeSize = 0;
    HMAC(EVP_sha256(), secret.data(), static_cast<int>(secret.size()),
         reinterpret_cast<const unsigned char*>(text.data()), text.size(), code, &codeSize);

    unsigned char base64[EVP_ENCODE_LENGTH(EVP_MAX_MD_SIZE)];
    const int length = EVP_EncodeBlock(base64, code, static_cast<int>(codeSize));
    return {base64, base64 + length};
}

} // namespace tvclientlib
