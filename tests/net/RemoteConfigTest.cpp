/*
 * Checks how remote config text becomes an OnlineConfig, first through the parser alone and then
 * through a fetch by MyHttp. The fetch test sends a request, lets the scripted transport answer
 * it, and steps a frame before it reads the config and the success flag that DontDestroy holds for
 * the whole game.
 */
#include "NetFixture.h"

TEST(RemoteConfigFile, MembersMatchByNameAndAWrongTypeRejectsTheWholeFile) {
    OnlineConfig c;
    std::string error;
    ASSERT_TRUE(OnlineConfig::Parse("{\"waterRacingStartLevel\":50,\"unknown\":true}", c, error));
    EXPECT_EQ(c.waterRacingStartLevel, 50);
    EXPECT_EQ(c.endlessTeasureStartLv, 100);
    EXPECT_EQ(c.endlessTeasureStartTime, "2025-05-08 00:00:00");

    // One object serves all four rounds, so a half-applied text in one round would show as a value
    // other than 25. The last text has a list of the right name whose element is a number, not a
    // string.
    OnlineConfig kept;
    kept.weeklyCardStartLevel = 25;
    for (const char* bad :
         {"{\"weeklyCardStartLevel\":\"30\"}", "not json", "[1,2]", "{\"gmIDs\":[1]}"}) {
        EXPECT_FALSE(OnlineConfig::Parse(bad, kept, error)) << bad;
        EXPECT_EQ(kept.weeklyCardStartLevel, 25);
    }
}

TEST(RemoteConfigFile, GameMastersAndActivityWindows) {
    OnlineConfig c;
    // The empty entry is there on purpose: a player without an id must not become a game master
    // even when the list holds an empty string.
    c.gmIDs = {"abc", ""};
    EXPECT_TRUE(c.IsGM("abc"));
    EXPECT_FALSE(c.IsGM("ABC"));
    EXPECT_FALSE(c.IsGM(""));

    const auto at = [](const char* text) { return *MyTimeUtils::ParseDateTime(text); };
    const std::string start = "2025-07-22 00:00:00", end = "2025-07-29 23:59:59";
    EXPECT_TRUE(OnlineConfig::IsWindowOpen(1, start, end, at("2025-07-22 00:00:00")));
    // The end second counts in full: 23:59:59 plus 999 ms is still open, and one millisecond
    // later, at 00:00:00 on the 30th, the window is shut.
    EXPECT_TRUE(OnlineConfig::IsWindowOpen(1, start, end, at("2025-07-29 23:59:59") + 999));
    EXPECT_FALSE(OnlineConfig::IsWindowOpen(1, start, end, at("2025-07-30 00:00:00")));
    EXPECT_FALSE(OnlineConfig::IsWindowOpen(1, start, end, at("2025-07-21 23:59:59")));
    EXPECT_FALSE(OnlineConfig::IsWindowOpen(0, start, end, at("2025-07-25 12:00:00")));
    EXPECT_FALSE(OnlineConfig::IsWindowOpen(1, "soon", end, at("2025-07-25 12:00:00")));
}

using RemoteConfig = NetTest;

TEST_F(RemoteConfig, AFetchedFileReplacesTheDefaultsAndABrokenOneIsLogged) {
    MyHttp* http = MakeHttp();
    EXPECT_EQ(DontDestroy::onlineConfig().preparePropsStartLevelNum, 20);
    http->GetOnlineConfig();
    EXPECT_EQ(transport->sent.back().request.url,
              "https://cdn.test/Remote_Config/WX/PRAX/kelvaroqe2_wx.json");
    transport->Reply("kelvaroqe2_wx.json", "{\"weeklyCardStartLevel\":\"30\"}");
    Frames(1);
    EXPECT_FALSE(DontDestroy::sOnlineConfigOk);
    EXPECT_TRUE(log.Contains("===> 获取在线参数失败! msg:"));
    http->GetOnlineConfig();
    transport->Reply("kelvaroqe2_wx.json", "{\"preparePropsStartLevelNum\":5}");
    Frames(1);
    EXPECT_TRUE(DontDestroy::sOnlineConfigOk);
    EXPECT_EQ(DontDestroy::onlineConfig().preparePropsStartLevelNum, 5);
}
