#include "core/DontDestroy.h"

#include <optional>

#include "config/ConfigMgr.h"
#include "core/App.h"
#include "core/AppGates.h"
#include "core/EventMgr.h"
#include "core/MyLog.h"
#include "core/MyTimeUtils.h"
#include "core/SceneMgr.h"
#include "data/DataMgr.h"
#include "data/PowerMgr.h"
#include "data/UserItemMgr.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/StrFormat.h"
#include "net/MyHttp.h"
#include "platform/KDReport.h"
#include "platform/MyAndroid.h"
#include "platform/MyPlatformUtils.h"
#include "platform/PlayerInfo.h"

namespace {
std::optional<OnlineConfig>& ReceivedConfig() {
    static std::optional<OnlineConfig> config;
    return config;
}
}  // namespace

DontDestroy::DontDestroy() = default;

DontDestroy::~DontDestroy() {
    if (sInstance == this) sInstance = nullptr;
}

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

eng::GameObject* DontDestroy::CreateBootObject() {
    eng::GameObject* go = eng::GameObject::Create(kObjectName);
    // The managers first, in the order the template lists them: the boot
    // component's Awake loads the save they read.
    go->AddComponent<EventMgr>();
    go->AddComponent<MyHttp>();
    go->AddComponent<SceneMgr>();
    go->AddComponent<ConfigMgr>();
    go->AddComponent<UserItemMgr>();
    go->AddComponent<PowerMgr>();
    go->AddComponent<DontDestroy>();
    return go;
}

void DontDestroy::Awake() {
    sInstance = this;
    AppGates::sIsWinStreakOpen = [] { return App::IsWinStreakOpen(); };
    AppGates::sNXCoinsReward = [] { return onlineConfig().nXCoinsReward; };
    eng::Engine::DontDestroyOnLoad(gameObject());
    MyAndroid::sOnRestart = [] {
        if (sInstance) sInstance->isReStart = true;
    };
    if (!DataMgr::Instance()) DataMgr::Init();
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
    if (ConfigMgr* config = ConfigMgr::Instance()) {
        StartRoutine(config->AsyncInit());
        if (!tablesReady)
            tablesReady = [] {
                return !ConfigMgr::Instance() || ConfigMgr::Instance()->isConfigReady();
            };
    }
    StartLogin();
    KDReport::EnterLoading();
    co_await eng::WaitUntil([this] { return completeLogin; });
    KDReport::FinishLoading();
    MyPlatformUtils::WXInfo("====> ready to mainScene");
    bootElapsedMs = static_cast<double>(MyTimeUtils::Now() - bootStartMs);
    MyLog::Info(eng::StrFormat("spend {0} ms", static_cast<int64_t>(bootElapsedMs)));
    if (SceneMgr* scenes = SceneMgr::Instance()) scenes->ToMainScene(nullptr);
}

void DontDestroy::OnDisable() {
    OnEnterBackground();
}

void DontDestroy::OnEnterBackground() {
    if (!gameDataReady || isReStart) return;
    if (DataMgr* data = DataMgr::Instance()) data->Save();
    if (!MyPlatformUtils::IsEditor())
        if (MyHttp* http = MyHttp::Instance()) http->UploadGameData();
    if (EventMgr* hub = EventMgr::Instance()) hub->ExecuteGameEnterBackgroundEvent();
}

void DontDestroy::OnEnterForceground() {
    MyLog::Info("====> 游戏进入到前台111");
    MyPlatformUtils::CheckShare();
    if (EventMgr* hub = EventMgr::Instance()) hub->ExecuteGameEnterForcegroundEvent();
}
