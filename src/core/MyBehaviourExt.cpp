/*
 * Wraps a plain callback in a small coroutine and starts it as a routine on the given component,
 * which must not be null. An empty callback is allowed: the routine then only waits.
 */
#include "core/MyBehaviourExt.h"

namespace {
// The callback is taken by value so that the coroutine frame owns it; a reference could dangle
// once the caller has returned.
eng::Routine Delay(float seconds, std::function<void()> callback) {
    co_await eng::WaitSeconds(seconds);
    if (callback) callback();
}
eng::Routine OneFrame(std::function<void()> callback) {
    co_await eng::WaitNextFrame();
    if (callback) callback();
}
eng::Routine Repeat(float interval, std::function<void()> callback) {
    while (true) {
        // Called before the wait, so the first run has no delay.
        if (callback) callback();
        co_await eng::WaitRealSeconds(interval);
    }
}
}  // namespace

eng::RoutineHandle MyBehaviourExt::DelayRun(eng::Component* component, float seconds,
                                            std::function<void()> callback) {
    return component->StartRoutine(Delay(seconds, std::move(callback)));
}

eng::RoutineHandle MyBehaviourExt::DelayOneFrameRun(eng::Component* component,
                                                    std::function<void()> callback) {
    return component->StartRoutine(OneFrame(std::move(callback)));
}

eng::RoutineHandle MyBehaviourExt::RepeatRun(eng::Component* component, float interval,
                                             std::function<void()> callback) {
    return component->StartRoutine(Repeat(interval, std::move(callback)));
}
