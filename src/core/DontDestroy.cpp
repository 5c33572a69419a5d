/*
 * Builds the boot object and carries the program from there to the main scene. Awake publishes the
 * instance, hooks up the gates and loads the save; Start then launches a routine that starts the
 * config, asset and UI loads side by side with the login. That routine waits for completeLogin,
 * preloads the home screen's assets and asks for the main scene. When the app goes to the
 * background or the object is disabled, the same method saves, uploads and notifies listeners. The
 * remote config sits in one static slot shared by the static accessors.
 */
#include "core/DontDestroy.h"

#include <optional>

#include "assets/AssetRefMgrString.h"
#include "assets/ManualCache.h"
#include "assets/ResCache.h"
#include "assets/SoundMgr.h"
#include "assets/SpriteMgr.h"
#include "config/ConfigMgr.h"
#include "core/App.h"
#include "core/AppGates.h"
#include "core/EventMgr.h"
#include "core/MyLog.h"
#include "core/MyTimeUtils.h"
#include "core/ObjCache.h"
#include "core/PurchaseMgr.h"
#include "core/SceneMgr.h"
#include "data/BadgeMgr.h"
#include "data/DataMgr.h"
#include "data/EmailMgr.h"
#include "data/EndlessMgr.h"
#include "data/PowerMgr.h"
#include "data/RacingMgr.h"
#include "data/SavingPotMgr.h"
#include "data/UserItemMgr.h"
#include "engine/assets/AssetCatalog.h"
#include "engine/assets/Prefab.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/StrFormat.h"
#include "engine/host/HostActivity.h"
#include "net/MyHttp.h"
#include "platform/HeadMgr.h"
#include "platform/KDReport.h"
#include "platform/MyAndroid.h"
#include "platform/MyPlatformUtils.h"
#include "platform/PlayerInfo.h"
#include "ui/ToastMgr.h"
#include "ui/UIConfig.h"
#include "ui/UIMgr.h"

namespace {
std::optional<OnlineConfig>& ReceivedConfig() {
    static std::optional<OnlineConfig> config;
    return config;
}
}  // namespace

DontDestroy::DontDestroy() = default;

DontDestroy::~DontDestroy() {
    // The pointer is cleared only if it still names this object, so destroying an older instance
    // leaves a newer one registered.
    if (sInstance == this) sInstance = nullptr;
}

// Filling in the defaults leaves sOnlineConfigOk false, which is how callers tell them from a
// received config. The reference points into the shared slot: a later SetOnlineConfig changes what
// it shows, and ResetStatics makes it invalid.
const OnlineConfig& DontDestroy::onlineConfig() {
    auto& config = ReceivedConfig();
    if (!config) config = OnlineConfig::Default();
    return *config;
}

void DontDestroy::SetOnlineConfig(OnlineConfig config) {
    ReceivedConfig() = std::move(config);
    sOnlineConfigOk = true;
}

void DontDestroy::ResetStatics() {
    ReceivedConfig().reset();
    sOnlineConfigOk = false;
    sDebug = false;
}

eng::GameObject* DontDestroy::CreateBootObject(const eng::Prefab* bootTemplate) {
    eng::GameObject* go = bootTemplate ? bootTemplate->Instantiate(nullptr) : nullptr;
    // The name is set on the instance because host replies are addressed to kObjectName. A
    // template that yields no object falls back to a bare one.
    if (go)
        go->SetName(kObjectName);
    else
        go = eng::GameObject::Create(kObjectName);
    // The managers first: the boot component's Awake loads the save they read.
    go->AddComponent<EventMgr>();
    go->AddComponent<MyHttp>();
    go->AddComponent<SceneMgr>();
    go->AddComponent<ConfigMgr>();
    go->AddComponent<UserItemMgr>();
    go->AddComponent<BadgeMgr>();
    go->AddComponent<PowerMgr>();
    go->AddComponent<EmailMgr>();
    go->AddComponent<HeadMgr>();
    go->AddComponent<RacingMgr>();
    go->AddComponent<EndlessMgr>();
    go->AddComponent<SavingPotMgr>();
    go->AddComponent<PurchaseMgr>();
    go->AddComponent<AssetRefMgrString>();
    go->AddComponent<ResCache>();
    go->AddComponent<ManualCache>();
    // Added after the managers so that they are already on the object when this Awake runs.
    go->AddComponent<DontDestroy>();
    return go;
}

