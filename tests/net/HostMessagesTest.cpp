// The host's messages to "DontDestroy" besides the sign-in, and pause/resume.
#include "NetFixture.h"

class HostMessages : public NetTest {
  protected:
    // The boot object is created directly, with no scene loaded. The frame must come before
    // Instance() is read.
    void SetUp() override {
        DontDestroy::CreateBootObject();
        Frames(1);
        boot = DontDestroy::Instance();
        hub = EventMgr::Instance();
    }
    // Delivers by object name and method name, as the host does, then runs a frame so that the
    // effects can be checked at once.
    void Message(const char* method, const std::string& arg = "") {
        engine.SendMessage(DontDestroy::kObjectName, method, arg);
        Frames(1);
    }
    DontDestroy* boot = nullptr;
    EventMgr* hub = nullptr;
};

TEST_F(HostMessages, NicknameCheckRunsOneAtATimeAndOnlyAVerdictCounts) {
    int auths = 0;
    hub->OnAuthEvent.Add([&] { ++auths; });
    // An empty nickname starts no check. The next message has no avatarUrl and starts none either;
    // the two together log one error.
    Message("OnUserInfo", "{\"nickName\":\"\",\"avatarUrl\":\"x\"}");
    EXPECT_EQ(transport->Count("avatar_check"), 0u);
    Message("OnUserInfo", "{\"nickName\":\"Ann\"}");
    EXPECT_EQ(log.Count(eng::LogLevel::Error), 1u);

    Message("OnUserInfo", "{\"nickName\":\"Ann\",\"avatarUrl\":\"http://a\"}");
    // The second message arrives while the first check is open and is dropped, not queued: only
    // one request goes out and Bob is not checked later.
    Message("OnUserInfo", "{\"nickName\":\"Bob\",\"avatarUrl\":\"http://b\"}");
    EXPECT_TRUE(log.Contains("====>上一次检查还未结束!"));
    EXPECT_EQ(transport->Count("avatar_check"), 1u);
    transport->Reply("avatar_check", "{\"msg\":\"success\"}");
    Frames(2);
    EXPECT_EQ(auths, 1);
    EXPECT_TRUE(DataMgr::GameData().headInfo.bAuth);
    // The pass looks the province up while the player has none.
    EXPECT_EQ(transport->Count(MyHttp::kIpLookupPath), 1u);

    // The service cannot be reached: no verdict, so no refusal for the player.
    Message("OnUserInfo", "{\"nickName\":\"Ann\",\"avatarUrl\":\"http://a\"}");
    transport->Fail("avatar_check");
    Frames(2);
    // The flag must clear on a failed request too, or every later nickname would be turned away as
    // still being checked.
    EXPECT_FALSE(boot->checkingNickName);
    EXPECT_EQ(auths, 1);
    EXPECT_FALSE(log.Contains("违规"));
}

TEST_F(HostMessages, TouchesAndSubscriptionAnswersBecomeHubEvents) {
    std::vector<std::string> seen;
    hub->SubcribeTouchEvent.Add(
        [&](int x, int y) { seen.push_back(std::to_string(x) + "," + std::to_string(y)); });
    hub->SubcribeAgreeEvent.Add([&] { seen.push_back("agree"); });
    hub->SubcribeDonotAgreeEvent.Add([&] { seen.push_back("disagree"); });
    Message("OnWXTouchEnd", "{\"x\":10,\"y\":20}");
    // A touch without y raises no event, which is why the list below holds one position only.
    Message("OnWXTouchEnd", "{\"x\":10}");
    Message("OnAgreeSubcribe");
    Message("OnDisAgreeSubcribe");
    EXPECT_EQ(seen, (std::vector<std::string>{"10,20", "agree", "disagree"}));
}

TEST_F(HostMessages, LogOutWipesTheStoreRestartsAndSavesNothingMore) {
    // Data ready is what allows saving in the background. Without it the last check would pass
    // even if the log-out blocked nothing.
    boot->gameDataReady = true;
    store->SetString("TripleGameData", "{}");
    store->SetString(DontDestroy::kVerifiedOpenIdKey, "openA");
    Message("OutUserAccount", "bye");
    EXPECT_EQ(hostCalls.back(), "restartApp");
    EXPECT_TRUE(boot->isReStart);
    EXPECT_FALSE(store->HasKey("TripleGameData"));
    // Going to the background normally writes the save. After the wipe that would bring the old
    // player's data back for the next start.
    boot->OnEnterBackground();
    EXPECT_FALSE(store->HasKey("TripleGameData"));
}

TEST_F(HostMessages, AnInvitationWaitsForTheOwnOpenId) {
    Message("UpdateInviteInfo", "friend-1");
    // The invitation is kept while there is no open id to send with it. Once one is set, the
    // request goes out within about a second, and only once.
    engine.RunFor(2.5);
    EXPECT_EQ(transport->Count("wxshare"), 0u);
    PlayerInfo::Get().SetOpenId("me");
    engine.RunFor(1.05);
    ASSERT_EQ(transport->Count("wxshare"), 1u);
}

TEST_F(HostMessages, PauseSavesUploadsAndRaisesOnlyAfterDataReady) {
    std::vector<std::string> events;
    hub->GameEnterBackgroundEvent.Add([&] { events.push_back("background"); });
    hub->GameEnterForcegroundEvent.Add([&] { events.push_back("foreground"); });
    PlayerInfo::Get().SetOpenId("openA");
    boot->OnEnterBackground();
    EXPECT_FALSE(store->HasKey("TripleGameData"));
    EXPECT_EQ(transport->Count("upload"), 0u);
    // Coming back raises its event even before data ready, while going to the background does not.
    // That is why "foreground" stands first in the list below.
    boot->OnEnterForceground();  // before data ready too
    boot->gameDataReady = true;
    boot->OnEnterBackground();
    EXPECT_TRUE(store->HasKey("TripleGameData"));
    EXPECT_EQ(transport->Count("upload"), 1u);
    EXPECT_EQ(events, (std::vector<std::string>{"foreground", "background"}));
    hub->GameEnterBackgroundEvent.Clear();  // the listeners go before the engine's teardown
}

TEST_F(HostMessages, RankAwardIsAskedAboveLevelOneAndKeptWhenWaiting) {
    // The level is still 1 here, so no request is sent.
    boot->GetRankAwardInfo();
    EXPECT_EQ(transport->Count("rankAward"), 0u);
    DataMgr::SetLevel(5);
    boot->GetRankAwardInfo();
    transport->Reply("rankAward",
                     "{\"code\":100,\"award\":{\"week\":{\"value\":1,\"rank\":2,\"time\":5}}}");
    Frames(1);
    // The award stays in a static member, where it can be fetched after the reply has been read.
    ASSERT_NE(DontDestroy::sWeekRankAwardVO, nullptr);
    EXPECT_EQ(DontDestroy::sWeekRankAwardVO->rank, 2);
}
