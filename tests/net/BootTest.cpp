// From the first scene to the main scene.
#include "NetFixture.h"
#include "core/App.h"
#include "core/Loading.h"
#include "core/SceneMgr.h"
#include "data/PowerMgr.h"
#include "engine/platform/Clock.h"

// These tests run the real scene flow while the test itself plays the host, the partner service
// and the game server. Each starts with LoadSceneNow(kFirstScene) and two frames, after which
// DontDestroy::Instance() can be used.
class Boot : public NetTest {
  protected:
    void SetUp() override { SceneMgr::RegisterScenes(); }
    // Needs the first scene loaded, since the instance is used unchecked. The frame after the
    // partner reply lets the chain post /login; without it the last Reply would find no request.
    // No frame runs after the login reply, so the caller decides when it is read.
    void SignInAndLogin(int level = 1) {
        DontDestroy* boot = DontDestroy::Instance();
        boot->ReceiveLogin("1");
        boot->OnZVLoginSuccess("openA|tok|app");
        transport->Reply("partnerApi", "{\"code\":0}");
        Frames(1);
        eng::Json db;
        db["openid"] = "openA";
        db["dataVersion"] = 2;
        // gameData is JSON text inside a string, not a nested object. Its version 2 beats the
        // version 1 that a fresh install stores, so this level wins the merge.
        db["gameData"] = "{\"level\":" + std::to_string(level) + ",\"userItemInfo\":{}}";
        transport->Reply("/login", "{\"code\":100,\"dbData\":" + eng::JsonWrite(db) + "}");
    }
};

TEST_F(Boot, TheProgressBarRunsItsFakeScheduleThenCreepsBelow98) {
    eng::Random::Seed(3);
    engine.scenes().LoadSceneNow(SceneMgr::kFirstScene);
    Frames(2);
    Loading* loading = Loading::Instance();
    ASSERT_NE(loading, nullptr);
    EXPECT_EQ(eng::GameObject::FindByName("DontDestroy") != nullptr, true);
    Seconds(1.25);
    const float atHalf = loading->progress();
    // The schedule lasts 2.5 s and the bar must stay between 90% and 95% of a straight line. At
    // 1.25 s that is 0.44 to 0.485, with the 0.01 slack included.
    EXPECT_GE(atHalf, 0.9f * loading->m_elpasedTime / 2.5f - 0.01f);
    EXPECT_LE(atHalf, 0.95f * loading->m_elpasedTime / 2.5f + 0.01f);
    Seconds(1.5);
    EXPECT_FALSE(loading->m_isFakeProgress);
    const float after = loading->progress();
    Frames(10);
    // Past the schedule ten frames add 0.01, so about 0.001 a frame.
    EXPECT_NEAR(loading->progress(), after + 0.01f, 1e-4);
    Seconds(60);
    EXPECT_LT(loading->progress(), 0.9811f);  // the last step starts below 0.98
    EXPECT_GE(loading->progress(), 0.979f);
    // The text truncates, 45.6 giving 45%, and a value above 1 is capped at 100%.
    loading->SetProgress(0.456f);
    EXPECT_EQ(loading->progressText(), "45%");
    loading->SetProgress(7);
    EXPECT_EQ(loading->progressText(), "100%");
}

TEST_F(Boot, AFreshInstallIsLocallyNewAndStoresVersionOne) {
    engine.scenes().LoadSceneNow(SceneMgr::kFirstScene);
    Frames(2);
    EXPECT_TRUE(PlayerInfo::Get().localIsNewUser);
    EXPECT_EQ(store->GetInt("LocalDataVersion"), 1);
}

TEST_F(Boot, DataReadyWaitsForTheRemoteConfigAtMostHalfASecond) {
    struct Case {
        const char* name;
        double configAt;  // seconds after the login reply; <0: never
        double readyBefore;
    };
    const Case cases[] = {{"arrives at 0.2 s", 0.2, 0.3}, {"never arrives", -1, 0.6}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        DataMgr::Shutdown();
        DontDestroy::ResetStatics();
        store->DeleteAll();
        engine.scenes().LoadSceneNow(SceneMgr::kFirstScene);
        Frames(2);
        SignInAndLogin(3);
        DontDestroy* boot = DontDestroy::Instance();
        if (c.configAt >= 0) {
            Seconds(c.configAt);
            EXPECT_FALSE(boot->completeLogin);
            transport->Reply("kelvaroqe2_wx.json", "{\"preparePropsStartLevelNum\":3}");
        }
        // Case one has nothing left to wait here (0.3 - 0.2 - 0.1) and is ready by 0.35 s, before
        // the limit. Case two waits 0.5 s, must still be unready, and is ready by 0.65 s.
        Seconds(c.readyBefore - std::max(c.configAt, 0.0) - 0.1);
        EXPECT_FALSE(boot->completeLogin && c.configAt < 0);
        Seconds(0.15);
        EXPECT_TRUE(boot->completeLogin);
        // Level 3 meets the config's start level 3; with no config the same level gives false.
        EXPECT_EQ(App::IsPrepareOpen(), c.configAt >= 0);
        // The old boot object and its requests must go, or the next case could pick them up.
        eng::Engine::Destroy(boot->gameObject());
        Frames(2);
        transport->sent.clear();
    }
}

