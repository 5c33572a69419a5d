// The app shell: entering levels, rewards, saving and purchases.
#include <algorithm>
#include <cstdio>
#include "NetFixture.h"
#include "config/ConfigMgr.h"

#include "core/App.h"
#include "data/PowerMgr.h"
#include "data/UserItemMgr.h"
#include "engine/core/Time.h"

class AppShell : public NetTest {
  protected:
    void SetUp() override {
        DataMgr::Init();
        auto* boot = eng::GameObject::Create("DontDestroy");
        hub = boot->AddComponent<EventMgr>();
        config = boot->AddComponent<ConfigMgr>();
        items = boot->AddComponent<UserItemMgr>();
        power = boot->AddComponent<PowerMgr>();
        items->Init();
        power->Init();
        boot->AddComponent<MyHttp>();
        app = App::CreateShell()->GetComponent<App>();
        App::sScreenHooks.openPowerDialog = [this] { screens.push_back("power"); };
        App::sScreenHooks.showLoading = [this](int d) {
            screens.push_back("loading " + std::to_string(d));
        };
        App::sScreenHooks.hideLoading = [this] { screens.push_back("hide"); };
        App::sScreenHooks.openHome = [this](From f) {
            screens.push_back("home " + std::to_string(static_cast<int>(f)));
        };
        App::sLevelHooks.createLevelObject = [this] {
            ++boards;
            return eng::GameObject::Create("ColorBlockGame");
        };
        App::sLevelHooks.startGame = [this](eng::GameObject*, int level,
                                            PrepareInfo) -> eng::Routine {
            started.push_back(level);
            co_await eng::WaitSeconds(0.5);  // reading the level, building the board
        };
        App::sFlyHooks.coin = [this](eng::Vec3) { flights.push_back("coin@" + Now()); };
        App::sFlyHooks.icon = [this](RewardID id, eng::Vec3) {
            flights.push_back(std::to_string(static_cast<int>(id)) + "@" + Now());
        };
    }
    void TearDown() override {
        App::sScreenHooks = {};
        App::sLevelHooks = {};
        App::sFlyHooks = {};
    }
    std::string Now() {
        char buf[16];
        std::snprintf(buf, sizeof buf, "%.1f", eng::Time::time() - t0);
        return buf;
    }
    int LiveBoards() {
        int n = 0;
        for (auto& root : engine.scenes().active().roots())
            if (root->name() == "ColorBlockGame" && !root->IsDestroying()) ++n;
        return n;
    }

    EventMgr* hub = nullptr;
    ConfigMgr* config = nullptr;
    UserItemMgr* items = nullptr;
    PowerMgr* power = nullptr;
    App* app = nullptr;
    std::vector<std::string> screens, flights;
    std::vector<int> started;
    int boards = 0;
    double t0 = 0;
};

TEST_F(AppShell, EnteringALevelSpendsEnergyAndTheChosenBoostersOrOpensTheEnergyDialog) {
    Frames(1);
    screens.clear();  // the shell's own start opened the home panel
    items->AddProp(3005, 2);
    PrepareInfo prepare;
    prepare.sandglass = true;
    power->Clear();
    App::EnterGame(prepare);
    EXPECT_EQ(screens, std::vector<std::string>{"power"});
    EXPECT_EQ(items->GetPropCount(3005), 2);
    power->AddPower(1);
    App::EnterGame(prepare);
    Seconds(1);
    EXPECT_EQ(power->GetPower(), 0);
    EXPECT_EQ(items->GetPropCount(3005), 1);
    EXPECT_EQ(started, std::vector<int>{1});
    ASSERT_GE(screens.size(), 3u);
    EXPECT_EQ(screens.back(), "hide");
}

TEST_F(AppShell, ALevelWithoutALevelDataRowLoadsWithTheDefaultDifficulty) {
    Frames(1);  // no table loaded: every row is missing
    screens.clear();
    app->LoadLevel(42, PrepareInfo());
    Seconds(1);
    EXPECT_EQ(started, std::vector<int>{42});
    EXPECT_EQ(screens.front(), "loading " + std::to_string(App::kDefaultDifficulty));
    EXPECT_EQ(LiveBoards(), 1);
}

TEST_F(AppShell, OverlappingLoadsLeaveOneBoard) {
    Frames(1);
    app->LoadLevel(3, PrepareInfo());
    Seconds(0.2);
    app->LoadLevel(4, PrepareInfo());
    Seconds(1);
    EXPECT_EQ(started, (std::vector<int>{3, 4}));
    EXPECT_EQ(LiveBoards(), 1);
    EXPECT_EQ(std::count(screens.begin(), screens.end(), "hide"), 1);
    app->LoadHome(From::GameWin);
    Frames(1);
    EXPECT_EQ(LiveBoards(), 0);
    EXPECT_EQ(screens.back(), "home 1");
}

TEST_F(AppShell, RewardsFlyPropsOneAfterAnotherAndRaiseOneCoinEvent) {
    Frames(1);
    int coinEvents = 0;
    hub->OnCoinChangedEvent.Add([&](int) { ++coinEvents; });
    t0 = eng::Time::time();
    app->GiveReward({{RewardID::Coin, 50},
                     {RewardID::Prop_Hammer, 1},
                     {RewardID::Prop_Bomb, 2},
                     {RewardID::Power, 1},
                     {RewardID::Prop_Vacuum, 1}},
                    {}, {}, {});
    Seconds(1);
    EXPECT_EQ(flights, (std::vector<std::string>{"coin@0.0", "2000@0.0", "3003@0.0", "3002@0.3",
                                                 "3004@0.6"}));
    EXPECT_EQ(coinEvents, 1);
    EXPECT_EQ(items->GetCoin(), 50);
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
    EXPECT_EQ(DataMgr::GameData().savingPotInfo.buyCount, 1);
    hub->ExecuteOnIAPBuySuccess(5001);
    EXPECT_EQ(items->GetBuyedPowerBundleCount(), 1);
    hub->ExecuteOnIAPBuySuccess(8001);
    EXPECT_TRUE(items->IsWeekCardValid());
    const GameData before = DataMgr::GameData();
    hub->ExecuteOnIAPBuySuccess(1234);  // a coin pack: nothing but the analytics event
    EXPECT_EQ(DataMgr::GameData().savingPotInfo.buyCount, before.savingPotInfo.buyCount);
}

TEST_F(AppShell, GatesFollowTheRemoteConfig) {
    DataMgr::SetLevel(20);
    EXPECT_TRUE(App::IsPrepareOpen());
    EXPECT_TRUE(App::IsPrepareTutorial());
    EXPECT_FALSE(App::IsWeekCardOpen());
    EXPECT_TRUE(App::IsFirstChargeOpen());
    EXPECT_FALSE(App::IsWinStreakOpen());
    OnlineConfig c;
    c.weeklyCardStartLevel = 20;
    c.preparePropsStartLevelNum = 21;
    DontDestroy::SetOnlineConfig(c);
    EXPECT_TRUE(App::IsWeekCardOpen());
    EXPECT_FALSE(App::IsPrepareOpen());
}