void DontDestroy::Awake() {
    sInstance = this;
    eng::HostActivity::SetReplyObject(kObjectName);
    AppGates::sIsWinStreakOpen = [] { return App::IsWinStreakOpen(); };
    AppGates::sNXCoinsReward = [] { return onlineConfig().nXCoinsReward; };
    eng::Engine::DontDestroyOnLoad(gameObject());
    // Goes through sInstance instead of capturing this, so a restart callback arriving after the
    // object is destroyed does nothing.
    MyAndroid::sOnRestart = [] {
        if (sInstance) sInstance->isReStart = true;
    };
    // A DataMgr that already exists is kept, together with the data it holds.
    if (!DataMgr::Instance()) DataMgr::Init();
    // Read before it is written: the first run finds no key, gets 0, marks the player as new on
    // this device and stores 1; the next run reads 1 and does not.
    const int localVersion = MyPlatformUtils::GetInt(kLocalDataVersionKey, 0);
    PlayerInfo::Get().localIsNewUser = localVersion == 0;
    if (localVersion == 0) MyPlatformUtils::SetInt(kLocalDataVersionKey, 1);
}

void DontDestroy::Start() {
    StartRoutine(BootRoutine());
}

eng::Routine DontDestroy::BootRoutine() {
    bootStartMs = MyTimeUtils::Now();
    sDebug = MyPlatformUtils::IsDebug();
    PlayerInfo::Get().Init();
    MyPlatformUtils::Init();
    if (MyHttp* http = MyHttp::Instance()) http->GetOnlineConfig();
    // Without a catalog the UI roots, the asset tables and the home preload are all skipped, and
    // boot still reaches the main scene.
    const bool withAssets = eng::AssetCatalog::Main() != nullptr;
    if (withAssets) StartRoutine(CreateUIRoots());
    if (ConfigMgr* config = ConfigMgr::Instance()) StartRoutine(config->AsyncInit());
    if (withAssets) {
        if (ResCache* res = ResCache::Instance()) StartRoutine(res->AsyncInit());
        if (ManualCache* manual = ManualCache::Instance()) StartRoutine(manual->AsyncInit());
    }
    // A condition installed beforehand is kept. The default one looks the managers up on every
    // call and counts an absent manager as ready, so it cannot block on something that was never
    // created.
    if (!tablesReady) {
        tablesReady = [withAssets] {
            ConfigMgr* config = ConfigMgr::Instance();
            ManualCache* manual = ManualCache::Instance();
            return (!config || config->isConfigReady()) &&
                   (!withAssets || !manual || manual->isConfigReady());
        };
    }
    if (SpriteMgr* sprites = SpriteMgr::Instance()) sprites->Init();
    if (SoundMgr* sounds = SoundMgr::Instance()) sounds->InitSoundMgr();
    StartLogin();
    KDReport::EnterLoading();
    // The loads started above run on during this wait; nothing below happens until the login chain
    // sets the flag.
    co_await eng::WaitDone([this] { return completeLogin; });
    if (withAssets) co_await PreloadHome();
    KDReport::FinishLoading();
    MyPlatformUtils::WXInfo("====> ready to mainScene");
    // The figure includes the time spent waiting for login and preloading.
    bootElapsedMs = static_cast<double>(MyTimeUtils::Now() - bootStartMs);
    MyLog::Info(eng::StrFormat("spend {0} ms", static_cast<int64_t>(bootElapsedMs)));
    if (SceneMgr* scenes = SceneMgr::Instance()) scenes->ToMainScene(nullptr);
}

