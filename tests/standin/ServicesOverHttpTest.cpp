#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <thread>

#include "ServicesFixture.h"
#include "engine/platform/HttpClient.h"
#include "engine/platform/TestFetch.h"
#include "standin/ServicesServer.h"

namespace {

using eng::Json;

// The server on a free port, serving from its own thread until destroyed.
// Declared before the clients, so their connections close before it stops.
struct Serving {
    standin::ServicesServer server;
    std::thread thread;
    int port = 0;
    explicit Serving(standin::Services& services) : server(services) {
        port = server.Bind(0);
        if (port <= 0) return;
        thread = std::thread([this] { server.Run(); });
        while (!server.running()) std::this_thread::yield();
    }
    ~Serving() {
        server.Stop();
        if (thread.joinable()) thread.join();
    }
    std::string Base() const { return "http://127.0.0.1:" + std::to_string(port) + "/"; }
};

// The game's client against the server on loopback: encoded game-server
// posts, raw posts and GETs, as the transport puts them on the wire.
TEST_F(ServicesTest, ServesTheClientOnLoopback) {
    Serving serving(*services);
    ASSERT_GT(serving.port, 0);
    const std::string base = serving.Base();
    eng::HttpClient client;

    Json login;
    login["code"] = "";
    login["openid"] = "desk_周";
    login["platform"] = "aw679";
    auto post =
        eng::HttpRequest::Post(base + "game/login", eng::UrlEncodeBody(eng::JsonWrite(login)));
    post.headers.push_back({"Content-Type", "application/json;charset=utf-8"});
    post.timeoutSeconds = 6;
    auto reply = TestFetch(client, post);
    ASSERT_TRUE(reply.ok) << reply.error;
    Json j = Json::parse(reply.body);
    EXPECT_EQ(j["code"], 100);
    EXPECT_EQ(j["dbData"]["openid"], "desk_周");

    auto issue = eng::HttpRequest::Post(base + "partner/partnerApi",
                                        R"({"api":"zv_issue","appid":"a","openid":"o"})");
    issue.headers.push_back({"Content-Type", "application/json;charset=utf-8"});
    auto issued = TestFetch(client, issue);
    ASSERT_TRUE(issued.ok);
    EXPECT_EQ(Json::parse(issued.body)["code"], 0);

    auto config = TestFetch(
        client, eng::HttpRequest::Get(base + "cdn/Remote_Config/WX/PRAX/kelvaroqe2_wx.json"));
    EXPECT_TRUE(config.ok);
    EXPECT_TRUE(eng::JsonReader::Parse(config.body).IsObject());
    auto share =
        TestFetch(client, eng::HttpRequest::Get(base + "appsharematter/index?mattercid=3"));
    EXPECT_EQ(Json::parse(share.body)["data"]["share_image"], "share/material_3.png");

    auto missing = TestFetch(client, eng::HttpRequest::Get(base + "game/nothing"));
    EXPECT_FALSE(missing.ok);
    EXPECT_EQ(missing.status, 405);
}

// The program prints its port first, serves, and stops on SIGTERM.
TEST(LumoroServices, PrintsItsPortAndServes) {
    TestTempDir dir;
    int fds[2];
    ASSERT_EQ(pipe(fds), 0);
    pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        dup2(fds[1], 1);
        close(fds[0]);
        const std::string data = dir.File("data");
        execl(LUMORO_BINARY_DIR "/standin/lumoro-services", "lumoro-services", "--port", "0",
              "--data", data.c_str(), static_cast<char*>(nullptr));
        _exit(127);
    }
    close(fds[1]);
    std::string first;
    char c = 0;
    while (read(fds[0], &c, 1) == 1 && c != '\n') first += c;
    close(fds[0]);
    int port = std::atoi(first.c_str());
    ASSERT_GT(port, 0) << first;

    eng::HttpClient client;
    auto reply =
        TestFetch(client, eng::HttpRequest::Get("http://127.0.0.1:" + std::to_string(port) +
                                                "/api/iploc5/search/city"));
    EXPECT_TRUE(reply.ok) << reply.error;
    kill(child, SIGTERM);
    int status = 0;
    waitpid(child, &status, 0);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
    EXPECT_TRUE(std::filesystem::exists(dir.File("data/services.db")));
}

}  // namespace

#include "engine/core/Component.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/host/DesktopHost.h"
#include "engine/host/HostInbox.h"

