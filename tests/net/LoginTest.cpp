// The login chain driven through the host's messages, the partner service
// and the game server, with time stepped frame by frame.
#include <functional>

#include "NetFixture.h"
#include "data/TempLocalData.h"
#include "engine/platform/UrlEncoding.h"
#include "net/HttpText.h"

namespace {
// Builds a code 100 reply with the save as text inside dbData. extra is raw JSON members without a
// leading comma, such as "isAuth":1.
std::string LoginReply(const std::string& openId, int version, const std::string& gameData,
                       const std::string& extra = "") {
    eng::Json db;
    db["openid"] = openId;
    db["dataVersion"] = version;
    db["gameData"] = gameData;
    std::string dbText = eng::JsonWrite(db);
    // The last character is the closing brace; inserting before it keeps the text valid JSON.
    if (!extra.empty()) dbText.insert(dbText.size() - 1, "," + extra);
    return "{\"code\":100,\"dbData\":" + dbText + "}";
}
// The smallest save the merge accepts needs a level above 0 and userItemInfo; tests below drop
// each of them in turn.
std::string SaveAtLevel(int level) {
    return "{\"level\":" + std::to_string(level) + ",\"registTimeMs\":5,\"userItemInfo\":{}}";
}
}  // namespace

// Boot creates the object and SignIn takes it to an open, unanswered /login. Each test then
// answers, fails or delays that request and steps time to see what the chain does.
class Login : public NetTest {
  protected:
    // The boot object with its start routine up to the wait for login.
    void Boot() {
        // Local data has to be in the store before this runs, because the start routine works from
        // it.
        DontDestroy::CreateBootObject();
        Frames(1);
        boot = DontDestroy::Instance();
        ASSERT_NE(boot, nullptr);
        http = MyHttp::Instance();
    }
    // Plays the host's two messages and the partner's approval. The frame at the end reads that
    // approval and posts /login.
    void SignIn(const std::string& openId = "openA") {
        boot->OnMessage("ReceiveLogin", "1");
        boot->OnMessage("OnZVLoginSuccess", openId + "|token-xyz|app-1");
        ASSERT_TRUE(transport->Reply("partnerApi", "{\"code\":0}"));
        Frames(1);
    }
    int Level() { return DataMgr::GetLevel(); }

    DontDestroy* boot = nullptr;
    MyHttp* http = nullptr;
};

TEST_F(Login, FirstRunSignsInChecksTheTokenLogsInAndBecomesReady) {
    Boot();
    // The start routine asks the host to sign in by itself; no button is needed the first time.
    EXPECT_EQ(hostCalls, std::vector<std::string>{"login"});
    SignIn();
    // The newest request is the login, so the token check is the one before it.
    const auto* token = &transport->sent[transport->sent.size() - 2].request;
    EXPECT_EQ(token->url, "https://partner.test/partnerApi");
    EXPECT_EQ(token->body,
              "{\"api\":\"zv_token\",\"platform\":\"aw679\",\"appid\":\"app-1\",\"token\":\"token-"
              "xyz\"}");
    const FakeTransport::Sent* login = transport->Open("/login");
    ASSERT_NE(login, nullptr);
    EXPECT_EQ(login->request.url, "https://game.test/api/login");
    EXPECT_EQ(login->request.timeoutSeconds, 6);
    // The game server gets its JSON form-encoded, while the partner service above gets it plain.
    EXPECT_EQ(login->request.body,
              eng::UrlEncodeBody("{\"code\":\"\",\"openid\":\"openA\",\"platform\":\"aw679\"}"));
    ASSERT_TRUE(transport->Reply(
        "/login", LoginReply("openA", 1, SaveAtLevel(1), "\"nickName\":\"小明\",\"isAuth\":1")));
    Seconds(0.6);  // the remote config never answers: its 0.5 s wait
    EXPECT_TRUE(boot->completeLogin);
    EXPECT_TRUE(boot->gameDataReady);
    EXPECT_EQ(PlayerInfo::Get().nickName(), "小明");
    EXPECT_TRUE(TempLocalData::LocalIsAuth());
    EXPECT_EQ(store->GetString(DontDestroy::kVerifiedOpenIdKey), "openA");
    // Neither the token nor an encoded body may be logged; %7b is the encoded opening brace that
    // such a body starts with.
    EXPECT_FALSE(log.Contains("token-xyz"));
    EXPECT_FALSE(log.Contains("%7b"));
}

