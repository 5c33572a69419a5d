/*
 * Sends real HTTP requests to a server on the local machine and checks what arrives at each end:
 * status, body, headers, redirects, timeouts and pictures. Handlers run on server threads and
 * share their records with the tests under a mutex. Replies reach the caller only while the client
 * is pumped, either directly with Poll or through an engine it is attached to, by Step during
 * frames and by Idle between them. The waiting loops have a deadline, so a lost reply fails a test
 * instead of hanging it.
 */
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <map>
#include <mutex>

#include "engine/core/Component.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/platform/HttpClient.h"
#include "engine/platform/TestFetch.h"
#include "engine/platform/TestHttpServer.h"

namespace {

// What the server saw of the last request.
struct Seen {
    // Taken by the handlers while they write and by the tests while they read.
    std::mutex m;
    std::string method, body;
    std::multimap<std::string, std::string> headers;
};

// The headers that came over the wire (the server adds the peer's address).
std::multimap<std::string, std::string> WireHeaders(const httplib::Request& req) {
    // A multimap keeps repeated headers, so a header sent twice would show up in a comparison.
    std::multimap<std::string, std::string> out;
    for (const auto& [name, value] : req.headers)
        if (name != "REMOTE_ADDR" && name != "REMOTE_PORT" && name != "LOCAL_ADDR" &&
            name != "LOCAL_PORT")
            out.emplace(name, value);
    return out;
}

// Encodes a 3 by 2 picture in memory, so the picture test needs no file on disk.
std::string PngBytes() {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 3, 2, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, 10, 200, 30, 255));
    std::string out;
    std::vector<char> block(4096);
    SDL_RWops* mem = SDL_RWFromMem(block.data(), static_cast<int>(block.size()));
    // The last argument keeps the stream open after saving, because its position is read next:
    // that position is the length of the PNG within the 4096-byte block.
    IMG_SavePNG_RW(s, mem, 0);
    out.assign(block.data(), static_cast<size_t>(SDL_RWtell(mem)));
    SDL_RWclose(mem);
    SDL_FreeSurface(s);
    return out;
}

class HttpClientTest : public ::testing::Test {
  protected:
    TestHttpServer web;
    Seen seen;
    std::mutex slowMutex;
    std::condition_variable slowWake;
    // Guarded by slowMutex; it tells the slow handler to stop waiting.
    bool stopping = false;
    eng::HttpClient client;

    void SetUp() override {
        auto& s = web.server;
        s.Post("/echo", [this](const httplib::Request& req, httplib::Response& res) {
            std::lock_guard lock(seen.m);
            seen.method = req.method;
            seen.body = req.body;
            seen.headers = WireHeaders(req);
            res.set_content(req.body, "text/plain");
        });
        s.Get("/echo", [this](const httplib::Request& req, httplib::Response& res) {
            std::lock_guard lock(seen.m);
            seen.method = req.method;
            seen.headers = WireHeaders(req);
            res.set_content("got", "text/plain");
        });
        // The number in the path becomes the status of the reply, so one route serves all the
        // status cases.
        s.Get(R"(/status/(\d+))", [](const httplib::Request& req, httplib::Response& res) {
            res.status = std::stoi(req.matches[1]);
            if (res.status != 204)  // a 204 carries no body
                res.set_content("body of " + std::string(req.matches[1]), "text/plain");
        });
        // Forms a chain of two redirects that ends at /status/200, the second with a different
        // redirect status.
        s.Get("/hop",
              [](const httplib::Request&, httplib::Response& res) { res.set_redirect("/hop2"); });
        s.Get("/hop2", [](const httplib::Request&, httplib::Response& res) {
            res.set_redirect("/status/200", 301);
        });
        s.Get("/loop",
              [](const httplib::Request&, httplib::Response& res) { res.set_redirect("/loop"); });
        s.Get("/big", [](const httplib::Request&, httplib::Response& res) {
            std::string body(1 << 20, '\0');
            // The pattern repeats after 251 bytes, which does not divide the usual power-of-two
            // block sizes, so a lost or swapped block shows as wrong values. Byte 10, for example,
            // is 310 % 251 = 59.
            for (size_t i = 0; i < body.size(); ++i) body[i] = static_cast<char>(i * 31 % 251);
            res.set_content(body, "application/octet-stream");
        });
        s.Get("/picture", [](const httplib::Request&, httplib::Response& res) {
            res.set_content(PngBytes(), "image/png");
        });
        s.Get("/slow", [this](const httplib::Request&, httplib::Response& res) {
            std::unique_lock lock(slowMutex);
            // Answers after 5 seconds, long after the client's limit of 1 second. The wait
            // releases the mutex, so TearDown can take it, set the flag and end the wait early.
            slowWake.wait_for(lock, std::chrono::seconds(5), [this] { return stopping; });
            res.set_content("late", "text/plain");
        });
        web.Start();
    }
    void TearDown() override {
        {
            std::lock_guard lock(slowMutex);
            stopping = true;
        }
        // Wakes a handler that is still waiting, so that shutting down the server need not sit out
        // the rest of the 5 seconds.
        slowWake.notify_all();
    }

