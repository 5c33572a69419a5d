// The app shell: entering levels, rewards, saving and purchases.
#include <algorithm>
#include <cstdio>
#include "NetFixture.h"
#include "assets/SpriteMgr.h"
#include "config/ConfigMgr.h"
#include "engine/assets/AssetCatalog.h"
#include "engine/assets/Prefab.h"
#include "ui/ServiceComponents.h"

#include "core/App.h"
#include "core/JsonRecord.h"
#include "engine/core/Time.h"
#include "support/SaveManagers.h"

class AppShell : public NetTest, protected SaveManagers {
  protected:
    AppShell() : catalog(LUMORO_CONTENT_DIR) {}
    void SetUp() override {
        RegisterServiceComponents();
        DataMgr::Init();
        auto* boot = eng::GameObject::Create("DontDestroy");
        hub = boot->AddComponent<EventMgr>();
        config = boot->AddComponent<ConfigMgr>();
        AddSaveManagers(boot);
        DataReady();
        boot->AddComponent<MyHttp>();
        boot->AddComponent<SpriteMgr>()->Init();
        eng::PrefabPtr ui;
        catalog.Load<eng::Prefab>(DontDestroy::kUIMgrKey, [&](eng::PrefabPtr p) { ui = p; });
        // The prefab arrives through a callback that may take some frames, so the loop waits for
        // up to five and stops as soon as it is there.
        for (int i = 0; i < 5 && !ui; ++i) Frames(1);
        ASSERT_TRUE(ui);
        ui->Instantiate(nullptr);
        app = App::CreateShell()->GetComponent<App>();
        // The board is an empty object, but its name matters: LiveBoards finds boards by it.
        App::sLevelHooks.createLevelObject = [this] {
            ++boards;
            return eng::GameObject::Create("ColorBlockGame");
        };
        App::sLevelHooks.startGame = [this](eng::GameObject*, int level,
                                            PrepareInfo) -> eng::Routine {
            // Level and overlay are recorded before the wait, while the load is in progress. The
            // half second that follows keeps the load open long enough for a second one to overlap
            // it.
            started.push_back(level);
            overlayDuringLoad = LoadingOverlay();
            co_await eng::WaitSeconds(0.5);  // reading the level, building the board
        };
        App::sPlayCoinFly = [this](eng::Vec3) { ++coinFlights; };
    }
    // The hooks are static and capture this fixture, so they have to be cleared before it is
    // destroyed.
    void TearDown() override {
        App::sLevelHooks = {};
        App::sPlayCoinFly = nullptr;
    }
    // Panels asked for: without layouts here, the manager names each request.
    size_t Opened(const std::string& key) {
        // Counts requests since the start of the test, not panels now open. The colon after the
        // key keeps a longer panel name with the same beginning from matching.
        size_t n = 0;
        for (const auto& l : log.Lines())
            if (l.text.find("===>OpenPanel " + key + ":") != std::string::npos) ++n;
        return n;
    }
    bool LoadingOverlay() {
        eng::GameObject* overlay = eng::GameObject::Find("UIMgr/Loading", true);
        return overlay && overlay->activeSelf();
    }
    int LiveBoards() {
        int n = 0;
        for (auto& root : engine.scenes().active().roots())
            if (root->name() == "ColorBlockGame" && !root->IsDestroying()) ++n;
        return n;
    }

    eng::AssetCatalog catalog;
    EventMgr* hub = nullptr;
    ConfigMgr* config = nullptr;
    App* app = nullptr;
    std::vector<int> started;
    // Counts every board created, while LiveBoards counts those still present.
    int boards = 0;
    int coinFlights = 0;
    bool overlayDuringLoad = false;
};

