#pragma once
// The main loop. One frame, in order:
//   Input systems, queued messages, physics steps (0.02 s, accumulated),
//   Start of new components, Update, routines, Tween systems, the settle
//   pass, LateUpdate, Render systems, end-of-frame routines and callbacks,
//   deferred destruction, then a pending scene load.
// The settle pass finishes what this frame asked for and can finish now:
//   Settle systems (the asset catalog serves its requests), then the
//   routines whose WaitDone that completed, repeated (a bounded number of
//   rounds) while routines resume.
// The game runs it in real time (Run); tests and headless runs step it
// (Step, RunFor). One Engine exists at a time; Engine::Get() reaches it.
#include <cstdint>
#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/RoutineScheduler.h"
#include "engine/core/Scene.h"

namespace eng {

class Component;
class GameObject;

enum class Phase { Input, Tween, Settle, Render, PostRender };

class Engine {
  public:
    Engine();
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    static Engine& Get();
    static bool Exists();

    SceneManager& scenes() { return scenes_; }
    RoutineScheduler& routines() { return routines_; }

    // Systems run every frame in their phase, in the order added.
    using SystemId = uint64_t;
    SystemId AddSystem(Phase phase, std::function<void()> fn);
    void RemoveSystem(SystemId id);

    // One frame of `realDt` seconds (game time advances by realDt * timeScale).
    void Step(double realDt);
    // Steps frames of `dt` until `seconds` have passed.
    void RunFor(double seconds, double dt = 1.0 / 60.0);
    // Runs frames in real time until Quit(), at most `maxFps` per second.
    void Run(int maxFps = 60);
    void Quit() { quit_ = true; }
    bool quitRequested() const { return quit_; }

    // Spends `seconds` of wall time between frames. A waiter set here (the
    // network client) uses the time to move its work on as soon as it can,
    // so a reply that arrives mid-wait is not left for the next frame's pump.
    using IdleWaiter = std::function<void(double seconds)>;
    void Idle(double seconds);
    // One waiter at a time; an empty function goes back to plain sleeping.
    void SetIdleWaiter(IdleWaiter waiter) { idleWaiter_ = std::move(waiter); }

    // Runs once, at the end of the current frame (after end-of-frame routines).
    void AtEndOfFrame(std::function<void()> fn);
    // Delivered to every component of the first object with this name, at
    // the start of the next frame.
    void SendMessage(std::string objectName, std::string method, std::string argument);

    // Deferred to the end of the frame; destroying twice is harmless.
    static void Destroy(Object* object);
    static void DontDestroyOnLoad(GameObject* root);

    size_t liveComponentCount() const { return liveCount_; }

  private:
    friend class Component;
    void RegisterLive(Component* c);
    void UnregisterLive(Component* c);
    void RunPendingStarts();
    void DeliverMessages();
    void DestroyPending();
    void CompactUpdates();
    void RunSystems(Phase phase);
    void Settle();
    static constexpr int kSettleRounds = 16;
    template <class Fn>
    void ForEachLive(Fn fn);

    struct System {
        SystemId id;
        Phase phase;
        std::function<void()> fn;
    };
    struct Message {
        std::string object, method, argument;
    };

    SceneManager scenes_;
    RoutineScheduler routines_;
    std::vector<System> systems_;
    SystemId nextSystem_ = 0;
    std::vector<Component*> live_;  // update order; null = removed
    std::vector<Weak<Component>> pendingStart_;
    std::vector<Weak<Object>> pendingDestroy_;
    std::vector<std::function<void()>> endOfFrame_;
    std::deque<Message> messages_;
    size_t liveCount_ = 0;
    bool liveDirty_ = false;
    double fixedAccumulator_ = 0;
    bool quit_ = false;
    IdleWaiter idleWaiter_;
};

}  // namespace eng
