#include <nlohmann/json.hpp>

#include <functional>
#include <limits>

#include "AppFixture.h"
#include "data/TempLocalData.h"

using SaveData = AppTest;

TEST_F(SaveData, FirstRunStartsFromDefaults) {
    DataMgr::Init();
    const GameData& d = DataMgr::GameData();
    EXPECT_EQ(DataMgr::GetLevel(), 1);
    EXPECT_TRUE(d.music && d.sound && d.vibrate);
    EXPECT_EQ(d.powerInfo.power, 5);
    EXPECT_EQ(d.userItemInfo.coins, 0);
    EXPECT_TRUE(d.userItemInfo.journeyRewardDict.empty());
    EXPECT_THROW(DataMgr::Init(), std::logic_error);
    // EXPECT_THROW checks just the type, so the call is made once more to compare the text. The
    // refused Init leaves the manager initialised, which is why it throws again.
    try {
        DataMgr::Init();
    } catch (const std::logic_error& e) {
        EXPECT_STREQ(e.what(), "====> already Init");
    }
}

TEST_F(SaveData, RoundTripKeepsFieldOrderAndIgnoresUnknownKeys) {
    DataMgr::Init();
    GameData& d = DataMgr::GameData();
    DataMgr::SetLevel(37);
    d.userItemInfo.propBomb = 4;
    d.userItemInfo.journeyRewardDict["20"] = true;
    d.headInfo.headName = "小明";
    d.raceInfo.personList = {100, 90};
    DataMgr::Instance()->Save();
    const std::string text = store->GetString(DataMgr::kPrefGameData);

    // ordered_json keeps keys in the order of the text. The plain json type sorts them by name,
    // and the order checks below would then say nothing about what Save wrote.
    const auto j = nlohmann::ordered_json::parse(text);
    std::vector<std::string> keys;
    for (auto it = j.begin(); it != j.end(); ++it) keys.push_back(it.key());
    // The count pins the top-level fields of the saved record, so adding or dropping one means
    // changing it here. It is an ASSERT because keys[16] would read past the end of a shorter
    // list.
    ASSERT_EQ(keys.size(), 25u);
    EXPECT_EQ(keys.front(), "level");
    EXPECT_EQ(keys[16], "userItemInfo");
    EXPECT_EQ(keys.back(), "levelEncode");

    // An older save lacks fields; a newer one has keys we do not know.
    auto older = nlohmann::ordered_json::parse(text);
    older.erase("music");
    older["userItemInfo"].erase("propHammer");
    older["someFutureField"] = {1, 2};
    // The edited text goes into the store before the restart, so the second Init reads the record
    // with two fields missing and one unknown key.
    store->SetString(DataMgr::kPrefGameData, older.dump());
    DataMgr::Shutdown();
    DataMgr::Init();
    const GameData& back = DataMgr::GameData();
    EXPECT_EQ(DataMgr::GetLevel(), 37);
    EXPECT_EQ(back.userItemInfo.propBomb, 4);
    EXPECT_TRUE(back.userItemInfo.journeyRewardDict.at("20"));
    EXPECT_EQ(back.headInfo.headName, "小明");
    EXPECT_EQ(back.raceInfo.personList, (std::vector<int>{100, 90}));
    // The two erased fields come back with default values, true and 0, while their neighbours keep
    // what was saved.
    EXPECT_TRUE(back.music);
    EXPECT_EQ(back.userItemInfo.propHammer, 0);
}

// The level field holds the level XORed with levelSecret when levelEncode is true, and the plain
// number when it is false. GetLevel gives the plain level in both cases.
TEST_F(SaveData, LevelMask) {
    struct Case {
        const char* saved;
        int expectLevel;
    };
    // The empty userItemInfo has to be there: a record without it is not accepted as a player's
    // save, and the level would then read 1.
    const Case cases[] = {
        {R"({"level":12,"levelEncode":false,"userItemInfo":{}})", 12},  // before masking
        {R"({"level":57,"levelEncode":false,"userItemInfo":{}})", 57},
    };
    for (const Case& c : cases) {
        store->SetString(DataMgr::kPrefGameData, c.saved);
        DataMgr::Init();
        EXPECT_EQ(DataMgr::GetLevel(), c.expectLevel) << c.saved;
        DataMgr::Shutdown();
    }

    DataMgr::Init();
    DataMgr::SetLevel(40);
    const GameData& d = DataMgr::GameData();
    EXPECT_TRUE(d.levelEncode);
    EXPECT_EQ(d.level, 40 ^ DataMgr::levelSecret);
    // Setting the same level twice must mask the argument, not the stored field. A second XOR over
    // the stored value would give 40 ^ secret ^ secret = 40, the plain level in a record marked as
    // encoded.
    DataMgr::SetLevel(40);
    EXPECT_EQ(d.level, 40 ^ DataMgr::levelSecret);
    EXPECT_EQ(DataMgr::GetLevel(), 40);
}

