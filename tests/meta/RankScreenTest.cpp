// The ranking dialog over the shipped layouts, its boards answered by a
// scripted transport: the weekly page's province and own row, a reply that
// belongs to a choice the player has left, the all-time lock, the reward tip
// and the weekly award.
#include "engine/core/Time.h"
#include "engine/platform/UrlEncoding.h"
#include "meta/ScreenFixture.h"
#include "meta/home/UI_HomePanel.h"
#include "meta/rank/RankRules.h"
#include "meta/rank/RankScreens.h"
#include "meta/rank/UI_RankDialog.h"
#include "meta/rank/WeekRank.h"
#include "meta/rank/WorldRank.h"
#include "meta/shop/UI_SendGoodResultDialog.h"
#include "net/NetFixture.h"

namespace {

// A board reply of `rows` rows named after `tag`, the player at `selfRank`.
std::string Board(const std::string& tag, int rows, int selfRank, int selfScore) {
    // Builds the reply as text. `addData` is itself a string of JSON inside the JSON, and the
    // player's place stands beside `selfData`, not in it. The row names start with `tag`, so a
    // test can tell which reply filled a page.
    eng::Json j;
    j["code"] = 100;
    j["selfRank"] = selfRank;
    j["selfData"] = {{"weekScore", selfScore},
                     {"score", selfScore + 1},
                     {"addData", R"({"headIconId":2,"headBorderId":3})"}};
    j["rank"] = eng::Json::array();
    // The scores fall by one per row, so the rows arrive already in order of place.
    for (int i = 0; i < rows; ++i)
        j["rank"].push_back({{"nickName", tag + std::to_string(i + 1)},
                             {"avatarUrl", ""},
                             {"addData", R"({"headIconId":1,"headBorderId":1})"},
                             {"weekScore", 50 - i},
                             {"score", 900 - i}});
    return j.dump();
}

class RankScreen : public ScreenTest {
  protected:
    void SetUp() override {
        // The server's address, the key and the scripted transport are set before the base set-up
        // and before MyHttp is added, so no request can leave through another transport.
        eng::Settings::Instance().Set(setting::kGameServerUrl, "https://game.test/api");
        eng::Settings::Instance().Set(setting::kPlatformKey, "aw679");
        transport = std::make_shared<FakeTransport>();
        HttpTransport::SetCurrent(transport);
        ScreenTest::SetUp();
        eng::GameObject::Find("DontDestroy", true)->AddComponent<MyHttp>();
        PlayerInfo::Get().SetOpenId("me");
        PlayerInfo::Get().SetNickName("玩家我");
        data().headInfo.headName = "玩家我";
    }
    void TearDown() override {
        // The waiting award is static and outlives the test. If it were left, a later test that
        // opens the home page would be paid it.
        DontDestroy::sWeekRankAwardVO.reset();
        ScreenTest::TearDown();
    }

    UI_RankDialog* OpenDialog() {
        auto* dialog = Open<UI_RankDialog>(UIConfig::UI_RankDialog);
        Frames(40);  // the opening animation, then the first tab
        return dialog;
    }
    // A member of the oldest open request to a path (or of the newest request sent).
    static std::string Member(const FakeTransport::Sent* s, const char* name) {
        std::string text;
        if (!s || !eng::UrlDecode(s->request.body, text)) return "<none>";
        // Parsing without exceptions gives a discarded value on bad input, which is not an object
        // and so ends as "<missing>".
        auto j = eng::Json::parse(text, nullptr, false);
        return j.is_object() && j.contains(name) ? j[name].get<std::string>() : "<missing>";
    }
    std::string OpenProvince(const std::string& path) {
        return Member(transport->Open(path), "province");
    }
    // Answers the newest request sent.
    void AnswerNewest(const std::string& body) {
        FakeTransport::Sent& s = transport->sent.back();
        ASSERT_FALSE(s.answered);
        // Marked before the callback runs, so that code reacting to the reply no longer finds this
        // request open.
        s.answered = true;
        eng::HttpResponse r;
        r.status = 200;
        r.ok = true;
        r.body = body;
        s.done(r);
    }
    // A null page and a page that has not accepted any board both give an empty list.
    std::vector<std::string> Names(RankPage* page) {
        std::vector<std::string> names;
        if (page && page->rankData())
            for (const auto& r : page->rankData()->rankList) names.push_back(r.name);
        return names;
    }