    eng::HttpResponse Fetch(eng::HttpRequest req) { return TestFetch(client, std::move(req)); }
};

TEST_F(HttpClientTest, StatusesDecideSuccessAndKeepTheBody) {
    struct Case {
        int status;
        bool ok;
    };
    // 203 shows that success is not tied to 200 and 204 alone. A failing status still delivers its
    // number and body, along with an error text.
    for (Case c : {Case{200, true}, Case{204, true}, Case{203, true}, Case{400, false},
                   Case{404, false}, Case{500, false}}) {
        auto r = Fetch(eng::HttpRequest::Get(web.Url("/status/" + std::to_string(c.status))));
        EXPECT_EQ(r.ok, c.ok) << c.status;
        EXPECT_EQ(r.status, c.status);
        if (!c.ok) {
            EXPECT_EQ(r.error, "HTTP " + std::to_string(c.status));
        }
        if (c.status != 204) {
            EXPECT_EQ(r.body, "body of " + std::to_string(c.status));
        }
    }
}

TEST_F(HttpClientTest, PostSendsTheBytesAndOnlyTheCallersHeaders) {
    // The body already looks percent-encoded and must travel unchanged: its 28 characters are the
    // 28 bytes of Content-Length, neither decoded nor encoded again.
    auto req = eng::HttpRequest::Post(web.Url("/echo"), "%7b%22openid%22%3a%22o%22%7d");
    req.headers.push_back({"Content-Type", "application/json;charset=utf-8"});
    auto r = Fetch(req);
    ASSERT_TRUE(r.ok) << r.error;
    std::lock_guard lock(seen.m);
    EXPECT_EQ(seen.method, "POST");
    EXPECT_EQ(seen.body, "%7b%22openid%22%3a%22o%22%7d");
    std::multimap<std::string, std::string> want{
        {"Host", "127.0.0.1:" + std::to_string(web.port())},
        {"Content-Length", "28"},
        {"Content-Type", "application/json;charset=utf-8"}};
    // The whole set is compared, so a header that the client adds by itself, such as a user agent,
    // fails the test.
    EXPECT_EQ(seen.headers, want);
}

TEST_F(HttpClientTest, PostWithoutHeadersCarriesNoFormTypeAndGetNoAccept) {
    ASSERT_TRUE(Fetch(eng::HttpRequest::Post(web.Url("/echo"), "raw")).ok);
    {
        // The lock ends with this block. Held any longer, it would stall the next request, whose
        // handler needs the same mutex.
        std::lock_guard lock(seen.m);
        EXPECT_EQ(seen.headers.count("Content-Type"), 0u);
        EXPECT_EQ(seen.headers.count("Expect"), 0u);
        EXPECT_EQ(seen.headers.count("Accept"), 0u);
    }
    auto get = eng::HttpRequest::Get(web.Url("/echo"));
    get.headers.push_back({"Content-Type", "application/json;charset=utf-8"});
    ASSERT_TRUE(Fetch(get).ok);
    std::lock_guard lock(seen.m);
    EXPECT_EQ(seen.method, "GET");
    std::multimap<std::string, std::string> want{
        {"Host", "127.0.0.1:" + std::to_string(web.port())},
        {"Content-Type", "application/json;charset=utf-8"}};
    EXPECT_EQ(seen.headers, want);
}

TEST_F(HttpClientTest, LargeBodiesGoBothWays) {
    auto big = Fetch(eng::HttpRequest::Get(web.Url("/big")));
    ASSERT_TRUE(big.ok);
    // Checked first, so that the sampling loop below cannot index past the end of a short body.
    ASSERT_EQ(big.body.size(), 1u << 20);
    // A step of 4099 is no multiple of 251, so the samples land on different places in the
    // pattern.
    for (size_t i = 0; i < big.body.size(); i += 4099)
        ASSERT_EQ(big.body[i], static_cast<char>(i * 31 % 251)) << i;
    auto echo = Fetch(eng::HttpRequest::Post(web.Url("/echo"), big.body));
    ASSERT_TRUE(echo.ok);
    EXPECT_EQ(echo.body, big.body);
}

TEST_F(HttpClientTest, RedirectsAreFollowedButNotForEver) {
    auto r = Fetch(eng::HttpRequest::Get(web.Url("/hop")));
    EXPECT_TRUE(r.ok);
    EXPECT_EQ(r.status, 200);
    EXPECT_EQ(r.body, "body of 200");
    // This route redirects to itself, so the client has to give up by itself and report an error.
    auto loop = Fetch(eng::HttpRequest::Get(web.Url("/loop")));
    EXPECT_FALSE(loop.ok);
    EXPECT_FALSE(loop.error.empty());
}

