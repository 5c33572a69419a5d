/*
 * Drives the game frame by frame: Step advances the clocks, then runs systems, messages, component
 * callbacks and routines in a fixed order, and leaves destruction and scene loads to the end.
 * Components enter and leave the update list through RegisterLive and UnregisterLive, often in the
 * middle of a pass over it. For that reason removal only empties a slot, new entries wait in
 * queues, and CompactUpdates tidies the list once the frame's callbacks are done.
 */
#include "engine/core/Engine.h"

#include <algorithm>
#include <chrono>
#include <stdexcept>
#include <thread>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace eng {

namespace {
Engine* gEngine = nullptr;

// An exception derived from std::exception is logged and the caller's loop goes on with the next
// component; anything else thrown passes through.
template <class Fn>
void Guarded(const char* what, const Component* c, Fn&& fn) {
    try {
        fn();
    } catch (const std::exception& e) {
        Log::Error(std::string("===>") + what + " of " + c->name() + " threw: " + e.what());
    }
}
}  // namespace

void Time::Reset() {
    deltaTime_ = unscaledDeltaTime_ = 0;
    fixedDeltaTime_ = 0.02f;
    timeScale_ = 1;
    time_ = unscaledTime_ = fixedTime_ = 0;
    frameCount_ = 0;
    inFixedStep_ = false;
}

Engine::Engine() {
    if (gEngine) throw std::logic_error("only one Engine at a time");
    gEngine = this;
    Time::Reset();
    RoutineScheduler::SetCurrent(&routines_);
}

// gEngine is cleared last because teardown in DestroyPending reaches UnregisterLive through Get,
// which throws when no engine is set.
Engine::~Engine() {
    routines_.Clear();
    scenes_.Clear();
    DestroyPending();
    routines_.Clear();
    RoutineScheduler::SetCurrent(nullptr);
    gEngine = nullptr;
}

Engine& Engine::Get() {
    if (!gEngine) throw std::logic_error("no engine is running");
    return *gEngine;
}

bool Engine::Exists() {
    return gEngine != nullptr;
}

Engine::SystemId Engine::AddSystem(Phase phase, std::function<void()> fn) {
    systems_.push_back({++nextSystem_, phase, std::move(fn)});
    return nextSystem_;
}

// Only empties the function, since erasing here would shift the entries under a RunSystems loop in
// progress; that loop erases the empty ones when it ends.
void Engine::RemoveSystem(SystemId id) {
    for (auto& s : systems_)
        if (s.id == id) s.fn = nullptr;
}

void Engine::RunSystems(Phase phase) {
    // The size is read again on each turn, so a system added to this phase during the pass still
    // runs in it.
    for (size_t i = 0; i < systems_.size(); ++i)
        if (systems_[i].phase == phase && systems_[i].fn) {
            auto fn = systems_[i].fn;  // a system may add systems
            fn();
        }
    std::erase_if(systems_, [](const System& s) { return !s.fn; });
}

void Engine::RegisterLive(Component* c) {
    c->updateSlot_ = live_.size();
    live_.push_back(c);
    ++liveCount_;
    if (!c->started_) pendingStart_.push_back(Weak<Component>(c));
}

void Engine::UnregisterLive(Component* c) {
    // The slot is emptied, not erased, so the others keep their places: in {A, B, C}, removing B
    // leaves {A, null, C} with C at slot 2, until CompactUpdates moves it to slot 1.
    if (c->updateSlot_ < live_.size() && live_[c->updateSlot_] == c)
        live_[c->updateSlot_] = nullptr;
    c->updateSlot_ = static_cast<size_t>(-1);
    --liveCount_;
    liveDirty_ = true;
}

void Engine::CompactUpdates() {
    if (!liveDirty_) return;
    liveDirty_ = false;
    std::erase(live_, nullptr);
    for (size_t i = 0; i < live_.size(); ++i) live_[i]->updateSlot_ = i;
}

void Engine::RunPendingStarts() {
    // A Start may bring more components to life; they land in the emptied queue and are started by
    // the next turn of this loop.
    while (!pendingStart_.empty()) {
        std::vector<Weak<Component>> batch;
        batch.swap(pendingStart_);
        for (auto& w : batch) {
            Component* c = w.Get();
            // One that was disabled before its Start is skipped with started_ still false, so
            // RegisterLive queues it again when it next goes live.
            if (!c || c->started_ || !c->live_) continue;
            c->started_ = true;
            Guarded("Start", c, [c] { c->Start(); });
        }
    }
}

template <class Fn>
void Engine::ForEachLive(Fn fn) {
    // The count is fixed up front: a component that is disabled and enabled again during the pass
    // moves to the back and is not visited twice.
    const size_t n = live_.size();
    for (size_t i = 0; i < n; ++i) {
        Component* c = live_[i];
        if (c && c->live_ && c->started_) fn(c);
    }
}

void Engine::AtEndOfFrame(std::function<void()> fn) {
    endOfFrame_.push_back(std::move(fn));
}

void Engine::SendMessage(std::string objectName, std::string method, std::string argument) {
    messages_.push_back({std::move(objectName), std::move(method), std::move(argument)});
}

void Engine::DeliverMessages() {
    std::deque<Message> batch;
    // Taking the whole queue first means a message sent by a handler waits for the next frame.
    batch.swap(messages_);
    for (auto& m : batch) {
        GameObject* target = GameObject::Find(m.object, false);
        if (!target) {
            Log::Error("===>message " + m.method + " has no object named " + m.object);
            continue;
        }
        bool handled = false;
        for (size_t i = 0; i < target->components().size(); ++i) {
            Component* c = target->components()[i].get();
            Guarded(m.method.c_str(), c, [&] { handled |= c->OnMessage(m.method, m.argument); });
        }
        if (!handled) Log::Error("===>message " + m.method + " was not handled by " + m.object);
    }
}