TEST_F(Boot, AReturningPlayerReachesTheHomePanelFromBoot) {
    engine.scenes().LoadSceneNow(SceneMgr::kFirstScene);
    Frames(2);
    SignInAndLogin(4);
    Seconds(1);
    EXPECT_EQ(engine.scenes().active().name(), SceneMgr::kMainScene);
    EXPECT_EQ(Loading::Instance(), nullptr);
    ASSERT_NE(App::Instance(), nullptr);
    EXPECT_FALSE(log.Contains("准备进入关卡"));  // the home road, not level 1
    EXPECT_TRUE(log.Contains("spend "));
    EXPECT_TRUE(log.Contains("====> ready to mainScene"));
}

TEST_F(Boot, TheBootGoesOnInTheFrameTheLoginReplyIsRead) {
    // The remote config and the tables are in: the frame that reads the
    // login reply also runs data ready and asks for the main scene, which
    // loads at its end.
    engine.scenes().LoadSceneNow(SceneMgr::kFirstScene);
    Frames(2);
    ASSERT_TRUE(transport->Reply("kelvaroqe2_wx.json", "{\"preparePropsStartLevelNum\":3}"));
    SignInAndLogin(4);
    DontDestroy* boot = DontDestroy::Instance();
    // The reply has been handed over but is read only when a frame runs.
    EXPECT_FALSE(boot->completeLogin);
    Frames(1);
    EXPECT_TRUE(boot->completeLogin);
    EXPECT_EQ(engine.scenes().active().name(), SceneMgr::kMainScene);
}

TEST_F(Boot, ANewPlayerAtLevelOneGoesStraightIntoLevelOneWithInfiniteEnergy) {
    int started = 0;
    // Static hooks replace the real level; startGame records the level it is given through a
    // reference to the local variable started.
    App::sLevelHooks.createLevelObject = [] { return eng::GameObject::Create("Level"); };
    App::sLevelHooks.startGame = [&](eng::GameObject*, int level, PrepareInfo) -> eng::Routine {
        started = level;
        co_return;
    };
    engine.scenes().LoadSceneNow(SceneMgr::kFirstScene);
    Frames(2);
    DontDestroy* boot = DontDestroy::Instance();
    boot->ReceiveLogin("1");
    boot->OnZVLoginSuccess("openA|tok|app");
    transport->Reply("partnerApi", "{\"code\":0}");
    Frames(1);
    transport->Reply(
        "/login",
        "{\"code\":100,\"dbData\":{\"openid\":\"openA\",\"dataVersion\":1,\"gameData\":\"{}\"}}");
    Seconds(1);
    // The hooks are static and would outlive started, which they refer to, so they are cleared
    // before the test returns.
    App::sLevelHooks = {};
    EXPECT_TRUE(PlayerInfo::Get().isNewUser);
    EXPECT_EQ(started, 1);
    EXPECT_TRUE(PowerMgr::Instance()->IsInfinite());
    EXPECT_EQ(PowerMgr::Instance()->GetInfiniteCountDownSeconds(), 1800);
}

TEST_F(Boot, ARestartAfterTheLogOutWipeBootsAfreshInProcess) {
    engine.scenes().LoadSceneNow(SceneMgr::kFirstScene);
    Frames(2);
    SignInAndLogin(4);
    Seconds(1);
    ASSERT_EQ(engine.scenes().active().name(), SceneMgr::kMainScene);
    DontDestroy::Instance()->OutUserAccount("");
    EXPECT_EQ(hostCalls.back(), "restartApp");
    SceneMgr::RestartGame();  // what the host's restart runs
    Frames(3);
    EXPECT_EQ(engine.scenes().active().name(), SceneMgr::kFirstScene);
    ASSERT_NE(DontDestroy::Instance(), nullptr);
    EXPECT_FALSE(DontDestroy::Instance()->completeLogin);
    EXPECT_EQ(DataMgr::GetLevel(), 1);
    EXPECT_TRUE(PlayerInfo::Get().localIsNewUser);
    // Host messages find their target by name, so the name must lead to the new object and not to
    // one left from the first boot.
    EXPECT_EQ(eng::GameObject::FindByName("DontDestroy"), DontDestroy::Instance()->gameObject());
}
