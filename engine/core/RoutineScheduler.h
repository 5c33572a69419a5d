#pragma once
// Owns every running routine frame and resumes them in the frame's phases.
#include <functional>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Routine.h"

namespace eng {

class RoutineScheduler {
  public:
    RoutineScheduler() = default;
    ~RoutineScheduler();
    RoutineScheduler(const RoutineScheduler&) = delete;
    RoutineScheduler& operator=(const RoutineScheduler&) = delete;

    // Runs the routine up to its first wait. Returns an invalid handle when
    // it ended right away (or was not valid).
    RoutineHandle Start(Routine routine, Component* owner);
    // Starts a routine that the routine `parent` waits for (same owner).
    RoutineHandle StartChild(Routine routine, uint64_t parent);
    // `waiter` resumes when `target` ends; at the next frame if it already has.
    void AddWaiter(uint64_t target, uint64_t waiter);
    void Stop(RoutineHandle routine);
    void StopAllOf(const Component* owner);
    bool IsRunning(RoutineHandle routine) const;
    size_t Count() const { return byId_.size(); }

    void ResumeFramePhase();  // everything but end-of-frame waits
    // WaitDone waits whose condition now holds, begun before this call;
    // false when none resumed.
    bool ResumeDone();
    void ResumeEndOfFramePhase();  // WaitEndOfFrame
    void Clear();                  // stops every routine

    // Predicates of WaitUntil wait here between the call and the co_await
    // that consumes them; one never awaited is dropped after the next pass.
    uint64_t StorePredicate(std::function<bool()> predicate);
    std::function<bool()> TakePredicate(uint64_t slot);
    // Whether the predicate in a slot holds now (a missing one does).
    bool PeekPredicate(uint64_t slot) const;

    // The scheduler of the running engine (awaiters reach it through here).
    static RoutineScheduler& Current();
    static void SetCurrent(RoutineScheduler* s);

  private:
    struct Entry {
        uint64_t id = 0;
        Routine::Handle handle;
        Weak<Component> owner;
        std::vector<uint64_t> children;  // started by co_await inside this one
        std::vector<uint64_t> waiters;   // resume when this one ends
        bool dead = false;
    };

    RoutineHandle Launch(Routine routine, Weak<Component> owner, Entry* parent);
    void Resume(Entry& e);
    Entry* Find(uint64_t id) const;
    void Finish(Entry& e);  // after it returned, threw or was stopped
    void Kill(Entry& e);
    bool Ready(const Entry& e, bool endOfFramePhase) const;
    void Collect();

    std::vector<std::unique_ptr<Entry>> entries_;
    std::unordered_map<uint64_t, Entry*> byId_;
    uint64_t nextId_ = 0;
    std::unordered_map<uint64_t, std::function<bool()>> predicates_;
    uint64_t nextPredicate_ = 0;
    int depth_ = 0;  // > 0 while routine code runs: frames are destroyed later
    bool needsCollect_ = false;
};

}  // namespace eng
