// A web server on 127.0.0.1 for the length of a test. It speaks plain HTTP and TLS on the same port, so that its
// address can stand wherever a host name is configured. Its certificate is made afresh, and nobody trusts it unless
// told to.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Testing {

struct ReceivedRequest {
    bool secure = false;
    int connection = 0; // numbered from 0 as they are accepted
    std::string method;
    std::string target; // the path and the query, as sent
    std::map<std::string, std::string> headers;
    std::string body;

    // Such as "GET https:/v1.0/keys.xml?a=b".
    std::string Line() const { return method + (secure ? " https:" : " http:") + target; }
};

struct Reply {
    int status = 200;
    std::string body;
};

class LoopbackServer {
public:
    // Runs on the server's threads, for one request at a time. Without a reply, the server stays silent.
    using Handler = std::function<std::optional<Reply>(const ReceivedRequest&)>;

    explicit LoopbackServer(Handler handler);
    ~LoopbackServer();

    // "127.0.0.1:PORT"
    std::string Address() const { return "127.0.0.1:" + std::to_string(Port()); }
    uint16_t Port() const;
    // In PEM form: the content of a "cacert.pem" that trusts this server.
    std::string Certificate() const;

    void SetHandler(Handler handler);
    void AlwaysReply(Reply reply)
    {
        SetHandler([reply](const ReceivedRequest&) { return reply; });
    }
    void StaySilent()
    {
        SetHandler([](const ReceivedRequest&) { return std::nullopt; });
    }
    // From now on, connections are refused.
    void Stop();

    std::vector<ReceivedRequest> Requests() const;
    std::vector<std::string> RequestLines() const;

private:
    class Listener;

    std::unique_ptr<Listener> mListener;
};

} // namespace Testing
