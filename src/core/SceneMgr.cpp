#include "core/SceneMgr.h"

#include "core/App.h"
#include "core/Loading.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "ui/ServiceComponents.h"

SceneMgr::SceneMgr() {
    sInstance = this;
}

SceneMgr::~SceneMgr() {
    if (sInstance == this) sInstance = nullptr;
}

void SceneMgr::RegisterScenes() {
    RegisterServiceComponents();
    eng::ComponentRegistry::Shared().Register<Loading>("Loading");
    eng::SceneManager& scenes = eng::Engine::Get().scenes();
    scenes.Register(kFirstScene, [](eng::Scene&) { Loading::CreateLoadingScreen(); });
    scenes.Register(kMainScene, [](eng::Scene&) { App::CreateShell(); });
}

void SceneMgr::ToMainScene(std::function<void()> callback) {
    StartRoutine(AsyncLoadScene(m_SceneMain, std::move(callback)));
}

eng::Routine SceneMgr::AsyncLoadScene(const char* reference, std::function<void()>) {
    eng::SceneManager& scenes = eng::Engine::Get().scenes();
    scenes.LoadScene(reference);
    co_await eng::WaitUntil([&scenes] { return !scenes.HasPendingLoad(); });
}