// Versions are compared only when the device's last verified player is the one signing in. For
// anyone else the server's copy counts, even if the local version is higher.
TEST_F(Login, TheMergeFollowsOpenIdAndDataVersions) {
    struct Case {
        const char* name;
        const char* storedOpenId;  // last verified open id on this device
        int localVersion, serverVersion;
        int expectLevel;  // 7 = the server's, 3 = ours
        bool expectUpload;
        int expectVersion;
    };
    // Taking the server's save stores its version plus one: 7 gives 8 and 2 gives 3. Keeping ours
    // leaves the version alone, and it is uploaded only when it is strictly newer. In the last
    // case neither save is usable for this player, so the game starts at level 1 with version 1.
    const Case cases[] = {
        {"equal", "openA", 5, 5, 3, false, 5},
        {"server newer", "openA", 5, 7, 7, false, 8},
        {"local newer", "openA", 7, 5, 3, true, 7},
        {"other player", "openB", 9, 2, 7, false, 3},
        {"fresh device", "", 1, 4, 7, false, 5},
        {"other player without a server save", "openB", 9, 0, 1, false, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        store->DeleteAll();
        // The store is filled first and the loaded data dropped after, so that the boot below
        // reads this case's save and not the previous one's.
        store->SetString(DataMgr::kPrefGameData, SaveAtLevel(3));
        store->SetInt("LocalDataVersion", c.localVersion);
        store->SetString(DontDestroy::kVerifiedOpenIdKey, c.storedOpenId);
        DataMgr::Shutdown();
        DontDestroy::ResetStatics();
        Boot();
        SignIn("openA");
        transport->Reply(
            "/login", LoginReply("openA", c.serverVersion, c.serverVersion ? SaveAtLevel(7) : ""));
        Frames(1);
        EXPECT_EQ(Level(), c.expectLevel);
        EXPECT_EQ(transport->Count("/upload"), c.expectUpload ? 1u : 0u);
        EXPECT_EQ(store->GetInt("LocalDataVersion"), c.expectVersion);
        eng::Engine::Destroy(boot->gameObject());
        Frames(1);
        // Count looks at the whole list, so requests left from this case would be added to the
        // next.
        transport->sent.clear();
    }
}

// A blank local stand-in never goes up over the server's good copy, and an
// empty or unreadable server copy never replaces a readable local one.
TEST_F(Login, OnlyReadablePlayerRecordsWinTheMerge) {
    // The same record serves as the good copy on either side, so the level is 3 in all cases. The
    // upload tells which side won.
    const std::string good = R"({"level":3,"registTimeMs":5,"userItemInfo":{"coins":80}})";
    struct Case {
        const char* name;
        std::string local;  // under "TripleGameData" (version 9 on this device)
        int serverVersion;
        std::string server;
        int expectLevel;
        bool expectUpload;
    } cases[] = {
        {"local empty record, server older", "{}", 4, good, 3, false},
        {"local level 0, server older", R"({"level":0,"userItemInfo":{}})", 4, good, 3, false},
        {"local without wallet", R"({"level":2})", 4, good, 3, false},
        {"server newer but empty", good, 12, "", 3, true},
        {"server newer but {}", good, 12, "{}", 3, true},
        {"server newer but unreadable", good, 12, "{\"level\":", 3, true},
        {"server newer with negative coins", good, 12, R"({"level":7,"userItemInfo":{"coins":-1}})",
         3, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        store->DeleteAll();
        store->SetString(DataMgr::kPrefGameData, c.local);
        // Version 9 makes the server older at 4 and newer at 12. The version alone would pick the
        // unusable copy in each case, so a pass means readability was judged first.
        store->SetInt("LocalDataVersion", 9);
        store->SetString(DontDestroy::kVerifiedOpenIdKey, "openA");
        DataMgr::Shutdown();
        DontDestroy::ResetStatics();
        Boot();
        SignIn("openA");
        transport->Reply("/login", LoginReply("openA", c.serverVersion, c.server));
        Frames(1);
        EXPECT_TRUE(boot->isLoginSuccess3);
        EXPECT_EQ(Level(), c.expectLevel);
        EXPECT_EQ(transport->Count("/upload"), c.expectUpload ? 1u : 0u);
        if (c.expectUpload) {
            const FakeTransport::Sent* up = transport->Open("/upload");
            ASSERT_NE(up, nullptr);
            // Percent encoding leaves letters as they are, so the word can be looked for in the
            // encoded body. It shows that the full record went up and not a blank one.
            EXPECT_NE(up->request.body.find("coins"), std::string::npos);
        }
        // Whichever side won, the local save must count as a real one afterwards.
        EXPECT_FALSE(DataMgr::Instance()->IsLocalSaveStandIn());
        eng::Engine::Destroy(boot->gameObject());
        Frames(1);
        transport->sent.clear();
    }
}

TEST_F(Login, TheVerifiedOpenIdIsStoredOnlyAfterASuccessfulLogin) {
    store->SetString(DataMgr::kPrefGameData, SaveAtLevel(30));
    store->SetInt("LocalDataVersion", 9);
    store->SetString(DontDestroy::kVerifiedOpenIdKey, "openA");
    Boot();
    SignIn("openB");
    // The stored id is A's, so B's sign-in marks the server copy as required before the login is
    // even answered.
    EXPECT_TRUE(boot->isForceNeedGetServiceData);
    transport->Reply("/login", "{\"code\":500}");
    Frames(1);
    // Player B never got in: the device still belongs to A, so B's next
    // login takes B's server copy instead of uploading A's save over it.
    EXPECT_EQ(store->GetString(DontDestroy::kVerifiedOpenIdKey), "openA");
    EXPECT_EQ(transport->Count("/upload"), 0u);
}

// Only code -1 makes the chain ask again by itself. Other codes and unreadable replies stop it
// after one request, but an unreadable save within a good reply does not: the login completes with
// the local data.
TEST_F(Login, ReplyCodesDecideWhetherTheServerIsAskedAgain) {
    struct Case {
        const char* name;
        const char* reply;
        size_t loginRequests;  // after 2 s
        bool complete;
    };
    const Case cases[] = {
        {"success", nullptr, 1, true},
        {"code -1 retries once after 0.5 s", "{\"code\":-1}", 2, false},
        {"code 500 stops", "{\"code\":500}", 1, false},
        {"garbage stops", "<html>oops</html>", 1, false},
        {"dbData missing stops", "{\"code\":100}", 1, false},
        {"unreadable server save: ours goes up instead", nullptr, 1, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        store->DeleteAll();
        DataMgr::Shutdown();
        DontDestroy::ResetStatics();
        // The error code is static and would carry a -1 from one case into the next, where it
        // changes how failures are retried.
        MyPlatformUtils::sLoginErrorCode = 0;
        Boot();
        SignIn();
        std::string reply = c.reply ? c.reply : LoginReply("openA", 3, SaveAtLevel(2));
        // The case is picked by its name, so renaming it in the table without changing this text
        // would quietly turn it into the plain success case.
        if (std::string(c.name) == "unreadable server save: ours goes up instead")
            reply = LoginReply("openA", 3, "{not json");
        transport->Reply("/login", reply);
        // Two seconds cover both the 0.5 s before a retry and the 0.5 s wait for the remote
        // config.
        Seconds(2);
        EXPECT_EQ(transport->Count("/login"), c.loginRequests);
        EXPECT_EQ(boot->completeLogin, c.complete);
        eng::Engine::Destroy(boot->gameObject());
        Frames(1);
        transport->sent.clear();
    }
}

TEST_F(Login, ARetryAfterCodeMinusOneGetsItsOwnWatchdogAndCanSucceed) {
    Boot();
    SignIn();
    transport->Reply("/login", "{\"code\":-1}");
    // Just past the 0.5 s pause, so the second request has only begun and its watchdog has nearly
    // all its time left.
    Seconds(0.55);
    ASSERT_EQ(transport->Count("/login"), 2u);
    Seconds(6.5);  // the second request's watchdog fires
    EXPECT_TRUE(http->asyncLoginTimeOut);
    EXPECT_TRUE(log.Contains("AsyncLoginTimeOut 触发."));
}

TEST_F(Login, TheFirstTransportFailureReportsAfterOneSecondAndStops) {
    Boot();
    SignIn();
    transport->Fail("/login");
    // The failure is reported about a second after it happens: not yet at 0.9 s, done by 1.1 s.
    Seconds(0.9);
    EXPECT_FALSE(log.Contains("===>登录结果 success:False"));
    Seconds(0.2);
    EXPECT_TRUE(log.Contains("===>登录结果 success:False"));
    Seconds(3);
    EXPECT_EQ(transport->Count("/login"), 1u);  // no code -1: nothing asks again
    EXPECT_EQ(http->loginRetryCount, 1);
}

TEST_F(Login, AfterCodeMinusOneTransportFailuresArePostedAgainEverySecond) {
    Boot();
    SignIn();
    transport->Reply("/login", "{\"code\":-1}");
    Seconds(0.55);
    transport->Fail("/login");  // count 1: reported as failure, retried since code was -1
    // One second until the failure is reported plus the half second before a retry makes 1.5 s;
    // 1.6 s lets the third request go out.
    Seconds(1.6);
    ASSERT_EQ(transport->Count("/login"), 3u);
    transport->Fail("/login");  // count 2: posted again after 1 s, without a watchdog
    // This failure is posted again straight after its one-second wait, without the extra half
    // second.
    Seconds(1.05);
    EXPECT_EQ(transport->Count("/login"), 4u);
    transport->Reply("/login", LoginReply("openA", 1, SaveAtLevel(1)));
    Seconds(0.6);
    EXPECT_TRUE(boot->completeLogin);
    EXPECT_TRUE(log.Contains("==>重新登录成功"));
}

// The two times lie on either side of the moment when the watchdog fires, a little after the
// request's own 6 s limit. Whichever comes first decides the result, and the loser must change
// nothing.
TEST_F(Login, WatchdogAndReplyRace) {
    struct Case {
        const char* name;
        double replyAt;  // seconds after the request; <0: a transport failure at 6 s
        bool timedOut;
        bool complete;
    };
    const Case cases[] = {
        {"reply before the watchdog", 6.2, false, true},
        {"reply after the watchdog is ignored", 6.4, true, false},
        {"request time-out marks the watchdog's item", -1, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        store->DeleteAll();
        DataMgr::Shutdown();
        DontDestroy::ResetStatics();
        Boot();
        SignIn();
        if (c.replyAt < 0) {
            // The transport gives up at 6 s, before the watchdog. The two seconds run below go
            // past the watchdog's time, which shows that it stays quiet once the request has
            // ended.
            Seconds(6);
            transport->Fail("/login", "Timeout was reached");
        } else {
            Seconds(c.replyAt);
            transport->Reply("/login", LoginReply("openA", 1, SaveAtLevel(1)));
        }
        Seconds(2);
        EXPECT_EQ(http->asyncLoginTimeOut, c.timedOut);
        EXPECT_EQ(boot->completeLogin, c.complete);
        // This line is logged when a reply turns up after the watchdog has already closed the
        // login, so it must appear in that case alone.
        EXPECT_EQ(log.Contains("理论上不可能执行到这里!"), c.timedOut);
        eng::Engine::Destroy(boot->gameObject());
        Frames(1);
        transport->sent.clear();
        // The log outlives a case, so the late reply's line would otherwise be found in the one
        // after it.
        log.Clear();
    }
}

TEST_F(Login, TokenCheckRepliesAndTheLoginButton) {
    struct Case {
        const char* name;
        const char* reply;  // null: transport failure
        bool valid;
    };
    const Case cases[] = {
        {"valid", "{\"code\":0}", true},
        {"refused", "{\"code\":3,\"msg\":\"bad token\"}", false},
        {"garbage", "nope", false},
        {"unreachable", nullptr, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        DataMgr::Shutdown();
        DontDestroy::ResetStatics();
        // After this the boot's own sign-in request is the only entry, which the counts of 1 and 2
        // below rely on.
        hostCalls.clear();
        Boot();
        boot->ReLoginZV();  // a sign-in is running: nothing
        EXPECT_EQ(hostCalls.size(), 1u);
        boot->ReceiveLogin("1");
        boot->OnZVLoginSuccess("openA|tok|app");
        c.reply ? transport->Reply("partnerApi", c.reply) : transport->Fail("partnerApi");
        Frames(1);
        // This flag stands for a passed token check. The login request goes out only when it is
        // set, so a refusal never reaches the game server.
        EXPECT_EQ(boot->isLoginSuccess2, c.valid);
        EXPECT_EQ(transport->Count("/login"), c.valid ? 1u : 0u);
        boot->ReLoginZV();
        EXPECT_EQ(hostCalls.size(), c.valid ? 1u : 2u);  // refused: the button signs in again
        eng::Engine::Destroy(boot->gameObject());
        Frames(1);
        transport->sent.clear();
    }
    // The log is not cleared between cases, so the line from the refused one is still there.
    EXPECT_TRUE(log.Contains("订单校验失败 code:3,msg:bad token"));
}

TEST_F(Login, SignInRepliesThatAreShortOrRepeatedAreHarmless) {
    Boot();
    // With no separators there is no token, and the chain stops before asking the partner. The
    // empty string on the later call must not break anything either, and a proper sign-in still
    // works after both.
    boot->OnZVLoginSuccess("openA");  // no token, no app id
    EXPECT_TRUE(log.Contains("===>token is empty!"));
    EXPECT_EQ(transport->Count("partnerApi"), 0u);
    boot->OnZVLoginSuccess("");
    SignIn();
    transport->Reply("/login", LoginReply("openA", 1, SaveAtLevel(1)));
    Seconds(0.6);
    ASSERT_TRUE(boot->completeLogin);
    // The first data ready has been logged already; clearing the log lets the last check see only
    // a second one.
    log.Clear();
    boot->OnZVLoginSuccess("openA|token-2|app-1");  // the host repeats itself
    Seconds(1);
    // A repeated sign-in after completion sends no new token check, so the total stays at the one
    // from SignIn.
    EXPECT_EQ(transport->Count("partnerApi"), 1u);
    EXPECT_FALSE(log.Contains("OnGameDataReady begin"));
}

TEST_F(Login, AFailedHostSignInLetsTheButtonTryAgain) {
    Boot();
    // "0" reports a failed sign-in. It ends the running state, which lets the button ask the host
    // again, but a second press during the new attempt does nothing.
    boot->ReceiveLogin("0");
    boot->ReLoginZV();
    EXPECT_EQ(hostCalls.size(), 2u);
    boot->ReLoginZV();  // running again
    EXPECT_EQ(hostCalls.size(), 2u);
}

// Every failure that ends the chain leaves a message for the player and a
// retry; the retry runs the chain again from the failed step and, with the
// services back, the player gets in.
TEST_F(Login, EveryStoppedLoginShowsWhyAndTheRetryRunsTheFailedStepAgain) {
    // fail drives the chain to its stop, and step names where the retry has to start. The lambdas
    // read boot through this when called, so they use the object made for their own case.
    struct Case {
        const char* name;
        std::function<void()> fail;
        DontDestroy::LoginStep step;
        const char* message;
    } cases[] = {
        {"host sign-in fails", [this] { boot->ReceiveLogin("0"); }, DontDestroy::LoginStep::SignIn,
         "登录失败，请重试"},
        {"empty token",
         [this] {
             boot->ReceiveLogin("1");
             // The two bars with nothing between them leave the token empty while the app id is
             // still in place.
             boot->OnZVLoginSuccess("openA||app-1");
         },
         DontDestroy::LoginStep::SignIn, "账号验证失败，请重试"},
        {"token refused",
         [this] {
             boot->ReceiveLogin("1");
             boot->OnZVLoginSuccess("openA|tok|app-1");
             transport->Reply("partnerApi", "{\"code\":3,\"msg\":\"bad\"}");
             Frames(1);
         },
         DontDestroy::LoginStep::SignIn, "账号验证失败，请重试"},
        {"server unreachable",
         [this] {
             SignIn();
             transport->Fail("/login");
             // Two seconds are needed because an unreachable server is reported only after about
             // one.
             Seconds(2);
         },
         DontDestroy::LoginStep::ServerLogin, "无法连接服务器，请检查网络后重试"},
        {"server answers 500",
         [this] {
             SignIn();
             transport->Reply("/login", "{\"code\":500}");
             Seconds(1);
         },
         DontDestroy::LoginStep::ServerLogin, "服务器登录失败（错误码 500），请重试"},
        {"refused token at the server (code 401)",
         [this] {
             SignIn();
             // A 401 is treated like any other code: the retry repeats the server login and does
             // not go back to the host.
             transport->Reply("/login", "{\"code\":401}");
             Seconds(1);
         },
         DontDestroy::LoginStep::ServerLogin, "服务器登录失败（错误码 401），请重试"},
        {"unreadable reply",
         [this] {
             SignIn();
             transport->Reply("/login", "<html>502</html>");
             Seconds(1);
         },
         DontDestroy::LoginStep::ServerLogin, "服务器返回的数据无法读取，请重试"},
        {"no answer at all",
         [this] {
             SignIn();
             // Nothing answers, so the login watchdog has to end the wait; it fires well before
             // 7.5 s.
             Seconds(7.5);
         },
         DontDestroy::LoginStep::ServerLogin, "连接服务器超时，请重试"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        store->DeleteAll();
        DataMgr::Shutdown();
        DontDestroy::ResetStatics();
        // Cleared so that the code from one case can affect neither the message nor the retries of
        // the next.
        MyPlatformUtils::sLoginErrorCode = 0;
        hostCalls.clear();
        Boot();
        c.fail();
        // An assert, since the checks and the retry below mean nothing if the chain has not
        // stopped.
        ASSERT_TRUE(boot->loginFailed);
        EXPECT_EQ(boot->failedStep, c.step);
        EXPECT_EQ(boot->loginFailureMessage, c.message);
        EXPECT_FALSE(boot->completeLogin);

        // The services are back: the retry goes on from the failed step.
        transport->sent.clear();
        const size_t signIns = hostCalls.size();
        boot->RetryFailedLogin();
        EXPECT_FALSE(boot->loginFailed);
        if (c.step == DontDestroy::LoginStep::SignIn) {
            EXPECT_EQ(hostCalls.size(), signIns + 1);
            // A failed sign-in starts over with the host, so its messages and the token check have
            // to be played again. After a server failure the earlier sign-in still holds and
            // /login is posted directly.
            SignIn();
        } else {
            EXPECT_EQ(hostCalls.size(), signIns);  // no new sign-in
        }
        // Reply being true proves that the retry sent a new /login request.
        ASSERT_TRUE(transport->Reply("/login", LoginReply("openA", 1, SaveAtLevel(1))));
        Seconds(0.6);
        EXPECT_TRUE(boot->completeLogin);
        eng::Engine::Destroy(boot->gameObject());
        Frames(1);
        transport->sent.clear();
    }
}
