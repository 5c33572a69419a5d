#include "core/Loading.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

#include "core/DontDestroy.h"
#include "core/MyLog.h"
#include "engine/core/GameObject.h"
#include "engine/core/StrFormat.h"
#include "engine/core/Time.h"
#include "engine/platform/Clock.h"
#include "engine/platform/Settings.h"

Loading::Loading() = default;

Loading::~Loading() {
    if (sInstance == this) sInstance = nullptr;
}

eng::GameObject* Loading::CreateLoadingScreen() {
    eng::GameObject* go = eng::GameObject::Create("Loading");
    go->AddComponent<Loading>();
    return go;
}

void Loading::Awake() {
    sInstance = this;
}

void Loading::Start() {
    m_isFakeProgress = true;
    SetProgress(0);
    StartRoutine(FakeProgress());
    StartRoutine(LoadBootObject());
}

eng::Routine Loading::LoadBootObject() {
    co_await eng::WaitNextFrame();
    if (!DontDestroy::Instance()) DontDestroy::CreateBootObject();
}

eng::Routine Loading::FakeProgress() {
    co_await eng::WaitNextFrame();
    const float target = eng::Random::Range(0.9f, 0.95f);
    while (m_elpasedTime <= kFakeTime) {
        SetProgress(m_elpasedTime * target / kFakeTime);
        co_await eng::WaitNextFrame();
    }
    m_isFakeProgress = false;
}

void Loading::Update() {
    m_elpasedTime += eng::Time::deltaTime();
    if (!m_isFakeProgress && m_progressValue < kCreepLimit)
        SetProgress(m_progressValue + kCreepStep);
}

void Loading::SetProgress(float progress) {
    m_progressValue = std::clamp(progress, 0.0f, 1.0f);
    m_progressText = eng::StrFormat("{0}%", static_cast<int>(std::floor(m_progressValue * 100)));
}

void Loading::OnLoginMaskClick() {
    if (DontDestroy* boot = DontDestroy::Instance()) boot->ReLoginZV();
}

void Loading::OnBeianClick() {
    const std::string url = eng::Settings::Instance().Get("icpFilingUrl");
    if (!url.empty()) SDL_OpenURL(url.c_str());
}
