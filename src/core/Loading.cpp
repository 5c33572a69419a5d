/*
 * Shows the loading screen and starts the boot object behind it. Progress is timed, not measured:
 * a routine moves the bar to a random point near the end, then Update creeps it on in tiny steps.
 * Both go through SetProgress, which also swaps the percentage for the config error when a table
 * fails. The buttons pass the player's taps to DontDestroy, which calls back to show or hide the
 * failure panel.
 */
#include "core/Loading.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <memory>

#include "config/ConfigMgr.h"
#include "core/DontDestroy.h"
#include "core/MyLog.h"
#include "engine/assets/AssetCatalog.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/Prefab.h"
#include "engine/core/GameObject.h"
#include "engine/core/StrFormat.h"
#include "engine/core/Time.h"
#include "engine/platform/Clock.h"
#include "engine/platform/Settings.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

Loading::Loading() = default;

Loading::~Loading() {
    if (sInstance == this) sInstance = nullptr;
}

void Loading::Describe(eng::ComponentFields& f) {
    f.Add("_imgProgress", &Loading::_imgProgress);
    f.Add("_lbProgress", &Loading::_lbProgress);
    f.Add("_loginMaskBtn", &Loading::_loginMaskBtn);
    f.Add("_beianBtn", &Loading::_beianBtn);
    f.Add("_failPanel", &Loading::_failPanel);
    f.Add("_lbFail", &Loading::_lbFail);
    f.Add("_retryBtn", &Loading::_retryBtn);
    f.Add("testOpenId", &Loading::testOpenId);
    f.Add("mDeleteLocalData", &Loading::mDeleteLocalData);
    f.Method("OnLoginMaskClick", &Loading::OnLoginMaskClick);
    f.Method("OnBeianClick", &Loading::OnBeianClick);
    f.Method("OnRetryClick", &Loading::OnRetryClick);
}

void Loading::CreateLoadingScreen() {
    eng::AssetCatalog* catalog = eng::AssetCatalog::Main();
    // Captures nothing, so it can be copied into a load callback that runs later. A screen built
    // this way has no widgets bound, which is why each widget is tested before use.
    auto bare = [] { eng::GameObject::Create("Loading")->AddComponent<Loading>(); };
    if (!catalog) {
        bare();
        return;
    }
    catalog->Load<eng::Prefab>(kPrefabKey, [bare](eng::PrefabPtr prefab) {
        if (prefab)
            prefab->Instantiate(nullptr);
        else
            bare();
    });
}

void Loading::Awake() {
    sInstance = this;
}

void Loading::Start() {
    // Raised before the routines start, so Update does not creep while the timed part runs.
    m_isFakeProgress = true;
    SetProgress(0);
    StartRoutine(FakeProgress());
    StartRoutine(LoadBootObject());
}

eng::Routine Loading::LoadBootObject() {
    co_await eng::WaitNextFrame();
    if (DontDestroy::Instance()) co_return;
    auto prefab = std::make_shared<eng::PrefabPtr>();
    co_await DontDestroy::LoadTemplate(DontDestroy::kTemplateKey, prefab);
    // Checked again because a boot object may have appeared while the template was loading.
    if (!DontDestroy::Instance()) DontDestroy::CreateBootObject(prefab->get());
}

eng::Routine Loading::FakeProgress() {
    co_await eng::WaitNextFrame();
    // The bar rises linearly to this point over kFakeTime. With a target of 0.9, 1.25 seconds in
    // gives 1.25 * 0.9 / 2.5, about 0.45.
    const float target = eng::Random::Range(0.9f, 0.95f);
    while (m_elpasedTime <= kFakeTime) {
        SetProgress(m_elpasedTime * target / kFakeTime);
        co_await eng::WaitNextFrame();
    }
    m_isFakeProgress = false;
}

void Loading::Update() {
    m_elpasedTime += eng::Time::deltaTime();
    // Setting the same value again stops the creep but refreshes the label, so the config error
    // appears.
    if (ConfigMgr* config = ConfigMgr::Instance(); config && config->isConfigFailed())
        return SetProgress(m_progressValue);
    // The step is per frame, not per second: from 0.92 the bar needs about 60 frames to reach
    // 0.98, where it stops short of full.
    if (!m_isFakeProgress && m_progressValue < kCreepLimit)
        SetProgress(m_progressValue + kCreepStep);
}

void Loading::SetProgress(float progress) {
    m_progressValue = std::clamp(progress, 0.0f, 1.0f);
    // Rounded down, so 0.999 still reads 99% and only a full bar reads 100%.
    m_progressText = eng::StrFormat("{0}%", static_cast<int>(std::floor(m_progressValue * 100)));
    // A broken config table stops the login: say which one instead of creeping on.
    if (ConfigMgr* config = ConfigMgr::Instance(); config && config->isConfigFailed())
        m_progressText = config->GetLoadError();
    if (eng::Image* bar = _imgProgress.Get()) bar->SetFillAmount(m_progressValue);
    if (eng::Text* label = _lbProgress.Get()) label->SetText(m_progressText);
}

void Loading::OnLoginMaskClick() {
    if (DontDestroy* boot = DontDestroy::Instance()) boot->ReLoginZV();
}

void Loading::OnBeianClick() {
    const std::string url = eng::Settings::Instance().Get("icpFilingUrl");
    if (!url.empty()) SDL_OpenURL(url.c_str());
}

void Loading::ShowLoginFailure(const std::string& message) {
    if (eng::Text* label = _lbFail.Get()) label->SetText(message);
    if (eng::GameObject* panel = _failPanel.Get()) panel->SetActive(true);
}

void Loading::HideLoginFailure() {
    if (eng::GameObject* panel = _failPanel.Get()) panel->SetActive(false);
}

void Loading::OnRetryClick() {
    // The panel is not hidden here: RetryFailedLogin does that itself, and ignores the tap when no
    // failure is pending.
    if (DontDestroy* boot = DontDestroy::Instance()) boot->RetryFailedLogin();
}
