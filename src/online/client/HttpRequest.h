// The base of all requests: parameters, headers and the way to the server. Transfers are synchronous, and report
// through their status alone.
#pragma once

#include "online/client/Configurator.h"
#include "online/client/ConnectionHandle.h"
#include "online/client/Parameter.h"

#include <cstdio>
#include <iosfwd>
#include <memory>
#include <string_view>

namespace tvclientlib {

// What every request answers that got no complete answer: no connection, a time-out, an untrusted certificate, or
// an answer beyond the largest.
constexpr int32_t kFailedTransferStatus = 400;

// A lens profile takes some KiB, and a key listing a few hundred bytes for each profile that it names. Without a bound
// a server could have us gather gigabytes before the time-out; beyond this, a transfer ends as failed.
constexpr size_t kLargestAnswer = size_t{16} << 20;

constexpr bool IsSuccessStatus(int32_t status)
{
    return status >= 200 && status < 300;
}

// Picks the scheme and the port. Only kSecure uses TLS.
enum class RequestMode { kOrdinary, kSecure, kAdministration };

enum class HttpMethod { kGet = 0, kPut = 2, kHead = 3, kDelete = 4 };

// What a PUT sends. Without a stream, the bytes come from the request's OnReadData.
struct Upload {
    int64_t size = 0;
    std::istream* stream = nullptr;
};

// Hears what libcurl does during a verbose request.
class DebugListener {
public:
    virtual ~DebugListener() = default;

    virtual void OnText(std::string_view text) = 0;
    virtual void OnHeaderIn(std::string_view header) = 0;
    virtual void OnHeaderOut(std::string_view header) = 0;
    virtual void OnDataIn(std::string_view data) = 0;
    virtual void OnDataOut(std::string_view data) = 0;
};

// Percent-encodes all but letters, digits and "-._~".
std::string EscapeUrlComponent(const std::string& text);

class AbstractHttpRequest {
public:
    AbstractHttpRequest(RequestMode mode, ParameterMap parameters) : mParameters(std::move(parameters)), mMode(mode) {}
    virtual ~AbstractHttpRequest() = default;

    // Returns the HTTP status. Without a stream, the body goes to OnData.
    virtual int32_t Execute(std::ostream* output) = 0;

    // Shares the handle in the slot, making one if it is empty. The slot must outlive the request.
    void SetConnection(std::unique_ptr<ConnectionHandle>& slot) { mConnectionSlot = &slot; }
    void SetHeader(const std::string& name, Parameter value) { mHeaders[name] = std::move(value); }

    // In place of the configured values.
    void SetServer(std::string server) { mServer = std::move(server); }
    void SetPort(uint16_t port) { mPort = port; }
    void SetTimeout(int32_t seconds) { mTimeout = seconds; }

    // A verbose request reports to the listener, else to the trace stream, else to standard error.
    void SetVerbose(bool verbose) { mVerbose = verbose; }
    void SetDebugListener(DebugListener* listener) { mDebugListener = listener; }
    void SetTraceStream(std::FILE* stream) { mTraceStream = stream; }

    // Ends with a slash.
    std::string GetBaseUrl() const;
    static std::string BuildQueryString(const ParameterMap& parameters);

    // The path follows the base URL, and includes the query.
    int32_t Perform(const std::string& path, std::ostream* output, const ParameterMap& headers, HttpMethod method,
                    Upload upload = {});
    int32_t Get(const std::string& path, std::ostream* output, const ParameterMap& headers)
    {
        return Perform(path, output, headers, HttpMethod::kGet);
    }

protected:
    // Returns how many bytes it took. Fewer than all fails the transfer.
    virtual size_t OnData(std::string_view) { return 0; }
    // Returns how many bytes it gave, and 0 at the end. No answer fails the transfer.
    virtual std::optional<size_t> OnReadData(std::span<char>) { return std::nullopt; }

    ParameterMap mParameters;
    ParameterMap mHeaders;

private:
    class Transfer;

    bool UsesTls() const;
    Port GetEffectivePort() const;

    RequestMode mMode;
    std::unique_ptr<ConnectionHandle>* mConnectionSlot = nullptr;
    std::string mServer;
    Port mPort;
    std::optional<int32_t> mTimeout;
    std::optional<bool> mVerbose;
    DebugListener* mDebugListener = nullptr;
    std::FILE* mTraceStream = nullptr;
};

} // namespace tvclientlib
