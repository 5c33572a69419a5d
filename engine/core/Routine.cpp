#include "engine/core/Routine.h"

#include "engine/core/RoutineScheduler.h"
#include "engine/core/Time.h"

namespace eng {

bool Routine::ChildAwaiter::await_suspend(Handle parent) {
    RoutineScheduler& s = RoutineScheduler::Current();
    RoutineHandle h = s.StartChild(std::move(child), parent.promise().id);
    if (!h.IsValid()) return false;  // ended at once: carry on without a frame lost
    parent.promise().wait = {RoutineWait::Kind::Routine, 0, Time::frameCount(), {}, h.id};
    return true;
}

void WaitAwaiter::await_suspend(Routine::Handle h) {
    RoutineWait w = std::move(wait);
    w.frame = Time::frameCount();
    if (w.kind == RoutineWait::Kind::Seconds) w.until += Time::time();
    if (w.kind == RoutineWait::Kind::RealSeconds) w.until += Time::unscaledTime();
    uint64_t target = w.routine;
    bool waitsForRoutine = w.kind == RoutineWait::Kind::Routine;
    h.promise().wait = std::move(w);
    if (waitsForRoutine) RoutineScheduler::Current().AddWaiter(target, h.promise().id);
}

WaitAwaiter WaitSeconds(double seconds) {
    return {{RoutineWait::Kind::Seconds, seconds, 0, {}, 0}};
}
WaitAwaiter WaitRealSeconds(double seconds) {
    return {{RoutineWait::Kind::RealSeconds, seconds, 0, {}, 0}};
}
WaitAwaiter WaitNextFrame() {
    return {{RoutineWait::Kind::NextFrame, 0, 0, {}, 0}};
}
WaitAwaiter WaitEndOfFrame() {
    return {{RoutineWait::Kind::EndOfFrame, 0, 0, {}, 0}};
}
WaitAwaiter WaitUntil(std::function<bool()> predicate) {
    return {{RoutineWait::Kind::Until, 0, 0, std::move(predicate), 0}};
}
WaitAwaiter WaitWhile(std::function<bool()> predicate) {
    return WaitUntil([p = std::move(predicate)] { return !p(); });
}
WaitAwaiter WaitRoutine(RoutineHandle routine) {
    return {{RoutineWait::Kind::Routine, 0, 0, {}, routine.id}};
}

}  // namespace eng
