/*
 * Signs in and restarts through the desktop host, and calls the activity bridge both by typed
 * method and by name. A login goes through the HTTP client to a local partner server, and its
 * answers come back as engine messages to a named object whose inbox records them in order.
 * Nothing arrives within the call itself: a test has to step the engine before it looks. The
 * current activity and the restart hook are static, so the fixture resets them after each test.
 */
#include "engine/host/DesktopHost.h"

#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <mutex>
#include <thread>

#include "engine/core/Component.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/host/FakeHostActivity.h"
#include "engine/host/HostInbox.h"
#include "engine/platform/HttpClient.h"
#include "engine/platform/Json.h"
#include "engine/platform/TestHttpServer.h"
#include "engine/platform/TestTempDir.h"

namespace {

class HostTest : public ::testing::Test {
  protected:
    TestTempDir dir;
    eng::Engine engine;
    eng::HttpClient http;
    HostInbox* inbox = nullptr;

    void SetUp() override {
        // Lets the engine pump this client while it steps. The inbox must sit on an object with
        // the reply name, since messages find their receiver by that name.
        http.AttachTo(engine);
        inbox =
            eng::GameObject::Create(eng::HostActivity::ReplyObject())->AddComponent<HostInbox>();
    }
    // Both values outlive the fixture. A hook left behind could refer to a dead local of its test,
    // and a leftover activity would break the test that expects an empty field.
    void TearDown() override {
        eng::HostActivityClass::SetStatic(eng::HostActivityClass::kActivityField, nullptr);
        eng::DesktopHost::SetRestartHook(nullptr);
    }
    // Steps frames until `count` messages are in (or ten seconds pass).
    void StepUntilMessages(size_t count) {
        // The reply crosses a real socket, so the number of frames it needs is not fixed and the
        // limit is wall time. Running out of time does not fail here; the caller checks the size.
        auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (inbox->messages.size() < count && std::chrono::steady_clock::now() < deadline) {
            engine.Step(1.0 / 60);
            http.Poll(5);
        }
    }
};

// A partner service that issues "tok-<openid>" and remembers what it was sent.
class PartnerFake {
  public:
    TestHttpServer web;
    // Guards the recorded request: the handler runs on a server thread while the test reads the
    // fields on its own.
    std::mutex m;
    std::string body, contentType;
    // 0 issues a token, and other values refuse. Set it before the login that should see it.
    int code = 0;

    PartnerFake() {
        web.server.Post("/partner/partnerApi", [this](const httplib::Request& req,
                                                      httplib::Response& res) {
            std::lock_guard lock(m);
            body = req.body;
            contentType = req.get_header_value("Content-Type");
            // Parsing is told not to throw. A malformed body gives a value that is not an object,
            // so the openid stays empty.
            auto j = eng::Json::parse(req.body, nullptr, false);
            std::string openId = j.is_object() ? j.value("openid", "") : "";
            // A refusal is carried by the code in the JSON body; the HTTP status is still 200, so
            // the host has to read the body to notice it.
            res.set_content(code == 0 ? R"({"code":0,"token":"tok-)" + openId + "\"}"
                                      : R"({"code":)" + std::to_string(code) + R"(,"msg":"no"})",
                            "application/json");
        });
        web.Start();
    }
    std::string Base() const { return web.Url("/partner"); }
};

