/*
 * Runs an HTTP server on the loopback address inside the test process and records the requests it
 * receives. One thread accepts clients and gives each its own thread, which finds out whether the
 * client speaks TLS and then reads requests and sends the handler's replies in turn. The test and
 * these threads share the handler and the recorded requests under one mutex. Threads waiting for a
 * socket poll a common stop token, and stopping joins them all before the listening socket closes.
 */
#include "support/online/LoopbackServer.h"

#include <winsock2.h>

#include "runtime/Win32.h"
#include "support/online/TlsIdentity.h"

#include <mutex>
#include <sstream>
#include <thread>

namespace Testing {

namespace {

// Owns the handle. It can be neither copied nor moved, so the handle is closed once, and a
// Connection has to be built in place.
class Socket {
public:
    explicit Socket(SOCKET socket) : mSocket(socket) {}
    Socket(const Socket&) = delete;
    ~Socket() { ::closesocket(mSocket); }

    SOCKET Get() const { return mSocket; }

    // False when the server is stopped first.
    bool WaitUntilReadable(const std::stop_token& stop) const
    {
        while (!stop.stop_requested()) {
            // Rebuilt each round because select overwrites it. The short timeout is what lets a
            // stop be noticed within about 10 ms.
            fd_set readable{1, {mSocket}};
            timeval patience{.tv_sec = 0, .tv_usec = 10'000};
            // An error also counts as readable, so that a recv which follows reports it.
            if (::select(0, &readable, nullptr, nullptr, &patience) != 0)
                return true;
        }
        return false;
    }

private:
    SOCKET mSocket;
};

// One client's requests and our replies, through TLS if the client opens with a handshake.
class Connection {
public:
    Connection(SOCKET socket, std::stop_token stop) : mSocket(socket), mStop(std::move(stop)) {}

    bool Open(const TlsIdentity& identity)
    {
        char first = 0;
        // Peeking leaves the byte in the socket, so SSL_accept or Receive still reads the stream
        // from its start. A client that closes without sending anything ends here.
        if (!mSocket.WaitUntilReadable(mStop) || ::recv(mSocket.Get(), &first, 1, MSG_PEEK) != 1)
            return false;
        if (first != SSL3_RT_HANDSHAKE)
            return true;
        mTls.reset(SSL_new(identity.Context()));
        SSL_set_fd(mTls.get(), static_cast<int>(mSocket.Get()));
        return SSL_accept(mTls.get()) == 1;
    }

    // Gives the next whole request, or nothing once the server stops, the client closes or a read
    // fails. Bytes beyond the body stay in mInput and begin the next request.
    std::optional<ReceivedRequest> Receive()
    {
        constexpr std::string_view kEndOfHead = "\r\n\r\n";
        while (mInput.find(kEndOfHead) == std::string::npos) {
            if (!ReadMore())
                return std::nullopt;
        }
        ReceivedRequest request = ParseHead(Take(mInput.find(kEndOfHead) + kEndOfHead.size()));
        const auto length = request.headers.find("Content-Length");
        // Without the header the request counts as having no body.
        const size_t bodySize = length == request.headers.end() ? 0 : std::stoul(length->second);
        while (mInput.size() < bodySize) {
            if (!ReadMore())
                return std::nullopt;
        }
        request.body = Take(bodySize);
        return request;
    }

    // Without the body, as for HEAD, Content-Length still tells the size it would have had.
    void Send(const Reply& reply, bool withBody)
    {
        const std::string bytes = "HTTP/1.1 " + std::to_string(reply.status) +
                                  " Status\r\nContent-Length: " + std::to_string(reply.body.size()) + "\r\n\r\n" +
                                  (withBody ? reply.body : "");
        if (mTls)
            SSL_write(mTls.get(), bytes.data(), static_cast<int>(bytes.size()));
        else
            ::send(mSocket.Get(), bytes.data(), static_cast<int>(bytes.size()), 0);
    }

private:
    bool ReadMore()
    {
        char buffer[SSL3_RT_MAX_PLAIN_LENGTH]; // a whole record, so that none waits where select cannot see it
        if (!mSocket.WaitUntilReadable(mStop))
            return false;
        const int count =
            mTls ? SSL_read(mTls.get(), buffer, sizeof buffer) : ::recv(mSocket.Get(), buffer, sizeof buffer, 0);
        if (count > 0)
            mInput.append(buffer, static_cast<size_t>(count));
        // Zero means that the client closed the connection, and a negative count is an error.
        return count > 0;
    }

    std::string Take(size_t count)
    {
        std::string taken = mInput.substr(0, count);
        mInput.erase(0, count);
        return taken;
    }

    ReceivedRequest ParseHead(const std::string& head) const
    {
        ReceivedRequest request{.secure = mTls != nullptr};
        std::istringstream lines(head);
        std::string version, name, value;
        lines >> request.method >> request.target >> version;
        // Skipping white space eats the line break left by the line before, so "Host: a" gives the
        // name "Host" and the value "a". At the blank line that ends the head nothing is left to
        // read, and the loop ends. A repeated header keeps its last value.
        while (std::getline(lines >> std::ws, name, ':') && std::getline(lines, value, '\r'))
            request.headers[name] = value.erase(0, value.find_first_not_of(' '));
        return request;
    }