TEST_F(AppShell, EnteringALevelSpendsEnergyAndTheChosenBoostersOrOpensTheEnergyDialog) {
    Frames(1);
    EXPECT_EQ(Opened("UI_HomePanel"), 1u);  // the shell's own start
    items->AddProp(3005, 2);
    PrepareInfo prepare;
    prepare.sandglass = true;
    // Without energy the dialog opens, no level starts, and the chosen booster is not spent: the
    // count stays at 2.
    power->Clear();
    App::EnterGame(prepare);
    Frames(1);
    EXPECT_EQ(Opened("UI_PowerDialog"), 1u);
    EXPECT_EQ(items->GetPropCount(3005), 2);
    EXPECT_TRUE(started.empty());
    // One energy is enough for one entry: energy goes from 1 to 0, the booster count from 2 to 1,
    // and level 1 starts.
    power->AddPower(1);
    App::EnterGame(prepare);
    Seconds(1);
    EXPECT_EQ(power->GetPower(), 0);
    EXPECT_EQ(items->GetPropCount(3005), 1);
    EXPECT_EQ(started, std::vector<int>{1});
    EXPECT_TRUE(overlayDuringLoad);
    EXPECT_FALSE(LoadingOverlay());
}

TEST_F(AppShell, ALevelWithoutALevelDataRowLoadsWithTheDefaultDifficulty) {
    Frames(1);  // no table loaded: every row is missing
    app->LoadLevel(42, PrepareInfo());
    Seconds(1);
    EXPECT_EQ(started, std::vector<int>{42});
    EXPECT_TRUE(overlayDuringLoad);
    EXPECT_TRUE(log.Contains("level_data has no id 42"));
    EXPECT_EQ(LiveBoards(), 1);
}

TEST_F(AppShell, OverlappingLoadsLeaveOneBoard) {
    Frames(1);
    app->LoadLevel(3, PrepareInfo());
    // At 0.2 s the first load is still inside its half-second wait, so the second one begins on
    // top of it.
    Seconds(0.2);
    app->LoadLevel(4, PrepareInfo());
    Seconds(1);
    EXPECT_EQ(started, (std::vector<int>{3, 4}));
    // Both loads ran and made a board each, but the first board had to go when the second load
    // took over.
    EXPECT_EQ(LiveBoards(), 1);
    EXPECT_EQ(boards, 2);
    EXPECT_FALSE(LoadingOverlay());
    app->LoadHome(From::GameWin);
    Frames(1);
    EXPECT_EQ(LiveBoards(), 0);
    // One request comes from the shell's start and one from this return home.
    EXPECT_EQ(Opened("UI_HomePanel"), 2u);
}

TEST_F(AppShell, RewardsFlyPropsOneAfterAnotherAndRaiseOneCoinEvent) {
    Frames(1);
    int coinEvents = 0;
    hub->OnCoinChangedEvent.Add([&](int) { ++coinEvents; });
    app->GiveReward({{RewardID::Coin, 50},
                     {RewardID::Prop_Hammer, 1},
                     {RewardID::Prop_Bomb, 2},
                     {RewardID::Power, 1},
                     {RewardID::Prop_Vacuum, 1}},
                    {}, {}, {});
    // Energy and the first prop fly at once, the other props 0.3 s apart.
    Frames(1);
    // Two flights so far: the energy and the hammer. The bomb follows at about 0.3 s and the
    // vacuum at about 0.6 s, so the checks near 0.25, 0.35 and 0.65 s expect 2, 3 and 4.
    EXPECT_EQ(Opened("UI_ImageFly"), 2u);
    Seconds(0.25);
    EXPECT_EQ(Opened("UI_ImageFly"), 2u);
    Seconds(0.1);
    EXPECT_EQ(Opened("UI_ImageFly"), 3u);
    Seconds(0.3);
    EXPECT_EQ(Opened("UI_ImageFly"), 4u);
    EXPECT_EQ(coinFlights, 1);
    EXPECT_EQ(coinEvents, 1);
    EXPECT_EQ(items->GetCoin(), 50);
    // The handler refers to a local counter, so it is removed before that counter goes out of
    // scope.
    hub->OnCoinChangedEvent.Clear();
}

TEST_F(AppShell, SavesCoalescePerFrameAndOneAskedForBeforeTheFirstFrameHappens) {
    app->SaveDataOnEndOfFrame();  // the shell has not counted a frame yet
    Frames(1);
    EXPECT_TRUE(store->HasKey(DataMgr::kPrefGameData));
    const int v = store->GetInt("LocalDataVersion");
    app->SaveDataOnEndOfFrame();
    app->SaveDataOnEndOfFrame();
    app->SaveDataOnEndOfFrame();
    Frames(1);
    // Three requests within one frame raise the version by one, so they made a single save. The
    // request in the next frame must save again, which shows that the pending state is reset.
    EXPECT_EQ(store->GetInt("LocalDataVersion"), v + 1);
    app->SaveDataOnEndOfFrame();
    Frames(1);
    EXPECT_EQ(store->GetInt("LocalDataVersion"), v + 2);
}