TEST_F(HostTest, LoginAnswersOnALaterFrameWithAStableAccount) {
    PartnerFake partner;
    eng::DesktopHost host({dir.path.string(), partner.Base(), "lumoro-desktop", &http});
    host.login();
    EXPECT_TRUE(inbox->messages.empty());
    StepUntilMessages(2);
    ASSERT_EQ(inbox->messages.size(), 2u);
    const std::string openId = host.OpenId();
    // Searching backwards from position 0 can match only at the start, which makes this a prefix
    // test.
    ASSERT_EQ(openId.rfind("desk_", 0), 0u);
    EXPECT_EQ(inbox->messages[0], (std::pair<std::string, std::string>{"ReceiveLogin", "1"}));
    EXPECT_EQ(inbox->messages[1].first, "OnZVLoginSuccess");
    // The payload is account, token and app id joined by bars; the token part proves that the
    // partner received this same account.
    EXPECT_EQ(inbox->messages[1].second, openId + "|tok-" + openId + "|lumoro-desktop");
    {
        std::lock_guard lock(partner.m);
        // Compared as text, so the order of the keys and the absence of spaces are fixed too.
        EXPECT_EQ(partner.body,
                  R"({"api":"zv_issue","appid":"lumoro-desktop","openid":")" + openId + "\"}");
        EXPECT_EQ(partner.contentType, "application/json;charset=utf-8");
    }

    // The same folder keeps the account; another folder has its own.
    eng::DesktopHost again({dir.path.string(), partner.Base(), "lumoro-desktop", &http});
    EXPECT_EQ(again.OpenId(), openId);
    TestTempDir other;
    eng::DesktopHost elsewhere({other.path.string(), partner.Base(), "lumoro-desktop", &http});
    EXPECT_NE(elsewhere.OpenId(), openId);
}

TEST_F(HostTest, ARefusedOrUnreachableSignInAnswersZero) {
    PartnerFake partner;
    partner.code = 500;
    eng::DesktopHost host({dir.path.string(), partner.Base(), "app", &http});
    eng::LogCapture log;
    host.login();
    // Waits for a single message, as a refusal brings ReceiveLogin alone. A success would have
    // been followed by OnZVLoginSuccess.
    StepUntilMessages(1);
    ASSERT_EQ(inbox->messages.size(), 1u);
    EXPECT_EQ(inbox->messages[0], (std::pair<std::string, std::string>{"ReceiveLogin", "0"}));
    EXPECT_FALSE(log.Contains("tok-"));

    inbox->messages.clear();
    eng::DesktopHost noService({dir.path.string(), "", "app", &http});
    noService.login();
    StepUntilMessages(1);
    ASSERT_EQ(inbox->messages.size(), 1u);
    EXPECT_EQ(inbox->messages[0].second, "0");
}

TEST_F(HostTest, ABrokenAccountFileIsReplaced) {
    { std::ofstream(dir.File("desktop_account.json")) << "{\"openid\":5"; }
    // The account file on disk is cut off in the middle of its JSON, and the host has to make a
    // new account instead of failing.
    eng::DesktopHost host({dir.path.string(), "", "app", &http});
    eng::LogCapture log;
    const std::string openId = host.OpenId();
    // The prefix "desk_" has 5 characters and the generated part 24. The second call must return
    // the same id, not generate another.
    EXPECT_EQ(openId.size(), 5u + 24u);
    EXPECT_EQ(host.OpenId(), openId);
}

TEST_F(HostTest, RestartRunsTheGamesHookAtTheEndOfTheFrame) {
    int restarts = 0;
    eng::DesktopHost::SetRestartHook([&] { ++restarts; });
    eng::DesktopHost host({dir.path.string(), "", "app", &http});
    // The field holds a copy of the host. The restart still reaches the hook, because the hook
    // belongs to the class and not to one instance.
    eng::HostActivityClass::SetStatic(eng::HostActivityClass::kActivityField,
                                      std::make_shared<eng::DesktopHost>(host));
    eng::HostActivityClass::GetStatic(eng::HostActivityClass::kActivityField)->restartApp();
    EXPECT_EQ(restarts, 0);
    engine.Step(1.0 / 60);
    EXPECT_EQ(restarts, 1);
    engine.Step(1.0 / 60);
    // A request is used up by the frame that serves it, so a second step does not restart again.
    EXPECT_EQ(restarts, 1);

    eng::DesktopHost::SetRestartHook(nullptr);
    eng::LogCapture log;
    host.restartApp();
    engine.Step(1.0 / 60);
    EXPECT_TRUE(log.Contains("nothing to restart"));
    EXPECT_FALSE(host.isLogDebug());
}