void Engine::Destroy(Object* object) {
    if (!object || object->destroying_ || !gEngine) return;
    if (dynamic_cast<Transform*>(object)) {
        Log::Error("===>a transform goes only with its object");
        return;
    }
    object->destroying_ = true;
    gEngine->pendingDestroy_.push_back(Weak<Object>(object));
}

void Engine::DontDestroyOnLoad(GameObject* root) {
    Get().scenes_.DontDestroyOnLoad(root);
}

void Engine::DestroyPending() {
    // Teardown callbacks may destroy further objects; the loop repeats until none are left, so
    // they go in the same frame.
    while (!pendingDestroy_.empty()) {
        std::vector<Weak<Object>> batch;
        batch.swap(pendingDestroy_);
        for (auto& w : batch) {
            Object* o = w.Get();
            if (!o) continue;  // went with a parent
            if (auto* go = dynamic_cast<GameObject*>(o)) {
                // Callbacks run while the object still hangs in the tree; only then does Detach
                // hand over ownership, and the end of this block deletes it with its children.
                go->TeardownTree();
                std::unique_ptr<GameObject> doomed = go->Detach();
            } else if (auto* c = dynamic_cast<Component*>(o)) {
                c->gameObject()->RemoveComponentNow(c);
            }
        }
    }
}

void Engine::Step(double realDt) {
    if (realDt < 0) realDt = 0;
    ++Time::frameCount_;
    Time::unscaledDeltaTime_ = static_cast<float>(realDt);
    Time::unscaledTime_ += realDt;
    // The cap limits game time only and applies before timeScale_; unscaledTime_ has already taken
    // the full realDt.
    const double dt =
        std::min(realDt, static_cast<double>(Time::kMaximumDeltaTime)) * Time::timeScale_;
    Time::deltaTime_ = static_cast<float>(dt);
    Time::time_ += dt;

    RunSystems(Phase::Input);
    DeliverMessages();
    RunPendingStarts();

    // The remainder carries over between frames. With a step of 0.02 and frames of 1/60 s, the
    // first frame runs no physics step and the next five run one each: 5 steps in 6 frames, 0.1 s
    // either way.
    fixedAccumulator_ += dt;
    const double step = Time::fixedDeltaTime_;
    // The epsilon absorbs rounding of decimal frame times.
    while (fixedAccumulator_ + 1e-7 >= step) {
        fixedAccumulator_ -= step;
        Time::fixedTime_ += step;
        Time::inFixedStep_ = true;
        ForEachLive([](Component* c) { Guarded("FixedUpdate", c, [c] { c->FixedUpdate(); }); });
        Time::inFixedStep_ = false;
        RunPendingStarts();
    }

    ForEachLive([](Component* c) { Guarded("Update", c, [c] { c->Update(); }); });
    routines_.ResumeFramePhase();
    RunSystems(Phase::Tween);
    RunPendingStarts();
    Settle();
    ForEachLive([](Component* c) { Guarded("LateUpdate", c, [c] { c->LateUpdate(); }); });
    RunSystems(Phase::Render);

    routines_.ResumeEndOfFramePhase();
    std::vector<std::function<void()>> callbacks;
    // Swapped out first, so a callback that calls AtEndOfFrame adds to the next frame and not to
    // this loop.
    callbacks.swap(endOfFrame_);
    for (auto& fn : callbacks) fn();
    RunSystems(Phase::PostRender);

    DestroyPending();
    // Must follow DestroyPending, whose teardowns empty more slots, and must not run inside
    // ForEachLive, which walks by index.
    CompactUpdates();
    if (scenes_.HasPendingLoad()) scenes_.ApplyPendingLoad();
}

void Engine::Settle() {
    // The bound keeps routines that resume each other endlessly from holding up the frame; a round
    // in which none resumes ends the pass early.
    for (int round = 0; round < kSettleRounds; ++round) {
        RunSystems(Phase::Settle);
        const bool resumed = routines_.ResumeDone();
        RunPendingStarts();
        if (!resumed) break;
    }
}

void Engine::RunFor(double seconds, double dt) {
    if (dt <= 0) return;
    // Rounding matters because a quotient just under 60, as 1 s over 1/60 s may give, would lose a
    // frame if truncated.
    const auto frames = std::lround(seconds / dt);
    for (long i = 0; i < frames && !quit_; ++i) Step(dt);
}

void Engine::Run(int maxFps) {
    using Clock = std::chrono::steady_clock;
    const auto frame = std::chrono::duration<double>(1.0 / std::max(1, maxFps));
    auto last = Clock::now();
    while (!quit_) {
        auto start = Clock::now();
        // Measured from start to start, so dt includes the time spent in Idle. At 60 fps a frame
        // that takes 5 ms idles for about 11.7 ms.
        double dt = std::chrono::duration<double>(start - last).count();
        last = start;
        Step(dt);
        auto spent = Clock::now() - start;
        if (spent < frame) Idle(std::chrono::duration<double>(frame - spent).count());
    }
}

void Engine::Idle(double seconds) {
    if (seconds <= 0) return;
    if (idleWaiter_)
        idleWaiter_(seconds);
    else
        std::this_thread::sleep_for(std::chrono::duration<double>(seconds));
}

}  // namespace eng
