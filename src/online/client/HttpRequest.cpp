#include "online/client/HttpRequest.h"

#include <curl/curl.h>

#include <istream>
#include <ostream>

namespace tvclientlib {

namespace {

using CurlText = std::unique_ptr<char, decltype([](char* text) { curl_free(text); })>;

// No exception may pass through libcurl.
template <typename Result>
Result ValueOrOnException(Result failure, const auto& action) noexcept
{
    try {
        return action();
    } catch (...) {
        return failure;
    }
}

int OnDebug(CURL*, curl_infotype type, char* data, size_t size, void* context)
{
    constexpr std::pair<curl_infotype, void (DebugListener::*)(std::string_view)> kCallbacks[] = {
        {CURLINFO_TEXT, &DebugListener::OnText},
        {CURLINFO_HEADER_IN, &DebugListener::OnHeaderIn},
        {CURLINFO_HEADER_OUT, &DebugListener::OnHeaderOut},
        {CURLINFO_DATA_IN, &DebugListener::OnDataIn},
        {CURLINFO_DATA_OUT, &DebugListener::OnDataOut},
    };
    return ValueOrOnException(0, [&] {
        for (const auto& [kind, callback] : kCallbacks) {
            if (kind == type)
                (static_cast<DebugListener*>(context)->*callback)({data, size});
        }
        return 0;
    });
}

} // namespace

// One use of a handle. It holds all that libcurl is given pointers to, and makes the handle forget them when it goes.
class AbstractHttpRequest::Transfer {
public:
    Transfer(AbstractHttpRequest& request, ConnectionHandle& connection) : mRequest(request), mConnection(connection) {}
    Transfer(const Transfer&) = delete;
    Transfer& operator=(const Transfer&) = delete;

    ~Transfer()
    {
        mConnection.ClearTransferOptions();
        curl_slist_free_all(mHeaders);
    }

    void SetDestination(const std::string& url)
    {
        if (!TVConfigurator::GetProxy().empty())
            Set(CURLOPT_PROXY, TVConfigurator::GetProxy().c_str());
        if (mRequest.UsesTls()) {
            constexpr long kCertificateMustNameHost = 2;
            Set(CURLOPT_SSL_VERIFYPEER, 1L);
            Set(CURLOPT_SSL_VERIFYHOST, kCertificateMustNameHost);
            Set(CURLOPT_CAINFO, TVConfigurator::GetCertificateBundle().c_str());
        }
        Set(CURLOPT_URL, url.c_str());
        if (const long timeout = mRequest.mTimeout.value_or(TVConfigurator::GetTimeout()); timeout > 0)
            Set(CURLOPT_TIMEOUT, timeout);
    }

    void SetDiagnostics()
    {
        Set(CURLOPT_VERBOSE, long{mRequest.mVerbose.value_or(TVConfigurator::IsDebug())});
        Set(CURLOPT_ERRORBUFFER, mErrorText);
        if (mRequest.mTraceStream)
            Set(CURLOPT_STDERR, mRequest.mTraceStream);
        if (mRequest.mDebugListener) {
            Set(CURLOPT_DEBUGFUNCTION, OnDebug);
            Set(CURLOPT_DEBUGDATA, mRequest.mDebugListener);
        }
    }

    // libcurl leaves out a header whose value is empty. For "Expect" that stops it from waiting before an upload.
    void SetHeaders(const ParameterMap& headers)
    {
        AddHeaderLine("Expect: ");
        for (const auto& [name, header] : headers) {
            if (header.IsOrdinary())
                AddHeaderLine(name + ": " + header.GetValue());
        }
        Set(CURLOPT_HTTPHEADER, mHeaders);
        Set(CURLOPT_USERAGENT, TVConfigurator::GetUserAgent().c_str());
    }

    void SetOutput(std::ostream* output)
    {
        mOutput = output;
        Set(CURLOPT_WRITEFUNCTION, OnWrite);
        Set(CURLOPT_WRITEDATA, this);
    }

    void SetMethod(HttpMethod method, Upload upload)
    {
        switch (method) {
        case HttpMethod::kGet:
            break;
        case HttpMethod::kHead:
            Set(CURLOPT_NOBODY, 1L);
            Set(CURLOPT_HEADER, 1L);
            break;
        case HttpMethod::kDelete:
            Set(CURLOPT_CUSTOMREQUEST, "DELETE");
            break;
        case HttpMethod::kPut:
            mInput = upload.stream;
            Set(CURLOPT_UPLOAD, 1L);
            Set(CURLOPT_READFUNCTION, OnRead);
            Set(CURLOPT_READDATA, this);
            Set(CURLOPT_INFILESIZE_LARGE, curl_off_t{upload.size});
            break;
        }
    }

