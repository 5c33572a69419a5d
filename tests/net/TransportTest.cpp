// What each kind of request puts on the wire and how it reports.
#include <httplib.h>

#include <thread>

#include "NetFixture.h"
#include "engine/platform/HttpClient.h"
#include "engine/platform/UrlEncoding.h"
#include "net/HttpText.h"

namespace {
// Records what a text callback reported. The call count tells a callback that never ran from one
// that ran with false and empty text. The callback keeps a pointer to this object, so the Outcome
// must outlive the request.
struct Outcome {
    int calls = 0;
    bool ok = false;
    std::string text;
    MyHttp::TextCallback Callback() {
        return [this](bool s, const std::string& t) {
            ++calls;
            ok = s;
            text = t;
        };
    }
};
}  // namespace

using Transport = NetTest;

TEST_F(Transport, FormPostEncodesTheBodyAndSetsOnlyTheJsonType) {
    MyHttp* http = MakeHttp();
    Outcome out;
    http->Post("https://game.test/api/rank", "{\"a\":\"b c\"}", out.Callback(), 0);
    ASSERT_EQ(transport->sent.size(), 1u);
    const eng::HttpRequest& r = transport->sent[0].request;
    EXPECT_EQ(r.method, eng::HttpRequest::Method::Post);
    // The escapes are lower-case hex and a space becomes %20, not a plus sign; letters pass
    // unchanged. So {"a" turns into %7b%22a%22.
    EXPECT_EQ(r.body, "%7b%22a%22%3a%22b%20c%22%7d");
    ASSERT_EQ(r.headers.size(), 1u);
    EXPECT_EQ(r.headers[0].first, "Content-Type");
    EXPECT_EQ(r.headers[0].second, "application/json;charset=utf-8");
    EXPECT_EQ(r.timeoutSeconds, 0);
    transport->Reply("rank", "{\"code\":100}");
    Frames(1);
    EXPECT_EQ(out.calls, 1);
    EXPECT_TRUE(out.ok);
    EXPECT_EQ(out.text, "{\"code\":100}");
}

TEST_F(Transport, FailuresReportFalseAndEmptyAndLogByKind) {
    MyHttp* http = MakeHttp();
    Outcome form, raw, get;
    http->Post("https://game.test/api/rank", "{}", form.Callback(), 0);
    http->Post2("https://check.test/x", "{\"ak\":\"secret\"}", raw.Callback());
    http->Get("https://cdn.test/cfg.json", get.Callback());
    // The 500 reply carries a readable body, yet the callback below must get empty text: a failed
    // status drops the body.
    transport->Reply("rank", "{\"code\":100,\"body\":\"kept\"}", 500);
    transport->Fail("x");
    transport->Fail("cfg.json", "Could not resolve host");
    Frames(1);
    for (Outcome* o : {&form, &raw, &get}) {
        EXPECT_EQ(o->calls, 1);
        EXPECT_FALSE(o->ok);
        EXPECT_EQ(o->text, "");
    }
    EXPECT_TRUE(log.Contains("请求https://game.test/api/rank 失败! error:HTTP 500"));
    EXPECT_TRUE(log.Contains("Could not resolve host"));
    EXPECT_FALSE(log.Contains("Connection refused"));  // the raw post stays silent
    // The raw post's body holds this word, so finding it in the log would mean that request bodies
    // leak into log lines.
    EXPECT_FALSE(log.Contains("secret"));
}

TEST_F(Transport, RawPostSendsTheBytesAndAnEmptyFormBodySendsNothing) {
    MyHttp* http = MakeHttp();
    http->Post2("https://check.test/x", "{\"n\":\"周\"}", nullptr);
    http->Post("https://game.test/api/rank", "", nullptr, 0);
    // The same kind of JSON text that the form post escapes goes out here as plain UTF-8.
    EXPECT_EQ(transport->sent[0].request.body, "{\"n\":\"周\"}");
    EXPECT_EQ(transport->sent[1].request.body, "");
}

TEST_F(Transport, ACallbackRunsOnceAndNotAfterItsOwnerIsGone) {
    MyHttp* http = MakeHttp();
    Outcome out;
    http->Post("https://game.test/api/rank", "{}", out.Callback(), 0);
    // The request is still open when its owner goes. The frame after this lets the destruction
    // finish before the reply arrives, so the reply finds no owner to report to.
    eng::Engine::Destroy(http->gameObject());
    Frames(1);
    transport->Reply("rank", "{}");
    Frames(2);
    EXPECT_EQ(out.calls, 0);
}

// The real client against a loopback server: the bytes that reach a server.
TEST(TransportWire, TheServerSeesTheEncodedBodyAndOneContentType) {
    httplib::Server server;
    // One request per connection: the server closes it after the answer, so stopping the server
    // does not have to wait for an idle kept-alive connection to time out.
    server.set_keep_alive_max_count(1);
    std::string seenBody, seenType, seenCookie;
    server.Post("/api/login", [&](const httplib::Request& req, httplib::Response& res) {
        seenBody = req.body;
        seenType = req.get_header_value("Content-Type");
        seenCookie = req.get_header_value("Cookie");
        res.set_content("{\"code\":100}", "application/json");
    });
    // Binding happens before the thread starts, so the port is already known here and the system
    // picks a free one.
    const int port = server.bind_to_any_port("127.0.0.1");
    std::thread thread([&] { server.listen_after_bind(); });
    while (!server.is_running()) std::this_thread::yield();

    eng::Engine engine;
    eng::HttpClient client;
    eng::HttpRequest req =
        eng::HttpRequest::Post("http://127.0.0.1:" + std::to_string(port) + "/api/login",
                               eng::UrlEncodeBody("{\"openid\":\"a b\"}"));
    req.headers.push_back({"Content-Type", MyHttp::kJsonContentType});
    bool done = false;
    eng::HttpResponse got;
    client.Send(req, [&](const eng::HttpResponse& r) {
        got = r;
        done = true;
    });
    // The loop is bounded, so a lost reply ends in the failed check on done instead of a hang.
    for (int i = 0; i < 500 && !done; ++i) client.Poll(10);
    // Stop and join come before the first ASSERT, because a failed ASSERT returns at once and
    // destroying a thread that is still joinable ends the process. The join also makes the strings
    // written by the server thread readable here without a lock.
    server.stop();
    thread.join();
    ASSERT_TRUE(done);
    EXPECT_TRUE(got.ok);
    EXPECT_EQ(seenBody, "%7b%22openid%22%3a%22a%20b%22%7d");
    EXPECT_EQ(seenType, "application/json;charset=utf-8");
    EXPECT_EQ(seenCookie, "");
}