namespace {

// The desktop host's side of a test: the engine it steps, its HTTP client and
// the inbox that gets its replies, against the server on loopback.
struct DesktopRig {
    explicit DesktopRig(standin::Services& services) : serving(services) { http.AttachTo(engine); }
    // Steps the engine until the inbox holds `count` replies (10 s at most).
    bool WaitFor(size_t count) {
        auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (inbox->messages.size() < count && std::chrono::steady_clock::now() < deadline) {
            engine.Step(1.0 / 60);
            http.Poll(5);
        }
        return inbox->messages.size() >= count;
    }
    Serving serving;
    eng::Engine engine;
    eng::HttpClient http;
    HostInbox* inbox =
        eng::GameObject::Create(eng::HostActivity::ReplyObject())->AddComponent<HostInbox>();
};

// The desktop host signs in with a token from the stand-in partner service,
// and that token passes the check the game makes next.
TEST_F(ServicesTest, DesktopSignInTokenPassesThePartnerCheck) {
    DesktopRig rig(*services);
    ASSERT_GT(rig.serving.port, 0);
    const std::string base = rig.serving.Base();
    HostInbox* inbox = rig.inbox;
    eng::DesktopHost host({dir.File("user"), base + "partner", "lumoro-desktop", &rig.http});
    host.login();
    rig.WaitFor(2);
    ASSERT_EQ(inbox->messages.size(), 2u);
    EXPECT_EQ(inbox->messages[0].second, "1");
    const std::string& account = inbox->messages[1].second;  // openid|token|appid
    size_t a = account.find('|'), b = account.rfind('|');
    ASSERT_NE(a, b);
    Json check;
    check["api"] = "zv_token";
    check["platform"] = "aw679";
    check["appid"] = account.substr(b + 1);
    check["token"] = account.substr(a + 1, b - a - 1);
    auto request = eng::HttpRequest::Post(base + "partner/partnerApi", eng::JsonWrite(check));
    request.headers.push_back({"Content-Type", "application/json;charset=utf-8"});
    auto reply = TestFetch(rig.http, request);
    ASSERT_TRUE(reply.ok);
    Json answer = Json::parse(reply.body);
    EXPECT_EQ(answer["code"], 0);
    EXPECT_EQ(answer["openid"], account.substr(0, a));
    EXPECT_EQ(answer["openid"], host.OpenId());
}

// The desktop host's payment sheet: pay records the order with the store's
// stand-in under the signed-in player before answering "paid"; cancel
// records nothing.
TEST_F(ServicesTest, DesktopPaymentRecordsThePaidOrderForThePlayer) {
    DesktopRig rig(*services);
    ASSERT_GT(rig.serving.port, 0);
    const std::string base = rig.serving.Base();
    HostInbox* inbox = rig.inbox;
    eng::DesktopHost host(
        {dir.File("user"), base + "partner", "lumoro-desktop", &rig.http, base + "pay"});
    std::vector<eng::DesktopHost::PaySheet> shown;
    bool answerPay = true;
    eng::DesktopHost::SetPaySheetHook(
        [&](const eng::DesktopHost::PaySheet& sheet, std::function<void(bool)> answer) {
            shown.push_back(sheet);
            answer(answerPay);
        });
    host.login();
    ASSERT_TRUE(rig.WaitFor(2));
    const std::string account = inbox->messages[1].second;
    const std::string token =
        account.substr(account.find('|') + 1, account.rfind('|') - account.find('|') - 1);

    host.pay("o1", "1001", "1200金币", "6");
    ASSERT_TRUE(rig.WaitFor(3));
    EXPECT_EQ(inbox->messages[2].first, "OnPayResult");
    EXPECT_EQ(inbox->messages[2].second, "o1|1001|paid");
    answerPay = false;
    host.pay("o2", "1002", "3900金币", "18");
    ASSERT_TRUE(rig.WaitFor(4));
    EXPECT_EQ(inbox->messages[3].second, "o2|1002|cancelled");
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_EQ(shown[1].productName, "3900金币");
    EXPECT_EQ(shown[1].price, "18");
    eng::DesktopHost::SetPaySheetHook(nullptr);

    Json list;
    list["api"] = "list";
    list["token"] = token;
    Json orders = Raw("/pay/order", list)["orders"];
    ASSERT_EQ(orders.size(), 1u);
    EXPECT_EQ(orders[0]["orderId"], "o1");
    EXPECT_EQ(orders[0]["productId"], 1001);
}

}  // namespace
