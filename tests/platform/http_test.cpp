/*
 * Sends requests to servers on this machine and checks both what arrives there and how each
 * outcome is reported in the HttpResponse. An answer passes through the main thread's queue, so a
 * call counts as done only after a pump. Time-outs are tried on the virtual clock with a server
 * that never replies, and encryption with a server whose certificate the test makes for itself.
 */
#include "platform/device.h"
#include "platform/http/http.h"
#include "platform/platform_test.h"
#include "support/servers/loopback_server.h"

namespace Platform
{
namespace
{

class HttpTest : public PlatformTest
{
protected:
    // Sends one request and carries it through to its response. Waiting comes before pumping,
    // because a pump that ran too early would find nothing to deliver.
    static HttpResponse Exchange(HttpRequest request)
    {
        const HttpCall call = Http::Send(std::move(request));
        Http::WaitForAnswers();
        // The answer is in, but the call mustn't change until the main thread takes it over.
        EXPECT_FALSE(call.isDone());
        MainThread::Pump();
        return call.response();
    }

    LoopbackServer server{"hello"};
};

TEST_F(HttpTest, SendsQueriesFormsAndUploadsIntact)
{
    // Both parts bring a slash and the target must have just one. The é is encoded as its two
    // UTF-8 bytes, C3 and A9.
    EXPECT_EQ(Exchange(HttpRequest::Get(JoinUrl(server.url() + "/", "/check?code=") + PercentEncode("a b&é"))).body,
              "hello");
    Exchange(HttpRequest::PostForm(server.url(), {{"data[id]", "1+1"}, {"empty", ""}}));
    Exchange(HttpRequest::PostJson(server.url(), "{}"));
    // The length is given because the content has a zero byte in it, where a plain C string would
    // end.
    Exchange(HttpRequest::PostMultipart(server.url(), {{"Log file", std::string("a\0b", 3), "log.txt"}}));

    // Each exchange ends before the next begins, so the requests are listed in the order sent.
    const auto seen = server.Requests(4);
    EXPECT_EQ(seen.at(0).target, "/check?code=a%20b%26%C3%A9");
    // A bare plus in a form means a space, so "1+1" has to travel as 1%2B1.
    EXPECT_EQ(seen.at(1).body, "data%5Bid%5D=1%2B1&empty=");
    EXPECT_EQ(seen.at(2).method + " " + seen.at(2).contentType + " " + seen.at(2).body, "POST application/json {}");
    ASSERT_TRUE(seen.at(3).parts.contains("Log file"));
    EXPECT_EQ(seen.at(3).parts.find("Log file")->second.content, std::string("a\0b", 3));
}

TEST_F(HttpTest, EveryKindOfFailureIsAnError)
{
    HttpRequest small = HttpRequest::Get(server.url());
    // One byte less than "hello" needs. The status had already arrived, so it stays 200 next to
    // the error.
    small.maxReplySize = 4;
    const HttpResponse tooLong = Exchange(small);
    EXPECT_EQ(tooLong.error, "The reply is too long");
    EXPECT_EQ(tooLong.status, 200);
    EXPECT_FALSE(tooLong.isComplete);
    EXPECT_FALSE(Exchange(HttpRequest::Get(JoinUrl("", "/path"))).isOk());
    // Only the network may be reached: a file address must not bring back the contents of a local
    // file.
    EXPECT_EQ(Exchange(HttpRequest::Get("file:///proc/self/status")).body, "");

    const LoopbackServer cut(
        [](const httplib::Request&, httplib::Response& response) { LoopbackServer::CutShort(response, "hel"); });
    const HttpResponse cutShort = Exchange(HttpRequest::Get(cut.url()));
    EXPECT_EQ(cutShort.status, 200);
    EXPECT_FALSE(cutShort.isOk());
    EXPECT_FALSE(cutShort.isComplete);

    // An error status still comes with a whole body: isComplete tells about the transfer, isOk
    // about success.
    server.Answer("sorry", 503);
    const HttpResponse refused = Exchange(HttpRequest::Get(server.url()));
    EXPECT_EQ(refused.error, "HTTP status 503");
    EXPECT_EQ(refused.body, "sorry");
    EXPECT_TRUE(refused.isComplete);
    // The server is still running, so the status of 0 comes from the device being offline.
    Device::SetOnline(false);
    EXPECT_EQ(Exchange(HttpRequest::Get(server.url())).status, 0);
}

TEST_F(HttpTest, AServerThatHangsHoldsUpNeitherTheFramesNorTheEnd)
{
    server.Hang();
    std::vector<std::string> errors;
    HttpRequest request = HttpRequest::Get(server.url());
    // This request keeps the default time-out and must never be answered, not even after the
    // restart below.
    Http::Send(request, [](const HttpResponse&) { FAIL(); });
    request.timeout = 5;
    Http::Send(request, [&](const HttpResponse& response) { errors.push_back(response.error); });
    // Both requests have to be at the server before the clock moves on.
    server.Requests(2);

    Pass(4.9);
    EXPECT_THAT(errors, testing::IsEmpty());
    // Brings the total to 5.1 s, just past the limit of 5. The further second shows that the
    // time-out is reported once.
    Pass(0.2);
    Pass(1);
    EXPECT_THAT(errors, testing::ElementsAre("The request timed out"));
    request.timeout = 0.01;
    // Nothing advances the clock here, so the blocking call has to run out of time by itself.
    EXPECT_EQ(Http::SendAndWait(request).error, "The request timed out");
    // Ends the run with the first request still open. The minute that follows would bring out a
    // late callback.
    Restart();
    Pass(60);
}

TEST_F(HttpTest, ACertificateThatNobodyVouchesForIsRefused)
{
    const std::string key = folder() / "key.pem";
    const std::string certificate = folder() / "certificate.pem";
    const std::string command = fmt::format("openssl req -x509 -newkey ed25519 -nodes -subj /CN=127.0.0.1 "
                                            "-keyout '{}' -out '{}' 2>/dev/null",
                                            key, certificate);
    // Needs the openssl program; without it the test fails here.
    ASSERT_EQ(std::system(command.c_str()), 0);
    httplib::SSLServer impostor(certificate.c_str(), key.c_str());
    const int port = impostor.bind_to_any_port("127.0.0.1");
    const std::jthread serving([&] { impostor.listen_after_bind(); });

    const HttpResponse response = Exchange(HttpRequest::Get(fmt::format("https://127.0.0.1:{}/", port)));
    // The serving thread is joined when it goes out of scope, and it returns only once the server
    // has been stopped.
    impostor.stop();
    EXPECT_THAT(response.error, testing::HasSubstr("certificate"));
    EXPECT_EQ(response.status, 0);
}

} // namespace
} // namespace Platform
