// The endless treasure screen over the shipped table (20 steps; 2, 5, 8,
// 11, 14 and 17 are bought): the six cards from the claimed position, the
// toasts of steps out of reach, the shift after a claim, in-place claims on
// the last page, and a bought step that animates without a second grant.
#include "ScreenFixture.h"
#include "core/App.h"
#include "core/DontDestroy.h"
#include "core/JsonRecord.h"
#include "meta/endless/UI_EndlessItem.h"
#include "meta/endless/UI_EndlessTreasure.h"
#include "net/OnlineConfig.h"

namespace {

TEST(EndlessTreasureRules, SixCardsFromTheClaimedPosition) {
    struct Case {
        const char* name;
        int claimed, rows, begin;
    };
    const Case cases[] = {
        {"start", 0, 20, 0},
        {"three claimed", 3, 20, 3},
        {"middle", 9, 20, 9},
        {"last full page", 14, 20, 14},
        {"on the last page", 17, 20, 14},
        {"all claimed", 20, 20, 14},
        {"a table shorter than a page", 2, 4, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(UI_EndlessTreasure::BeginIndexFor(c.claimed, c.rows), c.begin) << c.name;
}

class EndlessTreasure : public ScreenTest {
  protected:
    void SetUp() override {
        ScreenTest::SetUp();
        App::CreateShell();
        DataMgr::SetLevel(120);
        OnlineConfig c = DontDestroy::onlineConfig();
        c.endlessTeasureID = 1;
        c.endlessTeasureStartTime = "2026-03-01 00:00:00";
        c.endlessTeasureEndTime = "2026-03-31 23:59:59";
        c.endlessTeasureStartLv = 100;
        DontDestroy::SetOnlineConfig(c);
        data().endlessInfo.curActivityId = 1;
    }
    void TearDown() override { DontDestroy::ResetStatics(); }

    UI_EndlessTreasure* OpenAt(int claimed) {
        data().endlessInfo.claimedCount = claimed;
        endless->Check();
        auto* panel = Open<UI_EndlessTreasure>(UIConfig::UI_EndlessTreasure);
        Frames(30);  // past the opening animation
        return panel;
    }
    static std::vector<int> Steps(UI_EndlessTreasure* panel) {
        std::vector<int> ids;
        for (UI_EndlessItem* item : panel->items()) ids.push_back(item->data().endlessId);
        return ids;
    }
    static UI_EndlessItem* Card(UI_EndlessTreasure* panel, int endlessId) {
        for (UI_EndlessItem* item : panel->items())
            if (item->data().endlessId == endlessId) return item;
        return nullptr;
    }
    // Until the shift (0.5 s out, 0.9 s of moves) and the new card's growth are over.
    void WaitAnimation() { Frames(100); }
    std::string ToastText() const { return toast && toast->m_lbTip ? toast->m_lbTip->text() : ""; }
    int SavedClaimed() {
        return jsonrec::Parse<GameData>(store->GetString(DataMgr::kPrefGameData))
            .endlessInfo.claimedCount;
    }
};

TEST_F(EndlessTreasure, ShowsSixStepsAndShiftsAfterAFreeClaim) {
    UI_EndlessTreasure* panel = OpenAt(3);
    ASSERT_TRUE(panel);
    EXPECT_EQ(Steps(panel), (std::vector<int>{4, 5, 6, 7, 8, 9}));
    EXPECT_EQ(TextOf(panel->gameObject(), "Panel/RestTime/Text"), "20天13小时");
    UI_EndlessItem* step4 = Card(panel, 4);
    UI_EndlessItem* step5 = Card(panel, 5);
    ASSERT_TRUE(step4 && step5);
    EXPECT_EQ(step4->rewardState(), RewardState::FinishUnClaimed);
    EXPECT_EQ(TextOf(step4->gameObject(), "Btn/Label"), "免费领取");
    EXPECT_EQ(TextOf(step5->gameObject(), "Btn/Label"), "12元");
    EXPECT_EQ(step5->rewardState(), RewardState::UnFinish);
    // Four rewards take the two-row layout.
    EXPECT_TRUE(Active(step5->gameObject(), "Layout2/row_2/Slot0"));
    EXPECT_FALSE(Active(step5->gameObject(), "Layout2/row_2/Slot1"));
    EXPECT_FALSE(Active(step5->gameObject(), "Layout1"));
    ASSERT_TRUE(Shot("endless_treasure"));

    // A free step behind the unbought step 5 on this page names its price.
    Card(panel, 6)->Btn_Click();
    EXPECT_EQ(ToastText(), "购买12元礼包,即可免费领取.");
    Card(panel, 7)->Btn_Click();
    EXPECT_EQ(ToastText(), "购买12元礼包,即可免费领取.");

    const int coins = items->GetCoin();
    Tap(step4->gameObject(), "Btn");
    EXPECT_EQ(items->GetCoin(), coins + 300);
    EXPECT_EQ(endless->GetClaimedCount(), 4);
    EXPECT_EQ(SavedClaimed(), 4);
    EXPECT_TRUE(panel->animing());
    step5->Btn_Click();  // during the shift: only the log
    EXPECT_TRUE(log.Contains("===>正在进行动画...."));
    Frames(20);
    ASSERT_TRUE(Shot("endless_treasure_shift"));
    WaitAnimation();
    EXPECT_FALSE(panel->animing());
    EXPECT_EQ(panel->beginDataIndex(), 4);
    EXPECT_EQ(Steps(panel), (std::vector<int>{5, 6, 7, 8, 9, 10}));
    EXPECT_EQ(items->GetCoin(), coins + 300);
    // Every card sits on its slot again.
    for (size_t k = 0; k < panel->items().size(); ++k) {
        auto* tag = static_cast<eng::RectTransform*>(
            panel->gameObject()->Find("Panel/Items/Tag" + std::to_string(k))->transform());
        EXPECT_NEAR(panel->items()[k]->rt()->anchoredPosition().y, tag->anchoredPosition().y, 0.5f)
            << k;
        EXPECT_NEAR(panel->items()[k]->rt()->localScale().x, 1.0f, 1e-3f) << k;
    }
}

TEST_F(EndlessTreasure, ABoughtStepAnimatesWhenItsGoodsDialogClosesWithoutASecondGrant) {
    UI_EndlessTreasure* panel = OpenAt(4);
    ASSERT_TRUE(panel);
    UI_EndlessItem* step5 = Card(panel, 5);
    ASSERT_TRUE(step5);
    step5->Btn_Click();  // starts the purchase
    const int coins = items->GetCoin();
    // The shell counts the delivered product as the claim; then the goods dialog closes.
    EXPECT_TRUE(endless->OnProductDelivered(6002));
    EXPECT_FALSE(panel->animing());
    endless->ExecuteOnEndlessSendGoodFinish();
    EXPECT_TRUE(panel->animing());
    WaitAnimation();
    EXPECT_EQ(endless->GetClaimedCount(), 5);
    EXPECT_EQ(items->GetCoin(), coins);  // the step's list is not granted again
    EXPECT_EQ(Steps(panel), (std::vector<int>{6, 7, 8, 9, 10, 11}));
    // The card is gone: a later goods dialog moves nothing.
    endless->ExecuteOnEndlessSendGoodFinish();
    Frames(2);
    EXPECT_FALSE(panel->animing());

    // Step 5 has scrolled off: a free step behind the next paid one names that
    // one; a step whose paid predecessor is off the page asks for the steps before.
    Card(panel, 9)->Btn_Click();
    EXPECT_EQ(ToastText(), "购买18元礼包,即可免费领取.");
    Card(panel, 7)->Btn_Click();
    EXPECT_EQ(ToastText(), "请先领取前面的奖励.");
    Card(panel, 11)->Btn_Click();  // paid, not the next step
    EXPECT_EQ(ToastText(), "请先领取前面的奖励.");
}

TEST_F(EndlessTreasure, TheLastPageClaimsInPlace) {
    UI_EndlessTreasure* panel = OpenAt(17);
    ASSERT_TRUE(panel);
    EXPECT_EQ(Steps(panel), (std::vector<int>{15, 16, 17, 18, 19, 20}));
    EXPECT_EQ(Card(panel, 17)->rewardState(), RewardState::Claimed);
    EXPECT_TRUE(Active(Card(panel, 17)->gameObject(), "Tick"));
    Card(panel, 18)->Btn_Click();
    EXPECT_TRUE(log.Contains("===>已经到了最后了!"));
    WaitAnimation();
    EXPECT_EQ(panel->beginDataIndex(), 14);
    EXPECT_EQ(Steps(panel), (std::vector<int>{15, 16, 17, 18, 19, 20}));
    EXPECT_EQ(Card(panel, 18)->rewardState(), RewardState::Claimed);
    EXPECT_EQ(Card(panel, 19)->rewardState(), RewardState::FinishUnClaimed);
    ASSERT_TRUE(Shot("endless_treasure_last_page"));
}

TEST_F(EndlessTreasure, AStepBoughtButNotCountedIsClaimedNotOfferedAgain) {
    // A record holding the purchase of step 2 (6001) with the count before it.
    data().endlessInfo.purchasedList = {6001};
    UI_EndlessTreasure* panel = OpenAt(1);
    ASSERT_TRUE(panel);
    EXPECT_EQ(endless->GetClaimedCount(), 2);
    EXPECT_EQ(Steps(panel), (std::vector<int>{3, 4, 5, 6, 7, 8}));
    const int coins = items->GetCoin();
    Card(panel, 3)->Btn_Click();
    WaitAnimation();
    EXPECT_EQ(endless->GetClaimedCount(), 3);
    EXPECT_EQ(items->GetCoin(), coins);  // step 3 is a hammer, step 2's coins never come twice
    EXPECT_EQ(items->GetPropCount(3003), 1);
}

}  // namespace
