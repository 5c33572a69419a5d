/*
 * Steers the game between the home panel and a level, and hands out rewards and purchases. A level
 * entry runs from EnterGame through CheckPowerThenEnterGame to LoadLevel, which starts the routine
 * that swaps the level objects; the caller's callback travels along and runs inside that routine.
 * Level objects are made and started through sLevelHooks, and objGame keeps the handle to the
 * current one. Purchases arrive as hub events, so they are handled only while the component is
 * enabled.
 */
#include "core/App.h"

#include <SDL.h>

#include <stdexcept>

#include "assets/SoundMgr.h"
#include "assets/SpriteMgr.h"
#include "config/ConfigMgr.h"
#include "config/LevelMapping.h"
#include "core/DontDestroy.h"
#include "core/EventMgr.h"
#include "core/MyBehaviourExt.h"
#include "core/MyLog.h"
#include "data/BadgeMgr.h"
#include "data/DataMgr.h"
#include "data/EndlessMgr.h"
#include "data/PowerMgr.h"
#include "data/SavingPotMgr.h"
#include "data/UserItemMgr.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/StrFormat.h"
#include "engine/core/Time.h"
#include "net/MyHttp.h"
#include "platform/KDReport.h"
#include "platform/MyPlatformUtils.h"
#include "platform/PlayerInfo.h"
#include "ui/PanelData.h"
#include "ui/UIConfig.h"
#include "ui/UIMgr.h"
#include "ui/UI_ImageFly.h"

namespace {
int Level() {
    // Without a DataMgr the player counts as level 1, so the gates below still give an answer.
    return DataMgr::Instance() ? DataMgr::GetLevel() : 1;
}

template <class Fn, class... Args>
void Call(const Fn& fn, Args&&... args) {
    if (fn) fn(std::forward<Args>(args)...);
}
}  // namespace

App::App() = default;

App::~App() {
    // Clears the pointer only if it is this object's own, so destroying an older App leaves a
    // newer one registered.
    if (sInstance == this) sInstance = nullptr;
}

eng::GameObject* App::CreateShell() {
    eng::GameObject* go = eng::GameObject::Create("App");
    go->AddComponent<App>();
    return go;
}

void App::Awake() {
    sInstance = this;
}

void App::OnEnable() {
    if (EventMgr* hub = EventMgr::Instance()) {
        // The listeners capture this, so OnDisable has to remove them by the stored tokens before
        // the object goes away.
        backToken_ = hub->GameEnterForcegroundEvent.Add([this] { OnGameBack(); });
        iapToken_ = hub->OnIAPBuySuccess.Add([this](int id) { OnIAPBuySuccess(id); });
    }
}

void App::OnDisable() {
    if (EventMgr* hub = EventMgr::Instance()) {
        hub->GameEnterForcegroundEvent.Remove(backToken_);
        hub->OnIAPBuySuccess.Remove(iapToken_);
    }
}

void App::Start() {
    MyPlatformUtils::WXInfo("App Start");
    if (DataMgr::Instance() && DataMgr::GameData().music)
        if (SoundMgr* sounds = SoundMgr::Instance()) sounds->PlayBGM();
    // A new user at level 1 goes straight into the level without seeing the home panel. Infinite
    // power is added before UsePower so that this first entry falls under it. The load bypasses
    // CheckPowerThenEnterGame, so no badge snapshot is taken.
    if (PlayerInfo::Get().isNewUser && Level() == 1) {
        if (PowerMgr* power = PowerMgr::Instance()) {
            if (!power->IsInfinite()) power->AddInfiniteTime(1800);
            power->UsePower();
        }
        LoadLevel(1, PrepareInfo(), nullptr);
        return;
    }
    OpenHome(From::Boot);
}

