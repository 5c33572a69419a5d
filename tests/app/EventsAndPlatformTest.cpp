/*
 * Checks that events reach their listeners, that stored settings keep their encodings, that
 * platform calls answer at once and that the host bridge and analytics send the expected text.
 * Each test drives a static or manager call, then reads the effect back through a listener, the
 * key-value store, the log or the captured reports. Gates, the bridge and the player info are
 * shared static state, so a test that swaps in its own hook has to mind what the hook refers to
 * and when it is taken out again.
 */
#include "ServicesFixture.h"
#include "platform/KDReport.h"
#include "platform/MyAndroid.h"

using Events = ServicesTest;

TEST_F(Events, MenuEntriesAlsoRaiseTheMenuDot) {
    events->ExecuteOnBadgeRedPointEvent();  // no listener: nothing happens
    std::vector<std::string> heard;
    events->OnMenuRedPointEvent.Add([&] { heard.push_back("menu"); });
    events->OnEmailRedPointEvent.Add([&] { heard.push_back("mail"); });
    events->ExecuteOnEmailRedPointEvent();
    events->ExecuteOnYXQRedPointEvent();
    events->ExecuteOnJourneyRedPointEvent();
    // The mail event reaches its own listener alone, while the YXQ and journey events each raise
    // the menu event as well, which gives one "mail" and two "menu".
    EXPECT_EQ(heard, (std::vector<std::string>{"mail", "menu", "menu"}));

    int calls = 0;
    auto fn = [&](int) { ++calls; };
    const auto first = events->OnIAPBuySuccess.Add(fn);
    events->OnIAPBuySuccess.Add(fn);
    events->ExecuteOnIAPBuySuccess(8001);
    events->OnIAPBuySuccess.Remove(first);
    events->ExecuteOnIAPBuySuccess(8001);
    // Adding the same callable twice makes two registrations, and Remove takes out just the one
    // its handle names: 2 calls from the first raise plus 1 from the second.
    EXPECT_EQ(calls, 3);
    EXPECT_TRUE(log.Contains("===>ExecuteOnIAPBuySuccess  productId:8001"));
}

using Platform = AppTest;

TEST_F(Platform, StoreEncodings) {
    store->SetInt("flag", 2);
    // A bool is kept as an int, and a non-zero value such as 2 reads as true.
    EXPECT_TRUE(MyPlatformUtils::GetBool("flag"));
    MyPlatformUtils::SetBool("flag", false);
    // The default 9 differs from the expected 0, so a key that was never written could not pass
    // here.
    EXPECT_EQ(store->GetInt("flag", 9), 0);
    EXPECT_TRUE(MyPlatformUtils::GetBool("missing", true));

    MyPlatformUtils::SetLong("when", -5);
    EXPECT_EQ(store->GetString("when"), "-5");
    EXPECT_EQ(MyPlatformUtils::GetLong("when", 0), -5);
    EXPECT_EQ(MyPlatformUtils::GetLong("missing", 77), 77);
    // A long is kept as decimal text and must parse as a whole: trailing letters, an exponent form
    // or a number past 64 bits give the caller's default, here 3.
    for (const char* bad : {"12abc", "", "1e5", "99999999999999999999"}) {
        store->SetString("when", bad);
        EXPECT_EQ(MyPlatformUtils::GetLong("when", 3), 3) << bad;
    }
    EXPECT_TRUE(log.Contains("===>GetLong key:when is not a decimal number: 12abc"));
    MyPlatformUtils::ClearKey("when");
    EXPECT_FALSE(store->HasKey("when"));
}

TEST_F(Platform, AnswersAtOnce) {
    int calls = 0;
    MyPlatformUtils::PlayVideo({"每日奖励", 3, -1}, [&] { ++calls; });
    MyPlatformUtils::Share({"kDailyShare", 3, -1}, [&] { ++calls; });
    MyPlatformUtils::Share({"kDailyShare", 3, -1}, nullptr);
    MyPlatformUtils::CheckIsJoinClub([&](bool joined) { calls += joined; });
    // One call each from the video, the first share and the club check, which adds 1 only because
    // it answers true. The share with a null callback must simply return.
    EXPECT_EQ(calls, 3);
    EXPECT_EQ(MyPlatformUtils::GetVersion(), "unknow");
    EXPECT_TRUE(MyPlatformUtils::IsAndroid());
    EXPECT_FALSE(MyPlatformUtils::IsWX());
    // No display: the 720 x 1280 reference.
    EXPECT_NEAR(MyPlatformUtils::GetExitBottomDistanceTop(), 118.4f, 0.01f);
}

TEST_F(Platform, PlayerInfoRefusesEmptyValues) {
    PlayerInfo& p = PlayerInfo::Get();
    p.SetNickName("阿明");
    p.SetNickName("");
    EXPECT_EQ(p.GetNickName(), "阿明");
    EXPECT_TRUE(log.Contains("newNickName is null or empty!"));
    p.InitSubscribeInfo();
    ASSERT_NE(p.GetPowerSubscribeInfo(), nullptr);
    EXPECT_EQ(p.GetPowerSubscribeInfo()->title, "体力提醒");
    EXPECT_EQ(p.GetSubscribeValue(), 0);
    // rfind from position 0 returns 0 only when the text starts with this prefix, so whatever
    // ToString appends after it is left open.
    EXPECT_EQ(p.ToString().rfind("openid:nickName:阿明avatarUrl:version:isLiuHaiPing:False", 0),
              0u);
}