TEST_F(AppShell, PurchaseEffectsByProduct) {
    Frames(1);
    hub->ExecuteOnIAPBuySuccess(7001);
    EXPECT_TRUE(DataMgr::GameData().userItemInfo.firstCharged);
    hub->ExecuteOnIAPBuySuccess(9002);
    EXPECT_EQ(DataMgr::GameData().savingPotInfo.buyCount, 2);  // at least that stage
    hub->ExecuteOnIAPBuySuccess(9002);
    EXPECT_EQ(DataMgr::GameData().savingPotInfo.buyCount, 2);  // a duplicate skips nothing
    hub->ExecuteOnIAPBuySuccess(5001);
    EXPECT_EQ(items->GetBuyedPowerBundleCount(), 1);
    hub->ExecuteOnIAPBuySuccess(8001);
    EXPECT_TRUE(items->IsWeekCardValid());
    // A copy, not a reference, so that the purchase below cannot change the value it is compared
    // with.
    const GameData before = DataMgr::GameData();
    hub->ExecuteOnIAPBuySuccess(1234);  // a coin pack: nothing but the analytics event
    EXPECT_EQ(DataMgr::GameData().savingPotInfo.buyCount, before.savingPotInfo.buyCount);
}

TEST_F(AppShell, BadgeAndEndlessPurchases) {
    Frames(1);
    DataMgr::GameData().badgeInfo.grade = 10;
    hub->ExecuteOnIAPBuySuccess(4003);
    EXPECT_EQ(badge->GetVipType(), 2);
    EXPECT_EQ(badge->GetGrade(), 30);
    EXPECT_EQ(Opened("UI_VipResultDialog"), 1u);
    hub->ExecuteOnIAPBuySuccess(4001);
    EXPECT_EQ(badge->GetVipType(), 2);  // the higher tier stays

    // The first stage is sold as product 6001, the second has product 0. The first delivery claims
    // stage one; the repeated one no longer matches the current stage, so the count stays at 1.
    config->allEndlessData = {{1, {}, 6001}, {2, {}, 0}};
    hub->ExecuteOnIAPBuySuccess(6001);
    hub->ExecuteOnIAPBuySuccess(6001);
    EXPECT_EQ(endless->GetClaimedCount(), 1);
    // Read back from the store with no frame run since the purchase, so a save left to the end of
    // the frame would not be seen here.
    EXPECT_EQ(
        jsonrec::Parse<GameData>(store->GetString(DataMgr::kPrefGameData)).endlessInfo.claimedCount,
        1);  // saved with the delivery
}

TEST_F(AppShell, EnteringALevelRecordsTheBadgeState) {
    DataMgr::GameData().badgeInfo.grade = 7;
    DataMgr::GameData().badgeInfo.badgeCount = 3;
    App::EnterGame(PrepareInfo{});
    // The state is taken during the EnterGame call itself, as no frame runs in between: x holds
    // the grade and y the badge count.
    EXPECT_EQ(app->badgeInfoOnPlay.x, 7);
    EXPECT_EQ(app->badgeInfoOnPlay.y, 3);
}

TEST_F(AppShell, GatesFollowTheRemoteConfig) {
    DataMgr::SetLevel(20);
    EXPECT_TRUE(App::IsPrepareOpen());
    EXPECT_TRUE(App::IsPrepareTutorial());
    EXPECT_FALSE(App::IsWeekCardOpen());
    EXPECT_TRUE(App::IsFirstChargeOpen());
    EXPECT_FALSE(App::IsWinStreakOpen());
    // Start levels are inclusive. At level 20 a start level of 20 opens the week card, while 21
    // closes the prepare step that was open under the defaults.
    OnlineConfig c;
    c.weeklyCardStartLevel = 20;
    c.preparePropsStartLevelNum = 21;
    DontDestroy::SetOnlineConfig(c);
    EXPECT_TRUE(App::IsWeekCardOpen());
    EXPECT_FALSE(App::IsPrepareOpen());
}