void App::OpenHome(From from) {
    UIMgr* ui = UIMgr::Instance();
    if (!ui) return;
    ui->AsyncOpenPanel(
        UIConfig::UI_HomePanel, std::make_shared<PanelData_Home>(from), [from](UIPanel* panel) {
            // The start-up figures: process start to the first home screen.
            if (panel && from == From::Boot)
                MyLog::Info(eng::StrFormat("===>home panel shown {0} ms after start, frame {1}",
                                           SDL_GetTicks64(), eng::Time::frameCount()));
        });
}

void App::Update() {
    ++frameId;
}

// ---- Levels ----

void App::EnterGame(PrepareInfo prepareInfo, Callback callback) {
    // The lambda runs only once power was granted and the load has begun, so a refused entry costs
    // no props and leaves the panels open.
    CheckPowerThenEnterGame(Level(), prepareInfo, [prepareInfo, callback] {
        if (callback) callback();
        if (UserItemMgr* items = UserItemMgr::Instance()) {
            // A prop that is infinite at the moment is used without lowering its count.
            if (prepareInfo.sandglass && !items->IsInfinitePrepareProp(3005))
                items->UseProp(3005, 1);
            if (prepareInfo.flyingThunder && !items->IsInfinitePrepareProp(3007))
                items->UseProp(3007, 1);
        }
        if (UIMgr* ui = UIMgr::Instance()) {
            ui->ClosePanel(UIConfig::UI_HomePanel);
            ui->ClosePanel(UIConfig::UI_ExitDialog);
            ui->ClosePanel(UIConfig::UI_RacingUnderWay);
        }
    });
}

void App::CheckPowerThenEnterGame(int level, PrepareInfo prepareInfo, Callback callback) {
    PowerMgr* power = PowerMgr::Instance();
    // Read before UsePower, so it describes the state in which this entry was paid for.
    bool spends = power && !power->IsInfinite();
    // On refusal the power dialog opens and the callback is dropped without being called.
    if (!power || !power->UsePower()) {
        if (UIMgr* ui = UIMgr::Instance()) ui->AsyncOpenPanel(UIConfig::UI_PowerDialog);
        return;
    }
    App* app = Instance();
    if (!app) return;
    app->badgeInfoOnPlay = BadgeOnPlayState{};
    // Records grade and badge count as they stand before the level; without a BadgeMgr the default
    // state set above remains.
    if (BadgeMgr* badge = BadgeMgr::Instance())
        app->badgeInfoOnPlay = {badge->GetGrade(), badge->GetBadgetCount()};
    app->enteringPowerSpent_ = spends;
    app->LoadLevel(level, prepareInfo, std::move(callback));
}

void App::LoadLevel(int level, PrepareInfo prepareInfo, Callback loadingCallback) {
    // A second load replaces the first: one board at a time.
    if (loadRoutine_.IsValid()) StopRoutine(loadRoutine_);
    // A one-time handover: CheckPowerThenEnterGame sets the flag, and this load takes it and
    // clears it. A later direct call to LoadLevel therefore records that no power was spent.
    levelPowerSpent_ = enteringPowerSpent_;
    enteringPowerSpent_ = false;
    loadRoutine_ = StartRoutine(AsyncLoadLevel(level, prepareInfo, std::move(loadingCallback)));
}

void App::DestroyLevelObject() {
    // The handle is reset whether or not the object still exists, so calling this twice is
    // harmless.
    if (eng::GameObject* old = objGame.Get()) eng::Engine::Destroy(old);
    objGame.Reset();
}