    int32_t Run()
    {
        long status = kFailedTransferStatus;
        if (mFullySetUp && curl_easy_perform(mConnection.GetEasyHandle()) == CURLE_OK)
            curl_easy_getinfo(mConnection.GetEasyHandle(), CURLINFO_RESPONSE_CODE, &status);
        return status;
    }

private:
    void Set(CURLoption option, auto value)
    {
        mFullySetUp &= curl_easy_setopt(mConnection.GetEasyHandle(), option, value) == CURLE_OK;
    }

    void AddHeaderLine(const std::string& line)
    {
        if (curl_slist* longer = curl_slist_append(mHeaders, line.c_str()))
            mHeaders = longer;
        else
            mFullySetUp = false;
    }

    // Taking fewer bytes than offered stops the transfer.
    size_t Write(std::string_view bytes)
    {
        if (bytes.size() > kLargestAnswer - mReceived)
            return 0;
        mReceived += bytes.size();
        if (!mOutput)
            return mRequest.OnData(bytes);
        return mOutput->write(bytes.data(), std::ssize(bytes)) ? bytes.size() : 0;
    }

    size_t Read(std::span<char> buffer)
    {
        if (!mInput)
            return mRequest.OnReadData(buffer).value_or(CURL_READFUNC_ABORT);
        mInput->read(buffer.data(), std::ssize(buffer));
        return mInput->bad() ? CURL_READFUNC_ABORT : static_cast<size_t>(mInput->gcount());
    }

    static size_t OnWrite(char* data, size_t size, size_t count, void* self)
    {
        return ValueOrOnException<size_t>(0, [&] { return static_cast<Transfer*>(self)->Write({data, size * count}); });
    }

    static size_t OnRead(char* data, size_t size, size_t count, void* self)
    {
        return ValueOrOnException<size_t>(CURL_READFUNC_ABORT, [&] {
            return static_cast<Transfer*>(self)->Read({data, size * count});
        });
    }

    AbstractHttpRequest& mRequest;
    ConnectionHandle& mConnection;
    curl_slist* mHeaders = nullptr;
    std::ostream* mOutput = nullptr;
    std::istream* mInput = nullptr;
    size_t mReceived = 0;
    char mErrorText[CURL_ERROR_SIZE] = {};
    bool mFullySetUp = true;
};

std::string EscapeUrlComponent(const std::string& text)
{
    const CurlText escaped(curl_easy_escape(nullptr, text.c_str(), static_cast<int>(text.size())));
    if (!escaped)
        throw std::bad_alloc();
    return escaped.get();
}

std::string AbstractHttpRequest::GetBaseUrl() const
{
    std::string url = UsesTls() ? "https://" : "http://";
    url += mServer.empty() ? TVConfigurator::GetServer() : mServer;
    if (const Port port = GetEffectivePort())
        url += ":" + std::to_string(*port);
    return url + "/";
}

std::string AbstractHttpRequest::BuildQueryString(const ParameterMap& parameters)
{
    std::string query;
    for (const auto& [name, parameter] : parameters) {
        if (parameter.IsOrdinary())
            query +=
                (query.empty() ? "" : "&") + EscapeUrlComponent(name) + "=" + EscapeUrlComponent(parameter.GetValue());
    }
    return query;
}

int32_t AbstractHttpRequest::Perform(const std::string& path, std::ostream* output, const ParameterMap& headers,
                                     HttpMethod method, Upload upload)
{
    const std::string baseUrl = GetBaseUrl();
    std::unique_ptr<ConnectionHandle> ownConnection;
    std::unique_ptr<ConnectionHandle>& connection = mConnectionSlot ? *mConnectionSlot : ownConnection;
    if (!connection)
        connection = std::make_unique<ConnectionHandle>(baseUrl);
    if (!connection->GetEasyHandle())
        return kFailedTransferStatus;

    Transfer transfer(*this, *connection);
    transfer.SetDestination(baseUrl + path);
    transfer.SetDiagnostics();
    transfer.SetHeaders(headers);
    transfer.SetOutput(output);
    transfer.SetMethod(method, upload);
    return transfer.Run();
}

bool AbstractHttpRequest::UsesTls() const
{
    return mMode == RequestMode::kSecure && TVConfigurator::IsSslEnabled();
}

Port AbstractHttpRequest::GetEffectivePort() const
{
    if (mPort)
        return mPort;
    switch (mMode) {
    case RequestMode::kSecure:
        return TVConfigurator::GetHttpsPort();
    case RequestMode::kAdministration:
        return TVConfigurator::GetAdminPort();
    default:
        return TVConfigurator::GetHttpPort();
    }
}

} // namespace tvclientlib