    Socket mSocket;
    std::stop_token mStop;
    // Declared after mSocket, so it is freed while the socket is still open.
    Orvalo::UniqueHandle<SSL*, SSL_free> mTls;
    std::string mInput;
};

struct WinsockScope {
    WinsockScope()
    {
        WSADATA data;
        ::WSAStartup(MAKEWORD(2, 2), &data);
    }
    ~WinsockScope() { ::WSACleanup(); }
};

uint16_t ListenOnAnyPort(const Socket& socket)
{
    // The port stays 0, which asks the system for a free one; getsockname then tells which it
    // chose.
    sockaddr_in address{.sin_family = AF_INET};
    address.sin_addr.s_addr = ::htonl(INADDR_LOOPBACK);
    int size = sizeof address;
    auto* const generic = reinterpret_cast<sockaddr*>(&address);
    if (::bind(socket.Get(), generic, size) || ::listen(socket.Get(), SOMAXCONN) ||
        ::getsockname(socket.Get(), generic, &size))
        throw std::runtime_error("cannot listen on the loopback address");
    return ::ntohs(address.sin_port);
}

} // namespace

class LoopbackServer::Listener {
public:
    explicit Listener(Handler firstHandler) : handler(std::move(firstHandler))
    {
        // A child process that inherited the socket could keep the port open after Stop.
        mSocket.emplace(::WSASocketW(AF_INET, SOCK_STREAM, 0, nullptr, 0, WSA_FLAG_NO_HANDLE_INHERIT));
        port = ListenOnAnyPort(*mSocket);
        // Started last, since Accept uses the socket at once.
        mThread = std::jthread([this](std::stop_token stop) { Accept(stop); });
    }

    void Stop()
    {
        // Assigning an empty thread asks the old one to stop and joins it, and Accept in turn
        // joins its clients. Only then can the socket go, as Accept still uses it until that
        // point. A second call finds nothing left to do.
        mThread = {};
        mSocket.reset();
    }

    const TlsIdentity identity;
    uint16_t port = 0;

    std::mutex mutex; // guards the next two
    Handler handler;
    std::vector<ReceivedRequest> requests;

private:
    void Accept(const std::stop_token& stop)
    {
        // Threads stay here until Accept returns, which joins them, so the size also numbers the
        // connections from 0.
        std::vector<std::jthread> clients;
        while (mSocket->WaitUntilReadable(stop)) {
            const SOCKET client = ::accept(mSocket->Get(), nullptr, nullptr);
            // The lambda copies the listener's token and takes none of its own, so one stop
            // request reaches all clients.
            clients.emplace_back([=, this, number = static_cast<int>(clients.size())] {
                Serve(Connection(client, stop), number);
                // Frees what OpenSSL keeps for this thread, after Serve has ended and its
                // connection is gone.
                OPENSSL_thread_stop();
            });
        }
    }

    void Serve(Connection connection, int number)
    {
        if (!connection.Open(identity))
            return;
        while (std::optional<ReceivedRequest> request = connection.Receive()) {
            request->connection = number;
            // If the handler gives no reply, nothing is sent, and the connection stays open for a
            // further request.
            if (const std::optional<Reply> reply = RecordAndAnswer(*request))
                connection.Send(*reply, request->method != "HEAD");
        }
    }

    std::optional<Reply> RecordAndAnswer(const ReceivedRequest& request)
    {
        // Held while the handler runs, so handlers run one at a time. A handler must not call
        // SetHandler or Requests on its own server, as they take the same mutex.
        const std::lock_guard lock(mutex);
        // Recorded before the reply goes out, so a client that has its answer finds the request in
        // the list.
        requests.push_back(request);
        return handler(request);
    }

    // Declared before the socket and the thread, so Winsock is shut down after both are gone.
    WinsockScope mWinsock;
    std::optional<Socket> mSocket;
    std::jthread mThread;
};

LoopbackServer::LoopbackServer(Handler handler) : mListener(std::make_unique<Listener>(std::move(handler)))
{
    // libcurl would otherwise go through any proxy that the developer's environment names.
    ::SetEnvironmentVariableW(L"no_proxy", L"127.0.0.1,localhost");
}

// Defined here because deleting the Listener needs its complete type.
LoopbackServer::~LoopbackServer() = default;

uint16_t LoopbackServer::Port() const
{
    // Needs no lock: the port is set before the thread starts and does not change afterwards.
    return mListener->port;
}

std::string LoopbackServer::Certificate() const
{
    return mListener->identity.CertificateAsPem();
}

void LoopbackServer::SetHandler(Handler handler)
{
    // Waits for a handler that is running; the new one answers from the next request on.
    const std::lock_guard lock(mListener->mutex);
    mListener->handler = std::move(handler);
}

void LoopbackServer::Stop()
{
    mListener->Stop();
}

std::vector<ReceivedRequest> LoopbackServer::Requests() const
{
    const std::lock_guard lock(mListener->mutex);
    // Copied under the lock, so requests that arrive later do not touch the caller's list.
    return mListener->requests;
}

std::vector<std::string> LoopbackServer::RequestLines() const
{
    std::vector<std::string> lines;
    for (const ReceivedRequest& request : Requests())
        lines.push_back(request.Line());
    return lines;
}

} // namespace Testing