TEST_F(SaveData, EachSaveRaisesTheLocalVersionByOne) {
    DataMgr::Init();
    // Starting from 4 shows that Save counts on from the stored version: 4, then 5, then 6.
    TempLocalData::SetLocalDataVersion(4);
    DataMgr::Instance()->Save();
    DataMgr::Instance()->Save();
    EXPECT_EQ(TempLocalData::LocalDataVersion(), 6);
}

TEST_F(SaveData, SavesAskedForInOneFrameWriteOnce) {
    DataMgr::Init();
    Frames(1);
    for (int i = 0; i < 3; ++i) DataMgr::Instance()->SaveAtEndOfFrame();
    // The requests are still pending here; the write happens when the frame runs. This also shows
    // that Init on an empty store writes no record by itself.
    EXPECT_FALSE(store->HasKey(DataMgr::kPrefGameData));
    Frames(1);
    EXPECT_EQ(TempLocalData::LocalDataVersion(), 1);
    // A request in a later frame must write again, so the pending mark has to be cleared once the
    // save is done. Otherwise the version would stay at 1.
    DataMgr::Instance()->SaveAtEndOfFrame();
    Frames(1);
    EXPECT_EQ(TempLocalData::LocalDataVersion(), 2);
    // The message says that a save was already requested in this frame, which is what the second
    // and third calls of the loop run into.
    EXPECT_TRUE(log.Contains("===>当前帧已请求保存!"));
}

TEST_F(SaveData, DailyCheck) {
    // The clock has to stand still during the test, because a reset stores the current time and
    // the loop compares it with this value exactly.
    const int64_t now = MyTimeUtils::Now();
    struct Case {
        const char* name;
        int64_t lastLaunch;
        bool reset;
    };
    // A reset needs a last launch on an earlier day. A last launch five days ahead of now means
    // that the clock was moved, and it must not hand out the daily rewards again.
    const Case cases[] = {
        {"yesterday", now - MyTimeUtils::kDayMs, true},
        {"earlier today", MyTimeUtils::GetTodayBegin() + 1000, false},
        {"clock set back", now + 5 * MyTimeUtils::kDayMs, false},
    };
    for (const Case& c : cases) {
        // The daily fields start at 3, 2 and true, away from their reset values, so a skipped
        // reset and a done one give different results.
        nlohmann::json saved = {
            {"level", 4},
            {"lastLaunchTimeMs", c.lastLaunch},
            {"dailyShareCount", 3},
            {"userItemInfo", {{"dailyUsedFreeCoinCount", 2}, {"joinedYXQ", true}}},
            {"savingPotInfo", {{"dailyOpendSavingPot", true}}}};
        store->SetString(DataMgr::kPrefGameData, saved.dump());
        // This flag lives outside the saved record, yet the daily reset clears it too. It is set
        // again for each case because the first one wipes it.
        MyPlatformUtils::SetBool("DailyShareUsed", true);
        DataMgr::Init();
        const GameData& d = DataMgr::GameData();
        EXPECT_EQ(DataMgr::Instance()->mIsNewDay, c.reset) << c.name;
        EXPECT_EQ(d.dailyShareCount, c.reset ? 0 : 3) << c.name;
        EXPECT_EQ(d.userItemInfo.dailyUsedFreeCoinCount, c.reset ? 0 : 2) << c.name;
        EXPECT_EQ(d.savingPotInfo.dailyOpendSavingPot, !c.reset) << c.name;
        EXPECT_EQ(MyPlatformUtils::GetBool("DailyShareUsed"), !c.reset) << c.name;
        EXPECT_TRUE(d.userItemInfo.joinedYXQ) << c.name;  // not a daily field
        // The stored time moves to now just when a new day is counted. With the clock set back,
        // the future time stays in the record.
        EXPECT_EQ(d.lastLaunchTimeMs, c.reset ? now : c.lastLaunch) << c.name;
        // PlayerInfo keeps the time as it was read from the save, taken before a reset overwrites
        // the field with now.
        EXPECT_EQ(PlayerInfo::Get().cachedLastLaunchTime, c.lastLaunch) << c.name;
        DataMgr::Shutdown();
    }
    EXPECT_TRUE(log.Contains("===>用户修改过本地时间...不算新的一天"));
}

