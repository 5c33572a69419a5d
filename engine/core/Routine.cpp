/*
 * Connects co_await in routines to the scheduler. The Wait functions describe a wait in an
 * awaiter, and on suspension await_suspend writes it into the routine's promise. Predicates are
 * parked in the scheduler under a slot number until they are taken out.
 */
#include "engine/core/Routine.h"

#include "engine/core/RoutineScheduler.h"
#include "engine/core/Time.h"

namespace eng {

// By the coroutine rules, returning false resumes the parent at once and true leaves it suspended.
bool Routine::ChildAwaiter::await_suspend(Handle parent) {
    RoutineScheduler& s = RoutineScheduler::Current();
    RoutineHandle h = s.StartChild(std::move(child), parent.promise().id);
    if (!h.IsValid()) return false;  // ended at once: carry on without a frame lost
    parent.promise().wait = {RoutineWait::Kind::Routine, 0, Time::frameCount(), {}, h.id};
    return true;
}

void WaitAwaiter::await_suspend(Routine::Handle h) const {
    RoutineScheduler& scheduler = RoutineScheduler::Current();
    RoutineWait w;
    w.kind = kind;
    w.frame = Time::frameCount();
    w.routine = routine;
    // The deadline is absolute: at time 10, an amount of 2.5 gives until = 12.5. RealSeconds must
    // use the unscaled clock for its start as well.
    if (kind == RoutineWait::Kind::Seconds) w.until = Time::time() + amount;
    if (kind == RoutineWait::Kind::RealSeconds) w.until = Time::unscaledTime() + amount;
    if (kind == RoutineWait::Kind::Until) w.predicate = scheduler.TakePredicate(predicate);
    w.sameFrame = sameFrame;
    h.promise().wait = std::move(w);
    // Tests the awaiter's own kind, because w has been moved from.
    if (kind == RoutineWait::Kind::Routine) scheduler.AddWaiter(routine, h.promise().id);
}

WaitAwaiter WaitSeconds(double seconds) {
    return {RoutineWait::Kind::Seconds, seconds, 0, 0};
}
WaitAwaiter WaitRealSeconds(double seconds) {
    return {RoutineWait::Kind::RealSeconds, seconds, 0, 0};
}
WaitAwaiter WaitNextFrame() {
    return {RoutineWait::Kind::NextFrame, 0, 0, 0};
}
WaitAwaiter WaitEndOfFrame() {
    return {RoutineWait::Kind::EndOfFrame, 0, 0, 0};
}
WaitAwaiter WaitUntilStored(std::function<bool()> predicate) {
    uint64_t slot = RoutineScheduler::Current().StorePredicate(std::move(predicate));
    return {RoutineWait::Kind::Until, 0, 0, slot};
}
WaitAwaiter WaitDoneStored(std::function<bool()> predicate) {
    WaitAwaiter wait = WaitUntilStored(std::move(predicate));
    wait.sameFrame = true;
    return wait;
}

bool WaitAwaiter::HoldsNow() const noexcept {
    RoutineScheduler& scheduler = RoutineScheduler::Current();
    try {
        // Peeking leaves the predicate in its slot, so after false or an exception await_suspend
        // can still take it.
        if (!scheduler.PeekPredicate(predicate)) return false;
    } catch (...) {
        return false;  // the wait then calls it again and reports the error
    }
    // The condition already holds, so the stored predicate is taken out and dropped here.
    scheduler.TakePredicate(predicate);
    return true;
}

WaitAwaiter WaitRoutine(RoutineHandle routine) {
    return {RoutineWait::Kind::Routine, 0, routine.id, 0};
}

}  // namespace eng
