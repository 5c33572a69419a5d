#pragma once
// The two scenes of the game and the switch between them. The first scene
// holds the loading screen; the main scene holds the app shell. Scenes are
// registered with the engine's scene manager by name.
#include <functional>

#include "engine/core/Component.h"

class SceneMgr : public eng::Component {
  public:
    static constexpr const char* kFirstScene = "first scene";
    static constexpr const char* kMainScene = "main scene";

    SceneMgr();
    ~SceneMgr() override;
    static SceneMgr* Instance() { return sInstance; }
    const char* TypeName() const override { return "SceneMgr"; }

    // The main scene's reference.
    const char* m_SceneMain = kMainScene;

    // Registers both scenes with the running engine.
    static void RegisterScenes();

    // Starts the game afresh in this process, as the host's restart does
    // after the account log-out: everything that outlives scenes goes, the
    // save is read again and the first scene loads.
    static void RestartGame();

    // The callback is kept for callers' sake but never run.
    void ToMainScene(std::function<void()> callback);
    eng::Routine AsyncLoadScene(const char* reference, std::function<void()> callback);

  private:
    static inline SceneMgr* sInstance = nullptr;
};