eng::Routine App::AsyncLoadLevel(int level, PrepareInfo prepareInfo, Callback loadingCallback) {
    loading_ = true;
    DestroyLevelObject();
    MyPlatformUtils::WXInfo(eng::StrFormat("准备进入关卡{0}", level));
    // The real level serves only to look up the difficulty, while startGame receives the player's
    // own number. Level 1291, for example, takes its difficulty from row 300.
    const int realLevel = LevelMapping::TransformToRealLevel(level, 300);
    int difficult = kDefaultDifficulty;
    try {
        if (ConfigMgr* config = ConfigMgr::Instance())
            difficult = config->GetLevelDataItem(realLevel).difficult;
    } catch (const std::exception& e) {
        // The old level is gone already: load this one plainly rather than stop here.
        MyLog::Error(e.what());
    }
    if (UIMgr* ui = UIMgr::Instance()) ui->ShowLoading(difficult);
    // Runs after the loading screen was requested and before the new level is created, so props
    // are deducted and panels closed ahead of the level's start.
    if (loadingCallback) loadingCallback();
    if (sLevelHooks.createLevelObject) {
        eng::GameObject* go = sLevelHooks.createLevelObject();
        // Stored before the wait, so a load that replaces this one can find and destroy the
        // half-started level.
        objGame = go;
        if (go && sLevelHooks.startGame) co_await sLevelHooks.startGame(go, level, prepareInfo);
    }
    if (UIMgr* ui = UIMgr::Instance()) ui->HideLoading();
    loading_ = false;
}

void App::LoadHome(From from) {
    OpenHome(from);
    DestroyLevelObject();
}

// ---- Rewards ----

void App::GiveReward(const std::vector<RewardPair>& rewardList, eng::Vec3 uiCoin,
                     eng::Vec3 uiPowerPos, eng::Vec3 uiPropPos) {
    UserItemMgr* items = UserItemMgr::Instance();
    std::vector<RewardID> props;
    for (const RewardPair& pair : rewardList) {
        // The reward is credited before its animation is chosen, so a missing panel or sprite
        // costs the player only the effect. Kinds other than power, coin and props are credited
        // without one.
        if (items) items->AddReward(pair);
        switch (pair.rewardId) {
            case RewardID::Power:
            case RewardID::Infinite_Power:
                PlayGetPowerOrPropAnim(pair.rewardId, uiPowerPos);
                break;
            case RewardID::Coin:
                PlayGetCoinAnim(uiCoin);
                break;
            default:
                if (pair.IsPropReward()) props.push_back(pair.rewardId);
                break;
        }
    }
    // Props share one start position, so they fly one after another: the first at once, the second
    // after one interval, the third after two.
    for (size_t i = 0; i < props.size(); ++i) {
        const RewardID id = props[i];
        if (i == 0) {
            PlayGetPowerOrPropAnim(id, uiPropPos);
            continue;
        }
        MyBehaviourExt::DelayRun(this, kPropFlyInterval * static_cast<float>(i),
                                 [this, id, uiPropPos] { PlayGetPowerOrPropAnim(id, uiPropPos); });
    }
    // Raised once for the whole list, even when it holds no coins.
    if (EventMgr* hub = EventMgr::Instance()) hub->ExecuteOnCoinChangedEvent();
}

void App::PlayGetCoinAnim(eng::Vec3 ui_wpos) {
    Call(sPlayCoinFly, ui_wpos);
}

void App::PlayGetPowerOrPropAnim(RewardID icon, eng::Vec3 ui_wpos) {
    UIMgr* ui = UIMgr::Instance();
    SpriteMgr* sprites = SpriteMgr::Instance();
    if (!ui || !sprites) return;
    eng::SpritePtr sprite = sprites->GetIconSprite(icon);
    // The sprite is captured by value because the panel may open later. If it fails to open, the
    // cast gives null and nothing plays.
    ui->AsyncOpenPanel(UIConfig::UI_ImageFly, nullptr, [sprite, ui_wpos](UIPanel* panel) {
        if (auto* fly = dynamic_cast<UI_ImageFly*>(panel)) fly->PlayAnim(sprite, ui_wpos);
    });
}

// ---- Saving ----

void App::SaveDataOnEndOfFrame() {
    if (DataMgr* data = DataMgr::Instance()) data->SaveAtEndOfFrame();
}

// ---- Gates ----

