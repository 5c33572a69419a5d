// The subscription page: its reward state by the templates' answers, the
// one-time claim, and the page as the Android build opens it.
#include "ScreenFixture.h"
#include "core/App.h"
#include "meta/subscribe/UI_Subscribe.h"
#include "platform/PlayerInfo.h"

namespace {

// Checks the rule by itself, without opening a page: the state follows from the claimed flag and
// the list of answers alone.
TEST(SubscribeRules, RewardStateByTheTemplates) {
    struct Case {
        const char* name;
        bool claimed;
        std::vector<bool> accepted;
        RewardState state;
    };
    // The claimed flag outranks the answers, so the last case is Claimed in spite of a refused
    // template. Otherwise one refusal is enough for UnFinish, while an empty list counts as fully
    // accepted because nothing in it is refused.
    const Case cases[] = {
        {"none accepted", false, {false, false, false}, RewardState::UnFinish},
        {"one missing", false, {true, false, true}, RewardState::UnFinish},
        {"all accepted", false, {true, true, true}, RewardState::FinishUnClaimed},
        {"no template", false, {}, RewardState::FinishUnClaimed},
        {"claimed", true, {false, true, true}, RewardState::Claimed},
    };
    for (const Case& c : cases)
        EXPECT_EQ(UI_Subscribe::RewardStateFor(c.claimed, c.accepted), c.state) << c.name;
}

class Subscribe : public ScreenTest {
  protected:
    void SetUp() override {
        ScreenTest::SetUp();
        App::CreateShell();
        // Fills the subscription entries that the test later marks as accepted.
        PlayerInfo::Get().InitSubscribeInfo();
    }
};

TEST_F(Subscribe, OpensUnfinishedAndClaimsOnceAllAreAccepted) {
    auto* page = Open<UI_Subscribe>(UIConfig::UI_Subscribe);
    ASSERT_TRUE(page);
    Frames(40);
    EXPECT_EQ(page->rewardState(), RewardState::UnFinish);
    // Merely opening the page records today's visit, before anything is accepted or claimed.
    EXPECT_TRUE(data().userItemInfo.dailyOpenedSubscribe);
    EXPECT_TRUE(Active(page->gameObject(), "Panel/State/Btn_All"));
    EXPECT_FALSE(Active(page->gameObject(), "Panel/State/Btn_Claim"));
    EXPECT_TRUE(Shot("subscribe"));
    ui->ClosePanel(page);
    Frames(2);

    // Sets the answers directly in the shared player info, by reference so that the entries
    // themselves change. The page is closed first and opened again below, and must then show the
    // new state.
    for (auto& [id, info] : PlayerInfo::Get()._subscribeInfoDict) info.SetAccepted(true);
    const int coins = items->GetCoin();
    page = Open<UI_Subscribe>(UIConfig::UI_Subscribe);
    ASSERT_TRUE(page);
    Frames(40);
    EXPECT_EQ(page->rewardState(), RewardState::FinishUnClaimed);
    Tap(page->gameObject(), "Panel/State/Btn_Claim");
    EXPECT_EQ(items->GetCoin(), coins + 300);
    // Unlike the coins, this count is compared as an absolute number, so the test relies on the
    // player starting with none of this item.
    EXPECT_EQ(items->GetPropCount(3004), 2);
    EXPECT_TRUE(data().userItemInfo.claimedSubscribeReward);
    Frames(3);
    page = Open<UI_Subscribe>(UIConfig::UI_Subscribe);
    ASSERT_TRUE(page);
    Frames(40);
    // The reopened page takes its state from the recorded claim, although the templates are all
    // still accepted.
    EXPECT_EQ(page->rewardState(), RewardState::Claimed);
    EXPECT_TRUE(Active(page->gameObject(), "Panel/Rewards/Slot0/gou"));
    page->Btn_Claim();  // a stale tap
    EXPECT_EQ(items->GetCoin(), coins + 300);
}

}  // namespace