TEST_F(SaveData, ANewDaySeenEarlierInTheRunResetsAgainAfterTheSync) {
    // A last launch exactly one day ago makes Init see a new day and set mIsNewDay, which the sync
    // below relies on.
    store->SetString(DataMgr::kPrefGameData,
                     nlohmann::json{{"level", 2},
                                    {"userItemInfo", nlohmann::json::object()},
                                    {"lastLaunchTimeMs", MyTimeUtils::Now() - MyTimeUtils::kDayMs}}
                         .dump());
    DataMgr::Init();
    ASSERT_TRUE(DataMgr::Instance()->mIsNewDay);
    // The server's copy was written on a device whose clock runs ahead.
    DataMgr::Instance()->SyncServerData(nlohmann::json{
        {"level", 2},
        {"userItemInfo", nlohmann::json::object()},
        {"lastLaunchTimeMs", MyTimeUtils::Now() + 3600000},
        {"dailyShareCount", 5}}.dump());
    // By its own time, one hour ahead of now, the server's record would not count as a new day.
    // Because Init already saw one in this run, the reset is applied again to the synced record: 5
    // shares become 0 and the time becomes now.
    EXPECT_EQ(DataMgr::GameData().dailyShareCount, 0);
    EXPECT_EQ(DataMgr::GameData().lastLaunchTimeMs, MyTimeUtils::Now());
}

TEST_F(SaveData, AnUnreadableServerCopyKeepsTheLocalRecord) {
    DataMgr::Init();
    DataMgr::SetLevel(9);
    try {
        DataMgr::Instance()->SyncServerData("{\"level\":");
        FAIL();
    } catch (const std::runtime_error& e) {
        // rfind with position 0 looks for a match at the very start, so this is a prefix test. The
        // parser's own detail may follow the prefix.
        EXPECT_EQ(std::string(e.what()).rfind("同步服务端数据失败! error:", 0), 0u);
    }
    EXPECT_EQ(DataMgr::GetLevel(), 9);
    // This text parses, but level has the wrong type. The live record must survive that as well,
    // so a sync has to finish decoding before it replaces anything.
    EXPECT_THROW(DataMgr::Instance()->SyncServerData(R"({"level":"nine"})"), std::runtime_error);
    EXPECT_EQ(DataMgr::GetLevel(), 9);
}

TEST_F(SaveData, AnUnreadableLocalSaveIsKeptAndLosesToTheServer) {
    // Valid JSON whose coins value is a string: parsing succeeds and the conversion to the record
    // fails.
    const std::string broken = R"({"level":88,"userItemInfo":{"coins":"lots"}})";
    store->SetString(DataMgr::kPrefGameData, broken);
    TempLocalData::SetLocalDataVersion(57);
    DataMgr::Init();
    EXPECT_EQ(DataMgr::GetLevel(), 1);
    EXPECT_EQ(store->GetString(DataMgr::kUnreadableBackupKey), broken);
    EXPECT_TRUE(DataMgr::Instance()->IsLocalSaveStandIn());
    EXPECT_GE(log.Count(eng::LogLevel::Error), 1u);

    // Saving the stand-in before the login does not make it win.
    DataMgr::Instance()->Save();
    // The save raised the stored version above 57, but the sync is told 0, so the server's record
    // is preferred.
    EXPECT_EQ(DataMgr::Instance()->LocalDataVersionForSync(), 0);
    // A restart before the login still knows.
    DataMgr::Shutdown();
    DataMgr::Init();
    EXPECT_EQ(DataMgr::Instance()->LocalDataVersionForSync(), 0);

    DataMgr::Instance()->SyncServerData(R"({"level":88,"userItemInfo":{}})");
    EXPECT_EQ(DataMgr::GetLevel(), 88);
    EXPECT_FALSE(DataMgr::Instance()->IsLocalSaveStandIn());
    EXPECT_EQ(DataMgr::Instance()->LocalDataVersionForSync(), TempLocalData::LocalDataVersion());
    EXPECT_EQ(store->GetString(DataMgr::kUnreadableBackupKey), broken);
}

