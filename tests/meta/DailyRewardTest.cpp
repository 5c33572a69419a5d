// The daily reward over the shipped layout: the five steps by the day's
// count, the free first step, videos and ad-free cards for the others, and
// claims that grant once however the taps and videos interleave.
#include "ScreenFixture.h"
#include "core/App.h"
#include "core/JsonRecord.h"
#include "core/MyTimeUtils.h"
#include "meta/daily/UI_DailyReward.h"
#include "meta/daily/UI_DailyRewardCell.h"
#include "meta/home/UI_HomePanel.h"
#include "meta/power/UI_IgnoreVideoCard.h"
#include "platform/MyPlatformUtils.h"

namespace {

// A step below the count is claimed, the step equal to it is claimable and those above are locked.
// With a count of 5 no step equals it, so all five read claimed.
TEST(DailyRewardRules, StepStatesByTheDaysCount) {
    using S = RewardState;
    struct Case {
        const char* name;
        int claimed;
        S states[5];
    };
    const Case cases[] = {
        {"new day", 0, {S::FinishUnClaimed, S::UnFinish, S::UnFinish, S::UnFinish, S::UnFinish}},
        {"first claimed",
         1,
         {S::Claimed, S::FinishUnClaimed, S::UnFinish, S::UnFinish, S::UnFinish}},
        {"four claimed", 4, {S::Claimed, S::Claimed, S::Claimed, S::Claimed, S::FinishUnClaimed}},
        {"all claimed", 5, {S::Claimed, S::Claimed, S::Claimed, S::Claimed, S::Claimed}},
    };
    for (const Case& c : cases)
        for (int i = 0; i < 5; ++i)
            EXPECT_EQ(UI_DailyReward::StateFor(i, c.claimed), c.states[i])
                << c.name << " step " << i;
}

class DailyReward : public ScreenTest {
  protected:
    // The player set here shows no video: it stores the callback, and a test decides when and how
    // each video ends by calling it with true or false.
    void SetUp() override {
        ScreenTest::SetUp();
        App::CreateShell();
        DataMgr::SetLevel(45);
        // The video player keeps the answer until the test gives it.
        MyPlatformUtils::SetVideoPlayer(
            [this](std::function<void(bool)> done) { videos.push_back(std::move(done)); });
    }
    // The player captures this fixture, so it must be removed before the fixture is destroyed.
    void TearDown() override { MyPlatformUtils::SetVideoPlayer(nullptr); }

