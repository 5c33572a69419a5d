/*
 * Turns changes of the enabled flag and of the object's activity into paired OnEnable and
 * OnDisable calls. live_ changes only in GoLive and GoDead, and both return early when there is
 * nothing to change, so the paths through SetEnabled, Activate and Teardown can overlap without
 * calling a hook twice.
 */
#include "engine/core/Component.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace eng {

Transform* Component::transform() const {
    return gameObject_ ? gameObject_->transform() : nullptr;
}

const std::string& Component::name() const {
    static const std::string kNone;
    return gameObject_ ? gameObject_->name() : kNone;
}

void Component::SetEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    if (!gameObject_ || !gameObject_->activeInHierarchy() || tornDown_) return;
    if (enabled)
        GoLive();
    else
        GoDead();
}

void Component::Activate() {
    if (tornDown_ || IsDestroying()) return;
    if (!awoken_) {
        // Set before the call, so an Activate reached from inside Awake does not run it again.
        awoken_ = true;
        Awake();
    }
    // Read after Awake, which may have disabled this component or deactivated its object.
    if (enabled_ && !live_ && gameObject_->activeInHierarchy()) GoLive();
}

void Component::Deactivate() {
    GoDead();
}

void Component::GoLive() {
    if (live_) return;
    live_ = true;
    Engine::Get().RegisterLive(this);
    OnEnable();
}

void Component::GoDead() {
    if (!live_) return;
    live_ = false;
    Engine::Get().UnregisterLive(this);
    StopAllRoutines();
    OnDisable();
}

void Component::Teardown() {
    if (tornDown_) return;
    GoDead();
    tornDown_ = true;
    StopAllRoutines();
    // A component whose object was never active had no Awake, so it gets no OnDestroy either.
    if (awoken_) OnDestroy();
}

RoutineHandle Component::StartRoutine(Routine routine) {
    if (!live_) {
        Log::Error("===>routine not started: " + name() + " is not active and enabled");
        return {};
    }
    return Engine::Get().routines().Start(std::move(routine), this);
}

void Component::StopRoutine(RoutineHandle routine) {
    Engine::Get().routines().Stop(routine);
}

void Component::StopAllRoutines() {
    if (routineCount_ > 0 && Engine::Exists()) Engine::Get().routines().StopAllOf(this);
}

bool Component::OnMessage(std::string_view, const std::string&) {
    return false;
}

}  // namespace eng
