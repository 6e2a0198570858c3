/*
 * Sends requests to the fixture's loopback server and checks how the mode, the configuration and
 * the request's own settings decide the URL, and what becomes of the answer. PlainRequest is a
 * bare GET in a chosen mode. A transfer that fails reports status 400 instead of throwing, whereas
 * a status sent by the server is passed on unchanged. The last tests pass one connection handle
 * from request to request to see what it keeps and what it forgets.
 */
#include "online/client/ClientFixture.h"

#include <filesystem>

namespace tvclientlib {
namespace {

using namespace testing;

using HttpRequest = ClientFixture;

struct PlainRequest : AbstractHttpRequest {
    explicit PlainRequest(RequestMode mode = RequestMode::kOrdinary) : AbstractHttpRequest(mode, {}) {}
    int32_t Execute(std::ostream* output) override { return Get("v1.0/keys.xml", output, mHeaders); }
};

TEST_F(HttpRequest, TheModePicksSchemeAndPortUnlessTheRequestHasItsOwn)
{
    using enum RequestMode;
    TVConfigurator::SetServer("a.corvane.example");
    EXPECT_EQ(PlainRequest(kOrdinary).GetBaseUrl(), "http://a.corvane.example/");
    EXPECT_EQ(PlainRequest(kSecure).GetBaseUrl(), "https://a.corvane.example/");
    EXPECT_EQ(PlainRequest(kAdministration).GetBaseUrl(), "http://a.corvane.example:81/");

    // Switching SSL off changes only the scheme: the secure request still uses the HTTPS port,
    // 8443. The request's own server and port then override both configured ones.
    TVConfigurator::SetSslEnabled(false);
    TVConfigurator::SetHttpsPort(8443);
    PlainRequest request(kSecure);
    EXPECT_EQ(request.GetBaseUrl(), "http://a.corvane.example:8443/");
    request.SetServer("b.corvane.example");
    request.SetPort(8080);
    EXPECT_EQ(request.GetBaseUrl(), "http://b.corvane.example:8080/");
}

TEST_F(HttpRequest, FlaggedValuesAreNeverSent)
{
    const ParameterMap values{{"b", Parameter("1&2=\xE9")}, {"c", Parameter("x", true)}, {"A", Parameter("", true)}};
    // The flagged c drops out together with its value, the flagged A has an empty value and still
    // leaves its name, and b is escaped.
    EXPECT_EQ(AbstractHttpRequest::BuildQueryString(values), "A=&b=1%262%3D%E9");

    PlainRequest().Get("", &mBody, values);
    EXPECT_THAT(mServer.Requests().at(0).headers, AllOf(Contains(Key("b")), Not(Contains(Key("c")))));
}

TEST_F(HttpRequest, PassesOnTheServersStatusAndEveryByte)
{
    // The zero byte shows that the body isn't cut off as C text would be.
    const std::string large = std::string(300'000, 'x') + '\0' + "end";
    for (const Testing::Reply& reply : {Testing::Reply{200, ""}, {200, large}, {500, "sorry"}}) {
        mServer.AlwaysReply(reply);
        std::ostringstream body;
        EXPECT_EQ(PlainRequest(RequestMode::kSecure).Execute(&body), reply.status);
        // A plain truth check keeps a mismatch from printing 300,000 characters.
        EXPECT_TRUE(body.str() == reply.body);
    }
}

TEST_F(HttpRequest, AnAnswerBeyondTheLargestFailsTheTransferBeforeMoreOfItIsKept)
{
    // Counts what it is given, and keeps none of it.
    struct CountingBuffer : std::streambuf {
        std::streamsize xsputn(const char*, std::streamsize count) override
        {
            taken += static_cast<size_t>(count);
            return count;
        }
        int_type overflow(int_type c) override
        {
            ++taken;
            return traits_type::not_eof(c);
        }
        size_t taken = 0;
    };
    // The limit itself still passes, and one byte more does not.
    const struct {
        size_t size;
        int32_t status;
    } cases[] = {{kLargestAnswer, 200}, {kLargestAnswer + 1, 400}, {2 * kLargestAnswer, 400}};
    for (const auto& c : cases) {
        mServer.AlwaysReply({.body = std::string(c.size, 'x')});
        CountingBuffer buffer;
        std::ostream body(&buffer);
        EXPECT_EQ(PlainRequest().Execute(&body), c.status) << c.size;
        // Even an answer of twice the limit hands the output no more than the limit.
        EXPECT_LE(buffer.taken, kLargestAnswer) << c.size;
        EXPECT_EQ(buffer.taken == c.size, IsSuccessStatus(c.status)) << c.size;
    }
}

TEST_F(HttpRequest, ABodyThatCannotBeKeptFailsTheTransfer)
{
    struct ThrowingRequest : PlainRequest {
        // Acts like running out of memory while the body is stored; the exception must end as a
        // status and not leave Execute.
        size_t OnData(std::string_view) override { throw std::bad_alloc(); }
    };
    EXPECT_EQ(ThrowingRequest().Execute(nullptr), 400);
    EXPECT_EQ(PlainRequest().Execute(nullptr), 400);
    mBody.setstate(std::ios::badbit);
    EXPECT_EQ(PlainRequest().Execute(&mBody), 400);
    // All three requests reached the server, so each failed while receiving and was not turned
    // down beforehand.
    EXPECT_THAT(mServer.Requests(), SizeIs(3));
}

TEST_F(HttpRequest, ASilentOrStoppedServerFailsTheTransfer)
{
    mServer.StaySilent();
    PlainRequest request;
    // Shortens the fixture's timeout of 20, which the silent server would otherwise use up.
    request.SetTimeout(1);
    EXPECT_EQ(request.Execute(&mBody), 400);

    mServer.Stop();
    EXPECT_EQ(PlainRequest().Execute(&mBody), 400);
    EXPECT_THAT(mServer.Requests(), SizeIs(1));
}

TEST_F(HttpRequest, ACertificateMustBeTrustedAndNameTheHost)
{
    const auto statusFrom = [&](const std::string& server, RequestMode mode) {
        PlainRequest request(mode);
        request.SetServer(server);
        return request.Execute(&mBody);
    };
    const Testing::LoopbackServer stranger(Testing::ProfileService{});
    // The stranger's certificate is not the trusted one, and localhost reaches the trusted server
    // under a name that its certificate lacks. Plain HTTP succeeds with the same addresses, so the
    // refusal comes from the certificate alone.
    for (const std::string& server : {stranger.Address(), "localhost:" + std::to_string(mServer.Port())}) {
        EXPECT_EQ(statusFrom(server, RequestMode::kOrdinary), 200) << server;
        EXPECT_EQ(statusFrom(server, RequestMode::kSecure), 400) << server;
    }
}

TEST_F(HttpRequest, TrustsTheBundleBesideTheModuleAndNotOneInTheCurrentFolder)
{
    namespace fs = std::filesystem;
    // Asks anew at each call, because emptying the setting below changes the answer.
    const auto bundlePath = [] { return fs::u8path(TVConfigurator::GetCertificateBundle()); };
    const fs::path before = fs::current_path();
    // Makes the folder that holds a usable cacert.pem the current one, so a lookup relative to it
    // would let the request below succeed.
    fs::current_path(bundlePath().parent_path());
    ASSERT_TRUE(fs::exists("cacert.pem"));

    TVConfigurator::SetCertificateBundle({});
    EXPECT_EQ(PlainRequest(RequestMode::kSecure).Execute(&mBody), 400);
    fs::current_path(before);
    EXPECT_TRUE(fs::exists(bundlePath().replace_filename("online_tests.exe")));
}

TEST_F(HttpRequest, ASharedHandleKeepsItsConnectionAndProgressHandlerButNoRequestsOptions)
{
    mServer.AlwaysReply({.body = "body"});
    auto slot = std::make_unique<ConnectionHandle>(mServer.Address());
    int progressCalls = 0;
    slot->SetProgressHandler([&] { ++progressCalls; });
    const auto perform = [&](HttpMethod method, const ParameterMap& headers = {}, Upload upload = {}) {
        PlainRequest request;
        request.SetConnection(slot);
        std::ostringstream body;
        // Reset for each request, so the check below proves that the handler outlived the previous
        // one.
        progressCalls = 0;
        EXPECT_EQ(request.Perform("file", &body, headers, method, upload), 200);
        EXPECT_GT(progressCalls, 0);
        return body.str();
    };

    const std::string content = std::string(70'000, 'a') + "z";
    std::istringstream input(content);
    // The order matters: the upload and its header come first, so the later requests would show
    // anything left over, and the GET after the HEAD must receive a body again.
    perform(HttpMethod::kPut, {{"X-Once", Parameter("1")}}, {std::ssize(content), &input});
    perform(HttpMethod::kDelete);
    EXPECT_THAT(perform(HttpMethod::kHead), StartsWith("HTTP/1.1 200"));
    EXPECT_EQ(perform(HttpMethod::kGet), "body");

    ASSERT_THAT(mServer.RequestLines(),
                ElementsAre("PUT http:/file", "DELETE http:/file", "HEAD http:/file", "GET http:/file"));
    const auto requests = mServer.Requests();
    EXPECT_TRUE(requests.front().body == content);
    EXPECT_FALSE(requests.front().headers.contains("Expect"));
    EXPECT_FALSE(requests.back().headers.contains("X-Once"));
    // The last request still went over the first connection, number 0.
    EXPECT_EQ(requests.back().connection, 0);
}

TEST_F(HttpRequest, AVerboseRequestTellsItsListenerAndNoLaterOneDoes)
{
    struct Listener : DebugListener {
        void OnText(std::string_view) override {}
        void OnHeaderIn(std::string_view) override {}
        void OnHeaderOut(std::string_view header) override { sent += header; }
        void OnDataIn(std::string_view data) override { received += data; }
        void OnDataOut(std::string_view) override {}
        std::string sent, received;
    } listener;

    mServer.AlwaysReply({.body = "body"});
    std::unique_ptr<ConnectionHandle> slot;
    PlainRequest verbose, later;
    verbose.SetVerbose(true);
    verbose.SetDebugListener(&listener);
    for (PlainRequest* request : {&verbose, &later}) {
        request->SetConnection(slot);
        EXPECT_EQ(request->Execute(&mBody), 200);
    }
    EXPECT_THAT(listener.sent, StartsWith("GET /v1.0/keys.xml"));
    // Both requests received this body; a listener still attached during the second would hold it
    // twice.
    EXPECT_EQ(listener.received, "body");
}

} // namespace
} // namespace tvclientlib