    UI_DailyReward* OpenDaily() {
        auto* panel = Open<UI_DailyReward>(UIConfig::UI_DailyReward);
        Frames(30);  // past the opening animation
        return panel;
    }
    eng::GameObject* Cell(UI_DailyReward* panel, int i) {
        return panel->gameObject()->Find("Panel/Cells/Cell" + std::to_string(i));
    }
    // Returns a reference into the live game data, so tests can set the count as well as read it.
    int& Count() { return data().userItemInfo.dailyRewardClaimedCount; }
    // Reads the count back from the stored JSON, not from memory, which shows that a claim was
    // really saved.
    int SavedCount() {
        return jsonrec::Parse<GameData>(store->GetString(DataMgr::kPrefGameData))
            .userItemInfo.dailyRewardClaimedCount;
    }
    std::string ToastText() const { return toast && toast->m_lbTip ? toast->m_lbTip->text() : ""; }
    // Callbacks in the order the videos started; calling one stands for the end of that video.
    std::vector<std::function<void(bool)>> videos;
};

TEST_F(DailyReward, ANewDayStartsAgainWithTheFreeStep) {
    Count() = 2;
    // A last launch one full day ago makes CheckGameData see a new day and reset the count from 2
    // to 0. This must happen before the panel opens and draws its steps.
    data().lastLaunchTimeMs = MyTimeUtils::Now() - MyTimeUtils::kDayMs;
    DataMgr::Instance()->CheckGameData();
    EXPECT_EQ(Count(), 0);

    UI_DailyReward* panel = OpenDaily();
    ASSERT_TRUE(panel);
    eng::GameObject* cell0 = Cell(panel, 0);
    EXPECT_TRUE(Active(cell0, "State/Claimable/Btn_FreeClaim"));
    EXPECT_FALSE(Active(cell0, "State/Claimable/Btn_Video"));
    EXPECT_EQ(TextOf(cell0, "Rewards/DailyRewardItem/Text"), "X200");
    for (int i = 1; i < 5; ++i) EXPECT_TRUE(Active(Cell(panel, i), "State/Locked")) << i;
    EXPECT_EQ(TextOf(Cell(panel, 1), "Rewards/DailyRewardItem/Text"), "15m");
    ASSERT_TRUE(Shot("daily_reward"));

    const int coins = items->GetCoin();
    Tap(cell0, "State/Claimable/Btn_FreeClaim");
    EXPECT_EQ(items->GetCoin(), coins + 200);
    EXPECT_EQ(Count(), 1);
    EXPECT_EQ(SavedCount(), 1);  // saved with the grant
    EXPECT_TRUE(Active(cell0, "State/Claimed"));
    // The claim moves the count to 1, so step 1 becomes claimable, by video since only step 0 is
    // free, and step 2 stays locked.
    EXPECT_TRUE(Active(Cell(panel, 1), "State/Claimable/Btn_Video"));
    EXPECT_FALSE(Active(Cell(panel, 1), "State/Claimable/Btn_FreeClaim"));
    EXPECT_TRUE(Active(Cell(panel, 2), "State/Locked"));
    // The free step again (a second tap before the redraw): nothing.
    cell0->GetComponent<UI_DailyRewardCell>()->Btn_FreeClaim();
    EXPECT_EQ(items->GetCoin(), coins + 200);

    // Step 3 is locked while the count is 1; the tap explains that the previous step comes first.
    Tap(Cell(panel, 3), "State/Locked/Btn_CannotClaim");
    EXPECT_EQ(ToastText(), "请先领取上一档奖励!");
    ASSERT_TRUE(Shot("daily_reward_claimed"));
}

TEST_F(DailyReward, AVideoClaimsItsStepOnlyWhileItIsStillTheNextOne) {
    // With a count of 1, step 1 is the next one to claim.
    Count() = 1;
    UI_DailyReward* panel = OpenDaily();
    ASSERT_TRUE(panel);
    // The component is kept so its handler can be called later, when the step's button is no
    // longer showing.
    auto* step1 = Cell(panel, 1)->GetComponent<UI_DailyRewardCell>();
    const int sandglass = items->GetRestSeconds(3006);
    // Two taps start two videos before either ends.
    step1->Btn_Video();
    step1->Btn_Video();
    // An assert, because the callbacks are indexed below and a shorter list would be read past its
    // end.
    ASSERT_EQ(videos.size(), 2u);
    EXPECT_EQ(Count(), 1);  // nothing before the video ends
    videos[0](true);
    EXPECT_EQ(Count(), 2);
    EXPECT_EQ(SavedCount(), 2);
    const int afterFirst = items->GetRestSeconds(3006);
    EXPECT_GT(afterFirst, sandglass);
    // Both videos started while step 1 was claimable, so the check has to be repeated when a video
    // ends: the count is 2 by now, and the second one pays nothing.
    videos[1](true);  // step 1 is no longer the next one
    EXPECT_EQ(Count(), 2);
    EXPECT_EQ(items->GetRestSeconds(3006), afterFirst);
    EXPECT_TRUE(Active(Cell(panel, 1), "State/Claimed"));
    EXPECT_TRUE(Active(Cell(panel, 2), "State/Claimable/Btn_Video"));

    // A video closed early grants nothing; the claimed step logs and starts none.
    Cell(panel, 2)->GetComponent<UI_DailyRewardCell>()->Btn_Video();
    ASSERT_EQ(videos.size(), 3u);
    videos[2](false);
    // Step 2 stays claimable, since neither the count nor the save moves on a video that was not
    // finished.
    EXPECT_EQ(Count(), 2);
    step1->Btn_Video();
    EXPECT_EQ(videos.size(), 3u);
    EXPECT_TRUE(log.Contains("已领取"));
}

TEST_F(DailyReward, AdFreeCardsClaimAtOnceOrAfterTheQuestion) {
    Count() = 1;
    items->AddIgnoreVideoCard(3);
    // With this switch on, the tap spends a card at once without asking: cards go from 3 to 2 and
    // the count from 1 to 2, and no video starts.
    data().ignoreVideoCardTip = true;
    UI_DailyReward* panel = OpenDaily();
    ASSERT_TRUE(panel);
    Tap(Cell(panel, 1), "State/Claimable/Btn_Video");
    EXPECT_EQ(Count(), 2);
    EXPECT_EQ(items->GetIgnoreVideoCardCount(), 2);
    EXPECT_TRUE(videos.empty());

    // Without the switch the question comes first; using a card claims.
    data().ignoreVideoCardTip = false;
    Tap(Cell(panel, 2), "State/Claimable/Btn_Video");
    Frames(5);
    auto* ask = ui->GetPanel<UI_IgnoreVideoCard>(UIConfig::UI_IgnoreVideoCard);
    ASSERT_TRUE(ask);
    // Opening the question claims nothing; the count moves only when the card is used.
    EXPECT_EQ(Count(), 2);
    ask->Btn_Use();
    EXPECT_EQ(Count(), 3);
    // One card pays for one step, so 2 cards become 1.
    EXPECT_EQ(items->GetIgnoreVideoCardCount(), 1);
    EXPECT_TRUE(videos.empty());
}

TEST_F(DailyReward, ClosingRedrawsTheHomeRedPoint) {
    // The home screen is opened first and stays beneath the daily panel, so its red point can
    // change only through a redraw.
    auto* home =
        Open<UI_HomePanel>(UIConfig::UI_HomePanel, std::make_shared<PanelData_Home>(From::Boot));
    ASSERT_TRUE(home);
    Frames(5);
    const std::string red = "PassiveSV/Content/HomePageRoot/HomePage/Btn_DailyReward/RedPoint";
    // The red point is lit because the free step is still unclaimed.
    EXPECT_TRUE(Active(home->gameObject(), red));
    UI_DailyReward* panel = OpenDaily();
    ASSERT_TRUE(panel);
    Tap(Cell(panel, 0), "State/Claimable/Btn_FreeClaim");
    Tap(panel->gameObject(), "Panel/Btn_Close");
    Frames(2);
    // Steps 1 to 4 are still open, but they need a video or a card, so they do not keep the red
    // point lit.
    EXPECT_FALSE(Active(home->gameObject(), red));
}

}  // namespace
