// One libcurl handle. Requests that share it share its open connections.
#pragma once

#include <functional>
#include <string>

namespace tvclientlib {

class ConnectionHandle {
public:
    explicit ConnectionHandle(std::string server);
    ConnectionHandle(const ConnectionHandle&) = delete;
    ConnectionHandle& operator=(const ConnectionHandle&) = delete;
    ~ConnectionHandle();

    const std::string& GetServer() const { return mServer; }
    // The CURL*. Null when libcurl could not make one.
    void* GetEasyHandle() const { return mEasyHandle; }

    // Called again and again during every later transfer, also while the server is silent. If it throws, the transfer
    // fails.
    void SetProgressHandler(std::function<void()> handler);

    // Forgets all that a transfer has set. The progress handler and the open connections stay.
    void ClearTransferOptions();

private:
    void InstallProgressHandler();

    void* mEasyHandle;
    std::string mServer;
    std::function<void()> mProgressHandler;
};

} // namespace tvclientlib
