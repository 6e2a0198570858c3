#include "online/client/ConnectionHandle.h"

#include <curl/curl.h>

namespace tvclientlib {

namespace {

int OnProgress(void* handler, curl_off_t, curl_off_t, curl_off_t, curl_off_t) noexcept
{
    constexpr int kGoOn = 0, kAbort = 1;
    try {
        (*static_cast<std::function<void()>*>(handler))();
        return kGoOn;
    } catch (...) {
        return kAbort;
    }
}

} // namespace

ConnectionHandle::ConnectionHandle(std::string server) : mEasyHandle(curl_easy_init()), mServer(std::move(server)) {}

ConnectionHandle::~ConnectionHandle()
{
    curl_easy_cleanup(mEasyHandle);
}

void ConnectionHandle::SetProgressHandler(std::function<void()> handler)
{
    mProgressHandler = std::move(handler);
    InstallProgressHandler();
}

void ConnectionHandle::ClearTransferOptions()
{
    if (mEasyHandle)
        curl_easy_reset(mEasyHandle);
    InstallProgressHandler();
}

void ConnectionHandle::InstallProgressHandler()
{
    if (!mEasyHandle)
        return;
    curl_easy_setopt(mEasyHandle, CURLOPT_NOPROGRESS, long{!mProgressHandler});
    curl_easy_setopt(mEasyHandle, CURLOPT_XFERINFOFUNCTION, OnProgress);
    curl_easy_setopt(mEasyHandle, CURLOPT_XFERINFODATA, &mProgressHandler);
}

} // namespace tvclientlib