TEST_F(HttpClientTest, TimeOutAndRefusedConnectionFail) {
    auto req = eng::HttpRequest::Get(web.Url("/slow"));
    req.timeoutSeconds = 1;
    auto start = std::chrono::steady_clock::now();
    auto r = Fetch(req);
    auto took = std::chrono::steady_clock::now() - start;
    EXPECT_FALSE(r.ok);
    // No response came in, so there is no HTTP status to report.
    EXPECT_EQ(r.status, 0);
    EXPECT_GE(took, std::chrono::milliseconds(900));
    // The server would answer after 5 seconds, so ending below 4 shows that the client's own limit
    // cut the request off.
    EXPECT_LT(took, std::chrono::milliseconds(4000));

    // A port nobody listens on: take one from a server that has gone.
    int deadPort = 0;
    {
        TestHttpServer gone;
        gone.Start();
        // The port is read while the server still runs. Leaving the block destroys the server, and
        // connecting to that port is then refused.
        deadPort = gone.port();
    }
    auto refused =
        Fetch(eng::HttpRequest::Get("http://127.0.0.1:" + std::to_string(deadPort) + "/"));
    EXPECT_FALSE(refused.ok);
    EXPECT_FALSE(refused.error.empty());
    // Schemes for local files are refused: the request fails and no file content gets into the
    // body.
    auto badScheme = Fetch(eng::HttpRequest::Get("file:///etc/passwd"));
    EXPECT_FALSE(badScheme.ok);
    EXPECT_TRUE(badScheme.body.empty());
}

TEST_F(HttpClientTest, RepliesDecodeAsPictures) {
    auto r = Fetch(eng::HttpRequest::Get(web.Url("/picture")));
    ASSERT_TRUE(r.ok);
    eng::SurfacePtr picture = r.DecodePicture();
    ASSERT_TRUE(picture);
    EXPECT_EQ(picture->w, 3);
    EXPECT_EQ(picture->h, 2);
    auto text = Fetch(eng::HttpRequest::Get(web.Url("/status/200")));
    // A successful reply that holds plain text gives an empty picture pointer, so callers must
    // test the pointer as well as ok.
    EXPECT_FALSE(text.DecodePicture());
}

class Waiter : public eng::Component {};

// The url is taken by value and so lives in the coroutine frame. The two pointers refer to locals
// of the test, which must outlive the routine.
eng::Routine AwaitReply(eng::HttpClient* client, std::string url, std::string* out, bool* done) {
    // The reply is held in a local across the wait, so the response can still be read after the
    // routine resumes.
    auto reply = client->Send(eng::HttpRequest::Get(std::move(url)));
    co_await eng::WaitReply(reply);
    *out = reply->response().ok ? reply->response().body : "failed";
    *done = true;
}

// Engine-pumped: the routine resumes on the main loop once the reply is in.
TEST_F(HttpClientTest, RoutinesAwaitRepliesPumpedByTheEngine) {
    eng::Engine engine;
    client.AttachTo(engine);
    auto* go = eng::GameObject::Create("net");
    auto* waiter = go->AddComponent<Waiter>();
    std::string body;
    bool done = false;
    waiter->StartRoutine(AwaitReply(&client, web.Url("/status/200"), &body, &done));
    auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!done && std::chrono::steady_clock::now() < deadline) {
        // Pumps the client and resumes the routine; the test never calls Poll itself.
        engine.Step(1.0 / 60);
        // Gives the server threads time to work instead of spinning through frames.
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    EXPECT_EQ(body, "body of 200");
    EXPECT_EQ(client.inFlight(), 0u);
}

// Between frames the engine idles through the client: a reply that comes in
// meanwhile is delivered then, not at the next frame's pump.
TEST_F(HttpClientTest, EngineIdleDeliversRepliesAsTheyArrive) {
    eng::Engine engine;
    client.AttachTo(engine);
    bool done = false;
    // This form takes a callback, which runs inside Idle here, as no frame is stepped in this
    // test.
    client.Send(eng::HttpRequest::Get(web.Url("/status/200")),
                [&](const eng::HttpResponse&) { done = true; });
    auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!done && std::chrono::steady_clock::now() < deadline) engine.Idle(0.05);
    EXPECT_TRUE(done);
    // With nothing in flight idling is plain waiting.
    auto before = std::chrono::steady_clock::now();
    engine.Idle(0.02);
    // Idle must not return early when there is no transfer to watch: 0.02 seconds means at least
    // 20 milliseconds.
    EXPECT_GE(std::chrono::steady_clock::now() - before, std::chrono::milliseconds(20));
}

TEST_F(HttpClientTest, CallbacksRunInCompletionOrderAndMaySendAgain) {
    std::vector<std::string> order;
    client.Send(eng::HttpRequest::Get(web.Url("/status/201")), [&](const eng::HttpResponse& r) {
        order.push_back(r.body);
        // Sends from inside a callback, while the client is still delivering replies, so delivery
        // has to cope with a request added in the middle. The second request does not exist until
        // the first reply is in, which fixes the order of the two bodies.
        client.Send(eng::HttpRequest::Get(web.Url("/status/202")),
                    [&](const eng::HttpResponse& again) { order.push_back(again.body); });
    });
    auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (order.size() < 2 && std::chrono::steady_clock::now() < deadline) client.Poll(50);
    EXPECT_EQ(order, (std::vector<std::string>{"body of 201", "body of 202"}));
}

}  // namespace
