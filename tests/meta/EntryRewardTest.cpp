// The two entry-reward pages: their state by the launch scene and the saved
// flags, one claim each, and the daily flag that silences their red points.
#include "ScreenFixture.h"
#include "core/App.h"
#include "meta/entry/UI_EntryReward.h"
#include "platform/PlayerInfo.h"

namespace {

// Checks the two entry pages, first as a bare rule and then on screen. StateFor puts the saved
// claim first, then compares the launch scene with the page's own entry: 1023 suits the desktop
// page, 1104 the my-apps page, which also wants inList. The screen tests write hotSceneValue
// before opening a page, because the opening turns it into the reward state and the saved flags.
// They then claim and compare the grants and the red point with what stood before.
TEST(EntryRewardRules, StateByLaunchSceneAndFlags) {
    const auto& desk = UI_AddToDesktop::kEntry;
    const auto& apps = UI_AddToMyApp::kEntry;
    struct Case {
        const char* name;
        // A reference to the page's static kEntry, so the table copies nothing and tests the same
        // entry the page uses.
        const UI_EntryReward::Entry& entry;
        bool claimed;
        int scene;
        bool inList;
        RewardState state;
    };
    const Case cases[] = {
        {"desktop start", desk, false, 1023, false, RewardState::FinishUnClaimed},
        {"desktop, other start", desk, false, 1104, true, RewardState::UnFinish},
        {"desktop claimed, any start", desk, true, 0, false, RewardState::Claimed},
        {"my-apps start, confirmed", apps, false, 1104, true, RewardState::FinishUnClaimed},
        {"my-apps start, not in the list", apps, false, 1104, false, RewardState::UnFinish},
        {"desktop start on the my-apps page", apps, false, 1023, true, RewardState::UnFinish},
        {"no launch scene (Android)", apps, false, 0, true, RewardState::UnFinish},
        {"my-apps claimed", apps, true, 1023, false, RewardState::Claimed},
    };
    for (const Case& c : cases)
        EXPECT_EQ(UI_EntryReward::StateFor(c.claimed, c.scene, c.inList, c.entry), c.state)
            << c.name;
}

class EntryReward : public ScreenTest {
  protected:
    void SetUp() override {
        ScreenTest::SetUp();
        App::CreateShell();
    }
    // The scene value sits in the shared PlayerInfo, so it would carry over into the next test; 0
    // stands for no launch scene.
    void TearDown() override { PlayerInfo::Get().hotSceneValue = 0; }
    template <class T>
    T* OpenPage(const PanelConfig& key) {
        auto* page = Open<T>(key);
        // Half a second at 60 frames a second, which lets the opening animation end before
        // anything is tapped or read.
        Frames(30);
        return page;
    }
    // Returns a reference to the live record, so a flag read after a claim shows the new value.
    UserItemInfo& info() { return data().userItemInfo; }
};

TEST_F(EntryReward, TheDesktopPageClaimsOnceAfterADesktopStart) {
    PlayerInfo::Get().hotSceneValue = 1023;
    EXPECT_TRUE(items->AddToDesktopRedPointVisible());
    auto* page = OpenPage<UI_AddToDesktop>(UIConfig::UI_AddToDesktop);
    ASSERT_TRUE(page);
    EXPECT_EQ(page->rewardState(), RewardState::FinishUnClaimed);
    EXPECT_TRUE(info().addedToDesktop);
    EXPECT_TRUE(info().dailyOpenedAddToDesktop);
    EXPECT_TRUE(Active(page->gameObject(), "Panel/State/Btn_Claim"));
    EXPECT_EQ(TextOf(page->gameObject(), "Panel/Rewards/Slot2/Text"), "X2");
    ASSERT_TRUE(Shot("entry_desktop"));
    int redPoints = 0;
    // Subscribed only after the page is open, so the count of 1 below belongs to the claim and not
    // to the opening.
    EventMgr::Instance()->OnAddToDesktopRedPointEvent.Add([&] { ++redPoints; });

    // Rewards are checked as differences from these counts, so the test doesn't depend on what the
    // player starts with.
    const int coins = items->GetCoin();
    const int bombs = items->GetPropCount(3002);
    Tap(page->gameObject(), "Panel/State/Btn_Claim");
    EXPECT_EQ(items->GetCoin(), coins + 200);
    EXPECT_EQ(items->GetPropCount(3002), bombs + 2);
    EXPECT_TRUE(info().claimedAddToDesktop);
    // The claim closes the page within these frames. From here the old pointer must not be used,
    // and it is assigned anew by the next opening.
    Frames(3);
    EXPECT_FALSE(ui->GetPanel<UI_AddToDesktop>(UIConfig::UI_AddToDesktop));
    EXPECT_EQ(redPoints, 1);
    EXPECT_FALSE(items->AddToDesktopRedPointVisible());

    // Claimed for good: check marks instead of counts, whatever the start.
    PlayerInfo::Get().hotSceneValue = 0;
    page = OpenPage<UI_AddToDesktop>(UIConfig::UI_AddToDesktop);
    ASSERT_TRUE(page);
    EXPECT_EQ(page->rewardState(), RewardState::Claimed);
    EXPECT_TRUE(Active(page->gameObject(), "Panel/Rewards/Slot0/gou"));
    EXPECT_FALSE(Active(page->gameObject(), "Panel/Rewards/Slot0/Text"));
    EXPECT_TRUE(Active(page->gameObject(), "Panel/State/Claimed"));
    // Called directly because the claimed state shows the mark in place of the button. The coins
    // must stay at the first claim's + 200.
    page->Btn_Claim();  // a stale tap
    EXPECT_EQ(items->GetCoin(), coins + 200);
    ASSERT_TRUE(Shot("entry_desktop_claimed"));
}

TEST_F(EntryReward, TheMyAppsPageWantsItsOwnStart) {
    PlayerInfo::Get().hotSceneValue = 1023;
    auto* page = OpenPage<UI_AddToMyApp>(UIConfig::UI_AddToMyApp);
    ASSERT_TRUE(page);
    EXPECT_EQ(page->rewardState(), RewardState::UnFinish);
    EXPECT_FALSE(info().addedToMyApp);
    EXPECT_TRUE(info().dailyOpenedAddToApp);
    // The daily flag alone silences the red point here: the reward is still unclaimed.
    EXPECT_FALSE(items->AddToAppRedPointVisible());  // opened today
    EXPECT_TRUE(Active(page->gameObject(), "Panel/State/Btn_OK"));
    // A claim in the UnFinish state must leave the saved flag unset, even when the handler is
    // reached without its button.
    page->Btn_Claim();
    EXPECT_FALSE(info().claimedAddToMyApp);
    ASSERT_TRUE(Shot("entry_myapp"));
    Tap(page->gameObject(), "Panel/State/Btn_OK");
    Frames(3);

    // Only the scene changes between the two openings, so the second one proves that the state is
    // worked out again each time the page opens.
    PlayerInfo::Get().hotSceneValue = 1104;
    page = OpenPage<UI_AddToMyApp>(UIConfig::UI_AddToMyApp);
    ASSERT_TRUE(page);
    EXPECT_EQ(page->rewardState(), RewardState::FinishUnClaimed);
    EXPECT_TRUE(info().addedToMyApp);
    const int frozen = items->GetPropCount(3001);
    Tap(page->gameObject(), "Panel/State/Btn_Claim");
    EXPECT_EQ(items->GetPropCount(3001), frozen + 2);
    EXPECT_TRUE(info().claimedAddToMyApp);
}

}  // namespace