// A device that saved before must hold a readable record of a real player;
// whatever else is under the key is kept aside and marked, exactly as text
// that does not parse, so the blank stand-in never outranks the server.
TEST_F(SaveData, ALocalSaveThatIsNoRealPlayerIsKeptAsideAndMarked) {
    // Builds 50000 nested objects. The text is well-formed but has neither level nor userItemInfo,
    // and walking it by recursion could exhaust the stack.
    std::string deep;
    for (int i = 0; i < 50000; ++i) deep += "{\"a\":";
    deep += "1";
    for (int i = 0; i < 50000; ++i) deep += "}";
    struct Case {
        const char* name;
        std::function<void(eng::MemoryKeyValueStore&)> put;
        std::string kept;  // what the unreadable key holds afterwards
    } cases[] = {
        {"empty text", [](auto& st) { st.SetString(DataMgr::kPrefGameData, ""); }, ""},
        {"a number, not text", [](auto& st) { st.SetInt(DataMgr::kPrefGameData, 42); }, ""},
        {"no key on a device that saved", [](auto&) {}, ""},
        {"an empty record", [](auto& st) { st.SetString(DataMgr::kPrefGameData, "{}"); }, "{}"},
        {"deeply nested nothing", [&](auto& st) { st.SetString(DataMgr::kPrefGameData, deep); },
         deep},
        {"level 0",
         [](auto& st) { st.SetString(DataMgr::kPrefGameData, R"({"level":0,"userItemInfo":{}})"); },
         R"({"level":0,"userItemInfo":{}})"},
        {"negative level",
         [](auto& st) {
             st.SetString(DataMgr::kPrefGameData, R"({"level":-3,"userItemInfo":{}})");
         },
         R"({"level":-3,"userItemInfo":{}})"},
        {"no wallet", [](auto& st) { st.SetString(DataMgr::kPrefGameData, R"({"level":3})"); },
         R"({"level":3})"},
        {"negative coins",
         [](auto& st) {
             st.SetString(DataMgr::kPrefGameData, R"({"level":3,"userItemInfo":{"coins":-80}})");
         },
         R"({"level":3,"userItemInfo":{"coins":-80}})"},
        {"a level beyond 32 bits",
         [](auto& st) {
             // 4294967299 is 2^32 + 3. Cut down to 32 bits it would pass for level 3, so the range
             // has to be checked on the wide value.
             st.SetString(DataMgr::kPrefGameData, R"({"level":4294967299,"userItemInfo":{}})");
         },
         R"({"level":4294967299,"userItemInfo":{}})"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        store->DeleteAll();
        // A stored version above 0 is what tells that this device has saved before. DeleteAll
        // wipes it, so it is set again after the wipe and before Init.
        TempLocalData::SetLocalDataVersion(12);
        c.put(*store);
        DataMgr::Init();
        EXPECT_EQ(DataMgr::GetLevel(), 1);
        EXPECT_TRUE(DataMgr::Instance()->IsLocalSaveStandIn());
        EXPECT_EQ(DataMgr::Instance()->LocalDataVersionForSync(), 0);
        // The default "(none)" would come back if the key were missing, so an expected empty text
        // means that the backup key was written even when there was nothing to keep.
        EXPECT_EQ(store->GetString(DataMgr::kUnreadableBackupKey, "(none)"), c.kept);
        DataMgr::Shutdown();
    }
    // A device that never saved starts a new player, unmarked.
    store->DeleteAll();
    // The store is as empty as in the "no key" case apart from the version, and that alone makes
    // this a new player instead of a lost save.
    DataMgr::Init();
    EXPECT_FALSE(DataMgr::Instance()->IsLocalSaveStandIn());
    EXPECT_FALSE(store->HasKey(DataMgr::kUnreadableBackupKey));
}

// Values at the ends of their types stop there instead of wrapping.
TEST_F(SaveData, VersionsAndClockValuesAtTheirEndsSaturate) {
    DataMgr::Init();
    TempLocalData::SetLocalDataVersion(std::numeric_limits<int>::max());
    // Adding one to the largest int would be signed overflow, so Save must leave the version at
    // the maximum.
    DataMgr::Instance()->Save();
    EXPECT_EQ(TempLocalData::LocalDataVersion(), std::numeric_limits<int>::max());
    DataMgr::Shutdown();
    for (int64_t last :
         {std::numeric_limits<int64_t>::min(), std::numeric_limits<int64_t>::max()}) {
        SCOPED_TRACE(last);
        nlohmann::json saved = {
            {"level", 5}, {"userItemInfo", {{"coins", 80}}}, {"lastLaunchTimeMs", last}};
        store->SetString(DataMgr::kPrefGameData, saved.dump());
        DataMgr::Init();
        EXPECT_EQ(DataMgr::GetLevel(), 5);
        EXPECT_FALSE(DataMgr::Instance()->IsLocalSaveStandIn());
        DataMgr::Shutdown();
    }
}

TEST_F(SaveData, AverageVideoCount) {
    GameData d;
    // An empty history gives 0 instead of dividing by zero.
    EXPECT_EQ(d.GetAverageVideoCountLastest10(), 0);
    d.historicalLevelVideos = {1, 2};
    EXPECT_DOUBLE_EQ(d.GetAverageVideoCountLastest10(), 1.5);
    d.historicalLevelVideos = {1, 1, 2};
    // (1 + 1 + 2) / 3 is 1.333..., and the result is rounded to two decimals.
    EXPECT_DOUBLE_EQ(d.GetAverageVideoCountLastest10(), 1.33);
}