TEST_F(HostTest, TheBridgeFailsLikeAndroidsOnAMissingFieldOrMethod) {
    // Relies on the field being empty at the start of a test, which TearDown ensures.
    EXPECT_THROW(eng::HostActivityClass::GetStatic(eng::HostActivityClass::kActivityField),
                 eng::HostBridgeError);
    eng::HostActivity bare;
    EXPECT_THROW(bare.login(), eng::HostBridgeError);

    auto fake = eng::FakeHostActivity::Install();
    // Names in this set make the fake throw as if the method did not exist. The refused call is
    // not recorded, so the list below holds just restartApp.
    fake->missing.insert("reportEnter");
    auto activity = eng::HostActivityClass::GetStatic(eng::HostActivityClass::kActivityField);
    EXPECT_THROW(activity->reportEnter("3", "1"), eng::HostBridgeError);
    activity->restartApp();
    EXPECT_EQ(fake->calls, std::vector<std::string>{"restartApp"});

    // The field is read afresh: a new fake replaces the old one.
    auto second = eng::FakeHostActivity::Install();
    eng::HostActivityClass::GetStatic(eng::HostActivityClass::kActivityField)
        ->reportEnter("12", "99");
    EXPECT_EQ(second->calls, std::vector<std::string>{"reportEnter(12,99)"});
    EXPECT_EQ(fake->calls.size(), 1u);
}

TEST_F(HostTest, TheFakeAnswersWhatTheScriptSays) {
    auto fake = eng::FakeHostActivity::Install();
    fake->onLogin = [] { eng::FakeHostActivity::ReplySignIn("o1", "t1", "app"); };
    fake->login();
    EXPECT_TRUE(inbox->messages.empty());  // answers come with the next frame
    engine.Step(1.0 / 60);
    ASSERT_EQ(inbox->messages.size(), 2u);
    EXPECT_EQ(inbox->messages[1],
              (std::pair<std::string, std::string>{"OnZVLoginSuccess", "o1|t1|app"}));
    fake->onLogin = [] { eng::FakeHostActivity::ReplySignInFailed(); };
    fake->login();
    // Queued behind the failed sign-in's answer, so one step delivers both in that order: 2
    // messages from before plus 2 make 4.
    eng::FakeHostActivity::Send("OutUserAccount", "x");
    engine.Step(1.0 / 60);
    ASSERT_EQ(inbox->messages.size(), 4u);
    EXPECT_EQ(inbox->messages[2].second, "0");
    EXPECT_EQ(inbox->messages[3].first, "OutUserAccount");
    // Sending a message is not a call on the activity, so just the two logins are recorded.
    EXPECT_EQ(fake->calls, (std::vector<std::string>{"login", "login"}));
}

}  // namespace

namespace {

// The untyped call the game's Java bridge makes: by method name, text in and out.
TEST_F(HostTest, UntypedCallsReachTheActivityInTheField) {
    auto fake = eng::FakeHostActivity::Install();
    fake->logDebug = true;
    using Args = std::vector<std::string>;
    // A method without a result gives empty text, and a bool comes back as the word true or false.
    EXPECT_EQ(eng::HostActivityClass::Call("reportEnter", Args{"12", "1750000000000"}), "");
    EXPECT_EQ(eng::HostActivityClass::Call("isLogDebug", Args{}), "true");
    EXPECT_EQ(eng::HostActivityClass::Call("login", Args{}), "");
    EXPECT_EQ(fake->calls,
              (std::vector<std::string>{"reportEnter(12,1750000000000)", "isLogDebug", "login"}));
    // An unknown name, a wrong number of arguments and an empty field raise the same error type,
    // so a caller needs one handler for them.
    EXPECT_THROW(eng::HostActivityClass::Call("pay", Args{}), eng::HostBridgeError);
    EXPECT_THROW(eng::HostActivityClass::Call("reportEnter", Args{"12"}), eng::HostBridgeError);
    eng::HostActivityClass::SetStatic(eng::HostActivityClass::kActivityField, nullptr);
    EXPECT_THROW(eng::HostActivityClass::Call("login", Args{}), eng::HostBridgeError);
}

}  // namespace