// The key is taken by value because a coroutine can outlive its caller's string. Without a catalog
// *out stays untouched.
eng::Routine DontDestroy::LoadTemplate(std::string key, std::shared_ptr<eng::PrefabPtr> out) {
    eng::AssetCatalog* catalog = eng::AssetCatalog::Main();
    if (!catalog) co_return;
    // A separate flag is needed because a failed load also leaves *out null, which would look like
    // one still pending. Both pointers are shared so the callback can write even if this routine
    // is gone.
    auto arrived = std::make_shared<bool>(false);
    catalog->Load<eng::Prefab>(key, [out, arrived](eng::PrefabPtr p) {
        *out = std::move(p);
        *arrived = true;
    });
    auto loaded = [arrived] { return *arrived; };
    co_await eng::WaitDone(loaded);
}

namespace {
// Loads a template and builds one root of it that survives scene loads.
eng::Routine CreatePersistentRoot(const char* key) {
    auto prefab = std::make_shared<eng::PrefabPtr>();
    co_await DontDestroy::LoadTemplate(key, prefab);
    if (!*prefab) {
        MyLog::Error(std::string("===>missing template ") + key);
        co_return;
    }
    if (eng::GameObject* root = (*prefab)->Instantiate(nullptr))
        eng::Engine::DontDestroyOnLoad(root);
}

// Waits for an item and hands it back to the pool.
eng::Routine AwaitAndPut(AAItemPtr item) {
    co_await *item;
    ObjCache::Put(std::move(item));
}
}  // namespace

eng::Routine DontDestroy::CreateUIRoots() {
    // The roots are built one after the other, and one that already exists is not built twice.
    if (!UIMgr::Instance()) co_await CreatePersistentRoot(kUIMgrKey);
    if (!ToastMgr::Instance()) co_await CreatePersistentRoot(kToastKey);
    // Checked after the toast root was attempted; if there is still no toast, the flag stays set.
    if (sStoreUnavailable && ToastMgr::Instance()) {
        sStoreUnavailable = false;  // once a run
        ToastMgr::Instance()->Tips(kStoreUnavailableText);
    }
}

eng::Routine DontDestroy::PreloadHome() {
    if (ManualCache* manual = ManualCache::Instance()) {
        const int bg = UserItemMgr::Instance() ? UserItemMgr::Instance()->GetBgIndex() : 0;
        AAItemPtr item;
        // Only the request is guarded: an exception is logged, item stays null and boot goes on
        // without this preload. The wait happens outside the try block.
        try {
            item = manual->GetHomeBgAAItem(bg);
        } catch (const std::exception& e) {
            MyLog::Error(e.what());
        }
        if (item) co_await AwaitAndPut(std::move(item));
    }
    // A new player at level 1 goes straight into level 1 and needs no home panel yet.
    const bool newAtStart = PlayerInfo::Get().isNewUser && DataMgr::GetLevel() < 2;
    // With isNewUser set, level 1 skips this preload and level 2 does not; a returning player gets
    // it at any level.
    ResCache* res = ResCache::Instance();
    if (res && !newAtStart) {
        AAItemPtr item;
        try {
            item = res->AsyncLoadAAItem(UIConfig::UI_HomePanel.UIKey);
        } catch (const std::exception& e) {
            MyLog::Error(e.what());
        }
        if (item) co_await AwaitAndPut(std::move(item));
    }
}

void DontDestroy::OnDisable() {
    OnEnterBackground();
}

void DontDestroy::OnEnterBackground() {
    // Until the game data is ready, or once a restart was flagged, the save, the upload and the
    // event are all skipped.
    if (!gameDataReady || isReStart) return;
    if (DataMgr* data = DataMgr::Instance()) data->Save();
    // Quitting disables the boot object: there is no one left to send the upload then.
    MyHttp* http = MyHttp::Instance();
    if (!MyPlatformUtils::IsEditor() && http && http->isActiveAndEnabled()) http->UploadGameData();
    // Sent last, so what listeners change here is not part of the save above.
    if (EventMgr* hub = EventMgr::Instance()) hub->ExecuteGameEnterBackgroundEvent();
}

// Unlike the background path this has no readiness check, so listeners can be called before the
// game data is ready.
void DontDestroy::OnEnterForceground() {
    MyLog::Info("====> 游戏进入到前台111");
    MyPlatformUtils::CheckShare();
    if (EventMgr* hub = EventMgr::Instance()) hub->ExecuteGameEnterForcegroundEvent();
}