bool App::IsPrepareOpen() {
    // The start level itself counts as open: with a configured value of 10, level 10 passes and
    // level 9 does not. The other gates compare the same way.
    return Level() >= DontDestroy::onlineConfig().preparePropsStartLevelNum;
}
bool App::IsPrepareTutorial() {
    // The order matters: DataMgr is tested before GameData is read.
    return IsPrepareOpen() && DataMgr::Instance() &&
           !DataMgr::GameData().userItemInfo.finishedPrepareTutorial;
}
bool App::IsWinStreakOpen() {
    return Level() >= DontDestroy::onlineConfig().winstreakStartLevelNum;
}
bool App::IsFirstChargeOpen() {
    return Level() >= DontDestroy::onlineConfig().oneRMBGiftStartLevel;
}
bool App::IsWeekCardOpen() {
    return Level() >= DontDestroy::onlineConfig().weeklyCardStartLevel;
}

// ---- Hub listeners ----

void App::OnGameBack() {
    MyLog::Info("===> OnGameBack");
    // Time went on while the game was in the background, so both countdowns are brought up to date
    // before the login figures are reported.
    if (PowerMgr* power = PowerMgr::Instance()) power->UpdatePowerCountDown();
    if (UserItemMgr* items = UserItemMgr::Instance()) items->UpdatePreparePropCountDown();
    if (DataMgr::Instance()) {
        const GameData& d = DataMgr::GameData();
        MyPlatformUtils::KDReportUserSetOnGameLogin(DataMgr::GetLevel(), d.totalWatchedVideoCount,
                                                    d.totalShareCount);
    }
}

void App::OnIAPBuySuccess(int productId) {
    // Reported before the id is examined, so a product that matches no branch below is still
    // counted.
    KDReport::ReportIAPSuccess(productId, Level(), 1);
    UserItemMgr* items = UserItemMgr::Instance();
    // Pass products are recognised first, by a type above 0; other ids fall through to the fixed
    // numbers and ranges.
    if (const int vipType = BadgeMgr::VipTypeOfProduct(productId); vipType > 0) {
        MyLog::Info(eng::StrFormat("===>[App] 战令礼包 购买成功! vipType:{0}", vipType));
        // Applied before the save and the upload are requested, so that both can include the new
        // pass.
        if (BadgeMgr* badge = BadgeMgr::Instance()) badge->ApplyVipProduct(productId);
        if (UIMgr* ui = UIMgr::Instance())
            ui->AsyncOpenPanel(UIConfig::UI_VipResultDialog,
                               std::make_shared<PanelData<int>>(vipType));
        SaveDataOnEndOfFrame();
        if (MyHttp* http = MyHttp::Instance()) http->UploadGameData();
        if (EventMgr* hub = EventMgr::Instance()) hub->ExecuteOnBadgeRedPointEvent();
        Call(sRefreshAfterPurchase, productId);
    } else if (productId == 5001) {
        if (items) items->IncBuyedPowerBundleCount();
    } else if (ConfigMgr::IsEndLessProductId(productId)) {
        // Counted only as the chain's next step, and saved at once.
        if (EndlessMgr* endless = EndlessMgr::Instance()) endless->OnProductDelivered(productId);
    } else if (productId == 7001) {
        if (DataMgr::Instance()) DataMgr::GameData().userItemInfo.firstCharged = true;
        Call(sRefreshAfterPurchase, productId);
    } else if (productId == 8001) {
        if (items) items->IncreaseWeekCardTime();
        SaveDataOnEndOfFrame();
    } else if (IsSavingPotProduct(productId)) {
        // The pot takes in the purchase before the refresh hook runs, so a view redrawn by it can
        // read the new stage.
        if (SavingPotMgr* pot = SavingPotMgr::Instance()) pot->OnStagePurchased(productId);
        Call(sRefreshAfterPurchase, productId);
        SaveDataOnEndOfFrame();
    }
}
