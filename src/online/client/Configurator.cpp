#include "online/client/Configurator.h"

#include <curl/curl.h>
#include <openssl/crypto.h>
#include <windows.h>

#include <filesystem>

namespace tvclientlib {

namespace {

constexpr DWORD kLongestPath = 32768;

// Of the module that holds this code, not of the program that loaded it.
std::filesystem::path ModulePath()
{
    HMODULE module = nullptr;
    ::GetModuleHandleExW(GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS | GET_MODULE_HANDLE_EX_FLAG_UNCHANGED_REFCOUNT,
                         reinterpret_cast<const wchar_t*>(&ModulePath), &module);
    std::wstring path(kLongestPath, L'\0');
    path.resize(::GetModuleFileNameW(module, path.data(), kLongestPath));
    return path;
}

} // namespace

TVConfigurator::Settings& TVConfigurator::Current()
{
    static Settings settings;
    return settings;
}

const std::string& TVConfigurator::GetClientId()
{
    if (Current().clientId.empty())
        throw WrapperException("Client Id MUST be set, in TVConfigurator");
    return Current().clientId;
}

// A bare file name would let whatever folder is current decide whom we trust.
std::string TVConfigurator::GetCertificateBundle()
{
    if (!Current().certificateBundle.empty())
        return Current().certificateBundle;
    const std::u8string path = ModulePath().replace_filename("cacert.pem").u8string();
    return {path.begin(), path.end()};
}

std::string TVConfigurator::GetUserAgent()
{
    return GetAgentName() + " (C++) v" + GetVersion() + "." + GetLabel();
}

int GlobalInit()
{
    // Left to itself, OpenSSL cleans up when the process exits, by which time a plug-in's code is long unloaded. The
    // handlers of std::atexit are the module's own, and run as it unloads.
    static const bool isCryptoReady =
        OPENSSL_init_crypto(OPENSSL_INIT_NO_ATEXIT, nullptr) && std::atexit(OPENSSL_cleanup) == 0;
    if (!isCryptoReady)
        return CURLE_FAILED_INIT;
    return curl_global_init(CURL_GLOBAL_ALL);
}

void GlobalCleanup()
{
    curl_global_cleanup();
}

} // namespace tvclientlib