TEST_F(Platform, TheHostBridge) {
    std::vector<std::string> calls;
    MyAndroid::SetBridge([&](const std::string& method, const std::vector<std::string>& args) {
        std::string line = method;
        for (const auto& a : args) line += " " + a;
        calls.push_back(line);
        return std::string();
    });
    DataMgr::Init();
    DataMgr::SetLevel(23);
    MyAndroid::ReportEnter();
    // The first report stores a creation time and the second sends the same one again, which is
    // why both expected lines end in `first`.
    const std::string first = store->GetString(MyAndroid::kCreateGameTimeKey);
    ASSERT_FALSE(first.empty());
    MyAndroid::ReportEnter();
    MyAndroid::Login();
    EXPECT_EQ(calls, (std::vector<std::string>{"reportEnter 23 " + first, "reportEnter 23 " + first,
                                               "login"}));
    // The installed lambda refers to the local `calls`, so it must be gone before the test
    // returns. Without a bridge a call throws instead of being ignored.
    MyAndroid::SetBridge(nullptr);
    EXPECT_THROW(MyAndroid::Login(), std::runtime_error);
}

using Analytics = ServicesTest;

TEST_F(Analytics, FieldsInOrder) {
    DataMgr::SetLevel(12);
    data().userItemInfo.winStreak = 3;
    AppGates::sIsWinStreakOpen = [] { return true; };
    KDReport::StartLevel(70, 1);
    // With the gate cleared the streak is sent as -1, although winStreak in the save is still 3.
    AppGates::sIsWinStreakOpen = nullptr;
    KDReport::PassLevel(70, 1);
    KDReport::ReviveReport(1, 600);
    KDReport::ReportDailyReward(2);
    KDReport::WatchVideoAd({"视频体力栏体力", 12, -1});
    KDReport::DecreaseDifficulty(5, 7, 1);
    KDReport::IncreaseDifficulty(5, 2);
    KDReport::EnterLoading();
    // Values are compared as whole strings, so field order counts as well as content. ReviveReport
    // gets no level as an argument; its 12 is the level saved above.
    const std::vector<std::pair<std::string, std::string>> expected = {
        {"start_level", R"({"level_id":70,"gameplay_id":1,"streak_num":3})"},
        {"pass_level", R"({"level_id":70,"gameplay_id":1,"streak_num":-1})"},
        {"use_coin_buy_prop", R"({"level_id":12,"gameplay_id":1,"buy_prop_type":"复活600"})"},
        {"get_daily_reward", R"({"daily_reward_type":"奖励2"})"},
        {"v_watch_video", R"({"gameplay_id":-1,"level_id":12,"v_type":"视频体力栏体力"})"},
        {"decrease_level_dif", R"({"gameplay_id":1,"level_id":5,"decrease_level":"档位其他"})"},
        {"increase_level_dif", R"({"level_id":5,"increase_level":"档位0.2-0.3"})"},
        {"newuser_start_loading", ""},
    };
    ASSERT_EQ(reports.size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(reports[i].key, expected[i].first);
        EXPECT_EQ(reports[i].value, expected[i].second);
    }
    // An event without fields goes out through a different call and carries an empty value.
    EXPECT_EQ(reports.back().call, "KDReport1");
}

TEST_F(Analytics, LabelTables) {
    struct Case {
        // A plain function pointer is enough because the lambdas capture nothing; each one fixes
        // the other arguments so that only the id varies.
        void (*report)(int);
        int id;
        const char* label;  // null: nothing is sent
    };
    const Case cases[] = {
        {[](int id) { KDReport::UseProp(1, 12, id); }, 3002, "炸弹"},
        {[](int id) { KDReport::UseProp(1, 12, id); }, 3001, "冰冻时间"},
        {[](int id) { KDReport::UseProp(1, 12, id); }, 3006, nullptr},
        {[](int id) { KDReport::UseProp(1, 12, id); }, 3008, nullptr},
        {[](int id) { KDReport::BuyPropReport(1, id); }, 2000, "购买体力"},
        {[](int id) { KDReport::BuyPropReport(1, id); }, 3005, "沙漏"},
        {[](int id) { KDReport::BuyPropReport(1, id); }, 3008, nullptr},
    };
    for (const Case& c : cases) {
        reports.clear();
        c.report(c.id);
        if (!c.label) {
            EXPECT_TRUE(reports.empty()) << c.id;
            continue;
        }
        ASSERT_EQ(reports.size(), 1u) << c.id;
        // The label is searched together with its quotes, so a longer label that merely contains
        // it does not match.
        EXPECT_NE(reports[0].value.find(std::string("\"") + c.label + "\""), std::string::npos);
    }
    reports.clear();
    KDReport::ReportIAPSuccess(4242, 1, 1);  // not in the table: no name to send
    EXPECT_TRUE(reports.empty());
}