    std::shared_ptr<FakeTransport> transport;
};

TEST_F(RankScreen, WeeklyBoardOfAnUnknownProvinceOpensOnBeijingWithoutAPlace) {
    data().headInfo.province = "未知";
    UI_RankDialog* dialog = OpenDialog();
    ASSERT_TRUE(dialog);
    eng::GameObject* g = dialog->gameObject();
    EXPECT_TRUE(Active(g, "Panel/Week"));
    EXPECT_FALSE(Active(g, "Panel/World"));
    EXPECT_EQ(TextOf(g, "Panel/Week/Btn_Province/Label"), "北京");
    EXPECT_EQ(TextOf(g, "Panel/Week/Btn_ToggleRank/Label"), "查看上周排行");
    // Read before the reply, since only an open request can be looked up by its path.
    EXPECT_EQ(OpenProvince("/rank"), "北京");
    EXPECT_TRUE(Active(g, "Panel/Week/Loading"));

    ASSERT_TRUE(transport->Reply("/rank", Board("北京", 12, 4, 7)));
    Frames(3);
    EXPECT_TRUE(Active(g, "Panel/Week/Success"));
    EXPECT_FALSE(Active(g, "Panel/Week/Loading"));
    EXPECT_TRUE(Active(g, "Panel/Week/Me"));
    // The reply says place 4, but the player has no province to be ranked in. The own row is still
    // kept for its score and name, and only the place is withheld.
    EXPECT_EQ(TextOf(g, "Panel/Week/Me/Place"), "未上榜");
    EXPECT_EQ(TextOf(g, "Panel/Week/Me/Score"), "7关");
    EXPECT_EQ(TextOf(g, "Panel/Week/Me/Name"), "玩家我");
    ASSERT_TRUE(Shot("rank_week"));
}

// A page has one request out at a time. A new choice changes the label at once but sends nothing
// while a request is open. When that reply arrives it is compared with the current choice, dropped
// if it belongs to another week or province, and followed by a request for the current one.
TEST_F(RankScreen, AReplyForAWeekOrProvinceLeftBehindIsDroppedAndTheCurrentOneAsked) {
    data().headInfo.province = "广东";
    UI_RankDialog* dialog = OpenDialog();
    ASSERT_TRUE(dialog);
    eng::GameObject* g = dialog->gameObject();
    auto* week = dynamic_cast<WeekRank*>(dialog->page(0));
    ASSERT_TRUE(week);
    ASSERT_EQ(transport->Count("/rank"), 1u);

    // The player switches to last week before this week's board arrives.
    Tap(g, "Panel/Week/Btn_ToggleRank");
    EXPECT_EQ(TextOf(g, "Panel/Week/Btn_ToggleRank/Label"), "返回本周排行");
    EXPECT_EQ(transport->Count("/rankHistory"), 0u);  // one request at a time
    // This reply is for this week while last week is now chosen. Its rows and its own row are both
    // dropped, the page keeps loading, and the freed slot is used for last week's request.
    ASSERT_TRUE(transport->Reply("/rank", Board("本周", 5, 2, 30)));
    Frames(2);
    EXPECT_TRUE(Names(week).empty()) << "this week's rows under last week's label";
    EXPECT_FALSE(Active(g, "Panel/Week/Me"));
    EXPECT_EQ(week->rankState(), RankState::Loading);
    ASSERT_EQ(transport->Count("/rankHistory"), 1u) << "the current choice is asked for";

    // Then a province while last week's board is out: that reply is dropped too.
    week->OnProvinceChosen("北京");
    EXPECT_EQ(TextOf(g, "Panel/Week/Btn_Province/Label"), "北京");
    ASSERT_TRUE(transport->Reply("/rankHistory", Board("上周广东", 5, 9, 11)));
    Frames(2);
    EXPECT_TRUE(Names(week).empty());
    ASSERT_EQ(transport->Count("/rankHistory"), 2u);
    // The repeated request is built from the current choice. Sending the earlier one again would
    // ask for 广东.
    EXPECT_EQ(OpenProvince("/rankHistory"), "北京");

    ASSERT_TRUE(transport->Reply("/rankHistory", Board("上周北京", 3, 0, 0)));
    Frames(2);
    // The third reply matches both the week and the province, so it is the first one whose rows
    // are accepted.
    EXPECT_EQ(Names(week), (std::vector<std::string>{"上周北京1", "上周北京2", "上周北京3"}));
    EXPECT_EQ(week->rankState(), RankState::LoadSuccess);
    // Beijing is not the player's province: no own row was kept for last week.
    EXPECT_FALSE(Active(g, "Panel/Week/Me"));

    // Back to this week of Guangdong: the reply's own row lands in this week's slot.
    week->OnProvinceChosen("广东");
    Tap(g, "Panel/Week/Btn_ToggleRank");  // ignored while Guangdong's last week is out
    // The tap has changed the choice to this week with a request still out. This answer is
    // therefore not shown and only makes room for the request to "/rank" that is answered next.
    ASSERT_TRUE(transport->Reply("/rankHistory", Board("上周广东", 4, 9, 11)));
    Frames(2);
    ASSERT_TRUE(transport->Reply("/rank", Board("本周广东", 6, 2, 30)));
    Frames(2);
    EXPECT_EQ(Names(week).front(), "本周广东1");
    // The own row is filled now because 广东 is the player's province and this reply matches the
    // choice. The earlier place 2, sent with the same score, had been dropped.
    EXPECT_EQ(TextOf(g, "Panel/Week/Me/Place"), "广东[第2]");
    EXPECT_EQ(TextOf(g, "Panel/Week/Me/Score"), "30关");
}

TEST_F(RankScreen, AllTimeTabIsLockedUpToLevelFiftyAndAsksForTheWholeCountryAfter) {
    // The two levels lie on either side of the lock: 50 is still closed and 51 is the first open
    // one.
    for (int level : {50, 51}) {
        SCOPED_TRACE(level);
        DataMgr::SetLevel(level);
        data().headInfo.province = "广东";
        UI_RankDialog* dialog = OpenDialog();
        ASSERT_TRUE(dialog);
        eng::GameObject* g = dialog->gameObject();
        // Counted after the dialog has opened, so the weekly page's own request is not taken for
        // one by the all-time tab.
        const size_t before = transport->sent.size();
        Tap(g, "Panel/Tabs/Tab1");
        Frames(2);
        EXPECT_TRUE(Active(g, "Panel/World"));
        EXPECT_FALSE(Active(g, "Panel/Week"));
        EXPECT_TRUE(Active(g, "Panel/Tabs/Tab1/On"));
        if (level == 50) {
            EXPECT_TRUE(Active(g, "Panel/World/Locked"));
            EXPECT_EQ(transport->sent.size(), before) << "nothing asked while locked";
            EXPECT_FALSE(Active(g, "Panel/World/Loading"));
            ASSERT_TRUE(Shot("rank_world_locked"));
        } else {
            EXPECT_FALSE(Active(g, "Panel/World/Locked"));
            ASSERT_EQ(transport->sent.size(), before + 1);
            EXPECT_EQ(Member(&transport->sent.back(), "rank"), "score");
            EXPECT_EQ(Member(&transport->sent.back(), "province"), "总榜");
            // The weekly request from the opening is still unanswered, so the reply goes to the
            // newest request and not to one found by path.
            AnswerNewest(Board("全国", 20, 7, 300));
            Frames(2);
            EXPECT_EQ(TextOf(g, "Panel/World/Me/Place"), "总榜[第7]");
            // The reply carries 300 as `weekScore` and 301 as `score`; the row has to read 300.
            EXPECT_EQ(TextOf(g, "Panel/World/Me/Score"), "300关");
            // Another province keeps the earlier score but has no place to show.
            dialog->page(1)->OnProvinceChosen("北京");
            // The request goes out within OnProvinceChosen itself, as no frame runs in between.
            // This works because the earlier all-time request has already been answered.
            EXPECT_EQ(Member(&transport->sent.back(), "province"), "北京");
            AnswerNewest(Board("北京", 4, 0, 0));
            Frames(2);
            EXPECT_EQ(TextOf(g, "Panel/World/Me/Place"), "未上榜");
            // 北京 is not the player's province, so this reply's own row with its score of 0 is not
            // kept and the 300 from "总榜" stays.
            EXPECT_EQ(TextOf(g, "Panel/World/Me/Score"), "300关");
        }
        // Opening a panel that is still open gives back the same one, so without the close the
        // round for level 51 would start on the page locked at level 50.
        ui->ClosePanel(dialog);
        Frames(2);
    }
}

TEST_F(RankScreen, RewardTipShowsTheBucketOfAPlaceAndNoneForNoPlace) {
    UI_RankDialog* dialog = OpenDialog();
    ASSERT_TRUE(dialog);
    eng::GameObject* g = dialog->gameObject();
    // The cast holds only for an object laid out with a RectTransform, as the button is.
    auto* anchor = static_cast<eng::RectTransform*>(g->Find("Panel/Btn_ShowOff")->transform());
    dialog->ShowBoxTips(anchor, 0);
    EXPECT_FALSE(Active(g, "Panel/Tips")) << "place 0 has no bucket";
    dialog->ShowBoxTips(anchor, -3);
    EXPECT_FALSE(Active(g, "Panel/Tips"));

    // Place 80: four rewards, the first row only; gone after 2 s of real time
    // even with the game's clock stopped.
    dialog->ShowBoxTips(anchor, 80);
    EXPECT_TRUE(Active(g, "Panel/Tips/Row0"));
    EXPECT_FALSE(Active(g, "Panel/Tips/Row1"));
    // The slots are numbered from 0, so S3 is the fourth and last reward of bucket 7, which has no
    // coins.
    EXPECT_TRUE(Active(g, "Panel/Tips/Row0/S3"));
    // With the scale at 0 a timer on game time would never run out. The first 60 frames stay short
    // of the 2 s and the 125 in total go past them.
    eng::Time::SetTimeScale(0);
    Frames(60);
    EXPECT_TRUE(Active(g, "Panel/Tips"));
    Frames(65);
    EXPECT_FALSE(Active(g, "Panel/Tips"));
    // The scale is global, so it has to be set back for whatever runs next.
    eng::Time::SetTimeScale(1);

    dialog->ShowBoxTips(anchor, 1);  // seven rewards: both rows
    EXPECT_TRUE(Active(g, "Panel/Tips/Row1"));
    EXPECT_TRUE(Active(g, "Panel/Tips/Row1/S6"));
}

// The award is taken out of its static slot whether or not it pays. It pays only with `value` 1
// and a place above 0, and it is saved within the same call, so closing the game right afterwards
// cannot lose it.
TEST_F(RankScreen, WeeklyAwardPaysItsBucketOnceAndSavesAtOnce) {
    struct Case {
        const char* name;
        int value, rank;
        int coins;  // coins granted; 0: nothing granted
    };
    // Place 71 does pay: it gets the four rewards of bucket 7, which include no coins. That is why
    // `pays` is worked out below from value and rank and not from the coins.
    const Case cases[] = {
        {"second place", 1, 2, 400}, {"place 71", 1, 71, 0},   {"no place", 1, 0, 0},
        {"below zero", 1, -4, 0},    {"not waiting", 0, 3, 0},
    };
    for (const Case& c : cases) {
        const int coinsBefore = items->GetCoin();
        // Emptied in each round, so text found there afterwards can only come from this payment,
        // and text still empty shows that nothing was saved.
        store->SetString(DataMgr::kPrefGameData, "");
        auto vo = std::make_shared<RankAwardVO>();
        vo->value = c.value;
        vo->rank = c.rank;
        DontDestroy::sWeekRankAwardVO = vo;
        const auto granted = RankScreens::PayWeekRankAward();
        EXPECT_FALSE(DontDestroy::sWeekRankAwardVO) << c.name;
        EXPECT_EQ(items->GetCoin() - coinsBefore, c.coins) << c.name;
        const bool pays = c.value == 1 && c.rank > 0;
        EXPECT_EQ(granted.size(), pays ? RankRules::RewardsOfRank(c.rank).size() : 0u) << c.name;
        // Saved at once, before any frame ends: the stored document holds the frame.
        const std::string saved = store->GetString(DataMgr::kPrefGameData, "");
        if (pays) {
            // The granted list keeps the bucket's order, with the frame last or just before the
            // coins. Place 2 gets frame 14, second to last before 400 coins.
            const int frame = granted.back().rewardId == RewardID::HeadBorder
                                  ? granted.back().rewardCount
                                  : granted[granted.size() - 2].rewardCount;
            EXPECT_EQ(data().headInfo.headBorderPhase.count(std::to_string(frame)), 1u) << c.name;
            // The number is searched with its quotes, as the key it is saved under. A bare 14
            // could also turn up inside some other number.
            EXPECT_NE(saved.find("\"" + std::to_string(frame) + "\""), std::string::npos) << c.name;
        } else {
            EXPECT_EQ(saved, "") << c.name << ": nothing to save";
        }
        // The slot is already empty, so a second call grants nothing.
        EXPECT_TRUE(RankScreens::PayWeekRankAward().empty()) << c.name << ": paid twice";
    }
}

TEST_F(RankScreen, AnAwardWaitingAtArrivalIsPaidOnceAndShownOnTheHomePage) {
    auto vo = std::make_shared<RankAwardVO>();
    vo->value = 1;
    vo->rank = 2;
    DontDestroy::sWeekRankAwardVO = vo;
    const int coins = items->GetCoin();
    ASSERT_TRUE(
        Open<UI_HomePanel>(UIConfig::UI_HomePanel, std::make_shared<PanelData_Home>(From::Boot)));
    UIPanel* dialog = nullptr;
    // The arrival runs its steps over a number of frames. The loop stops as soon as the dialog is
    // there and gives up after 300, so a dialog that never comes fails the test and does not hang
    // it.
    for (int i = 0; i < 300 && !dialog; ++i) {
        Frames(1);
        dialog = ui->GetPanel<UIPanel>(UIConfig::UI_SendGoodResultDialog);
    }
    ASSERT_TRUE(dialog);
    Frames(30);
    EXPECT_EQ(TextOf(dialog->gameObject(), "Panel/Title/Text"), "排行榜奖励");
    // Place 2 is in bucket 1, worth 400 coins. They are in the purse before OK is tapped, so the
    // dialog only shows what has been paid.
    EXPECT_EQ(items->GetCoin() - coins, 400);
    EXPECT_FALSE(DontDestroy::sWeekRankAwardVO);
    ASSERT_TRUE(Shot("rank_award"));
    Tap(dialog->gameObject(), "Panel/Btn_OK");
    // Long enough for the dialog to close and for any later step of the arrival to pay or show the
    // award again.
    Frames(120);
    EXPECT_FALSE(ui->GetPanel<UIPanel>(UIConfig::UI_SendGoodResultDialog));
    EXPECT_EQ(items->GetCoin() - coins, 400) << "paid once";
}

TEST_F(RankScreen, AnAwardAnsweredJustAfterArrivalIsStillShownOnIt) {
    // While this is set the arrival has to hold back its decision about the award, as an empty
    // slot does not yet mean that there is none.
    DontDestroy::sRankAwardAsking = true;  // asked as the data got ready, not answered yet
    ASSERT_TRUE(
        Open<UI_HomePanel>(UIConfig::UI_HomePanel, std::make_shared<PanelData_Home>(From::Boot)));
    Frames(30);
    auto vo = std::make_shared<RankAwardVO>();
    vo->value = 1;
    vo->rank = 2;
    // The award is stored before the flag is cleared and no frame runs in between, so the page
    // cannot see an answered question with an empty slot.
    DontDestroy::sWeekRankAwardVO = vo;
    DontDestroy::sRankAwardAsking = false;
    UIPanel* dialog = nullptr;
    for (int i = 0; i < 300 && !dialog; ++i) {
        Frames(1);
        dialog = ui->GetPanel<UIPanel>(UIConfig::UI_SendGoodResultDialog);
    }
    ASSERT_TRUE(dialog) << "the arrival decided the award's step before its reply";
    // The first-charge offer must not be up together with the award, nor take its place because
    // the reply came late.
    EXPECT_FALSE(ui->GetPanel<UIPanel>(UIConfig::UI_FirstCharge));
}

}  // namespace
