/*
 * Ties both scenes to code that builds them and moves the game between them. RegisterScenes must
 * run before either scene is loaded, since loading goes by the registered names. ToMainScene
 * starts a routine that requests the load and waits until none is pending.
 */
#include "core/SceneMgr.h"

#include "core/App.h"
#include "core/DontDestroy.h"
#include "core/Loading.h"
#include "data/DataMgr.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "platform/MyPlatformUtils.h"
#include "platform/PlayerInfo.h"
#include "ui/ServiceComponents.h"

SceneMgr::SceneMgr() {
    sInstance = this;
}

// A newer instance may have taken the slot in its constructor, so only the current holder clears
// it.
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

void SceneMgr::RestartGame() {
    eng::Engine& engine = eng::Engine::Get();
    for (const auto& root : engine.scenes().persistent().roots()) eng::Engine::Destroy(root.get());
    DataMgr::Shutdown();
    PlayerInfo::Get().ResetForTests();
    DontDestroy::ResetStatics();
    // Statics keep their values through a restart inside one process, so they are put back by
    // hand.
    MyPlatformUtils::sLoginErrorCode = 0;
    MyPlatformUtils::sIsRelogin = false;
    engine.scenes().LoadScene(kFirstScene);
}

void SceneMgr::ToMainScene(std::function<void()> callback) {
    StartRoutine(AsyncLoadScene(m_SceneMain, std::move(callback)));
}

eng::Routine SceneMgr::AsyncLoadScene(const char* reference, std::function<void()>) {
    eng::SceneManager& scenes = eng::Engine::Get().scenes();
    scenes.LoadScene(reference);
    co_await eng::WaitUntil([&scenes] { return !scenes.HasPendingLoad(); });
}
