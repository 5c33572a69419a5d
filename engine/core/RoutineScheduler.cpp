/*
 * Keeps each started coroutine in an entry and drives it from wait to wait. Start and StartChild
 * go through Launch, which registers the entry and runs it to its first wait; after that the phase
 * methods resume the entries whose wait Ready accepts. Resume hands an ended routine to Finish,
 * which stops its children and continues its waiters. Kill only marks an entry dead, and Collect
 * frees the marked ones once depth_ is back at zero, so a routine may stop another one, or itself,
 * while it runs.
 */
#include "engine/core/RoutineScheduler.h"

#include <algorithm>
#include <stdexcept>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace eng {

namespace {
RoutineScheduler* gCurrent = nullptr;
}

RoutineScheduler& RoutineScheduler::Current() {
    if (!gCurrent) throw std::logic_error("no engine is running");
    return *gCurrent;
}
void RoutineScheduler::SetCurrent(RoutineScheduler* s) {
    gCurrent = s;
}

RoutineScheduler::~RoutineScheduler() {
    Clear();
}

RoutineScheduler::Entry* RoutineScheduler::Find(uint64_t id) const {
    auto it = byId_.find(id);
    return it == byId_.end() ? nullptr : it->second;
}

RoutineHandle RoutineScheduler::Start(Routine routine, Component* owner) {
    if (!routine.IsValid()) return {};
    // A refused routine has run none of its body: it was created suspended, and its frame is
    // destroyed along with the argument.
    if (!owner || !owner->gameObject() || !owner->gameObject()->activeInHierarchy()) {
        Log::Error("===>routine not started: its owner is inactive or missing");
        return {};
    }
    return Launch(std::move(routine), Weak<Component>(owner), nullptr);
}

RoutineHandle RoutineScheduler::StartChild(Routine routine, uint64_t parent) {
    Entry* p = Find(parent);
    if (!p || p->dead) return {};
    return Launch(std::move(routine), p->owner, p);
}

RoutineHandle RoutineScheduler::Launch(Routine routine, Weak<Component> owner, Entry* parent) {
    auto entry = std::make_unique<Entry>();
    Entry* e = entry.get();
    // Counting up first makes the first id 1, which keeps 0 for the invalid handle.
    e->id = ++nextId_;
    e->handle = routine.Release();
    e->handle.promise().id = e->id;
    e->owner = owner;
    // Entries are held by pointer, so e and parent stay valid when this vector grows, even during
    // the first resume below.
    entries_.push_back(std::move(entry));
    byId_[e->id] = e;
    if (parent) {
        parent->children.push_back(e->id);
        e->waiters.push_back(parent->id);
    }
    // Counted before the first resume: a StopAllOf called from inside that step could otherwise
    // see zero and return early.
    if (Component* c = owner.Get()) ++c->routineCount_;
    Resume(*e);
    // Read the outcome before collecting: a finished entry is freed there.
    RoutineHandle handle = e->dead ? RoutineHandle{} : RoutineHandle{e->id};
    if (depth_ == 0) Collect();
    return handle;
}

uint64_t RoutineScheduler::StorePredicate(std::function<bool()> predicate) {
    predicates_[++nextPredicate_] = std::move(predicate);
    return nextPredicate_;
}

bool RoutineScheduler::PeekPredicate(uint64_t slot) const {
    auto it = predicates_.find(slot);
    return it == predicates_.end() || !it->second || it->second();
}

std::function<bool()> RoutineScheduler::TakePredicate(uint64_t slot) {
    auto it = predicates_.find(slot);
    if (it == predicates_.end()) return [] { return true; };  // dropped: don't hang
    std::function<bool()> p = std::move(it->second);
    predicates_.erase(it);
    return p;
}

void RoutineScheduler::AddWaiter(uint64_t target, uint64_t waiter) {
    Entry* t = Find(target);
    if (t && !t->dead) {
        t->waiters.push_back(waiter);
        return;
    }
    // Already over: resume the waiter at the next frame.
    if (Entry* w = Find(waiter)) w->handle.promise().wait.kind = RoutineWait::Kind::NextFrame;
}

void RoutineScheduler::Resume(Entry& e) {
    // Cleared first because the resumed code records its next wait here; clearing afterwards would
    // wipe it.
    e.handle.promise().wait = {};
    ++depth_;
    e.handle.resume();
    --depth_;
    // A routine that stopped itself is dead already and skips Finish; Kill has moved its waiters
    // on to the next frame.
    if (!e.dead && (e.handle.done() || e.handle.promise().error)) Finish(e);
}

void RoutineScheduler::Finish(Entry& e) {
    // The error ends here in the log; waiters continue as after a normal end.
    if (auto err = e.handle.promise().error) {
        try {
            std::rethrow_exception(err);
        } catch (const std::exception& ex) {
            Log::Error(std::string("===>routine failed: ") + ex.what());
        } catch (...) {
            Log::Error("===>routine failed with an unknown exception");
        }
    }
    // Taken out before Kill, which would switch the waiters to NextFrame; the loop below would
    // then pass them over and they would lose a frame.
    std::vector<uint64_t> children = std::move(e.children);
    std::vector<uint64_t> waiters = std::move(e.waiters);
    Kill(e);
    for (uint64_t c : children)
        if (Entry* ce = Find(c)) Kill(*ce);
    // Continuations run at once so a chain of routines loses no frame.
    for (uint64_t w : waiters) {
        Entry* we = Find(w);
        // A waiter may have been resumed or given another wait since it signed up, so its current
        // wait must still name this routine.
        if (we && !we->dead && we->handle.promise().wait.kind == RoutineWait::Kind::Routine &&
            we->handle.promise().wait.routine == e.id) {
            if (we->owner.IsAlive())
                Resume(*we);
            else
                Kill(*we);
        }
    }
}

void RoutineScheduler::Kill(Entry& e) {
    if (e.dead) return;
    e.dead = true;
    // With the id gone, a child stopped below no longer finds this entry among its waiters and
    // leaves its wait alone.
    byId_.erase(e.id);
    needsCollect_ = true;
    if (Component* c = e.owner.Get()) --c->routineCount_;
    for (uint64_t c : e.children)
        if (Entry* ce = Find(c)) Kill(*ce);
    // Someone else waiting for this one goes on next frame.
    for (uint64_t w : e.waiters)
        if (Entry* we = Find(w); we && we->handle.promise().wait.routine == e.id)
            we->handle.promise().wait.kind = RoutineWait::Kind::NextFrame;
}

void RoutineScheduler::Stop(RoutineHandle routine) {
    if (Entry* e = Find(routine.id)) Kill(*e);
    if (depth_ == 0) Collect();
}

void RoutineScheduler::StopAllOf(const Component* owner) {
    if (!owner || owner->routineCount_ <= 0) return;
    // Walks entries_ directly since Kill neither adds nor removes entries; the phases, which run
    // routine code, need a snapshot.
    for (auto& e : entries_)
        if (!e->dead && e->owner.Get() == owner) Kill(*e);
    if (depth_ == 0) Collect();
}

bool RoutineScheduler::IsRunning(RoutineHandle routine) const {
    return Find(routine.id) != nullptr;
}

bool RoutineScheduler::Ready(const Entry& e, bool endOfFramePhase) const {
    const RoutineWait& w = e.handle.promise().wait;
    using K = RoutineWait::Kind;
    // Tested before the frame check, so this wait can end in the frame it began.
    if (w.kind == K::EndOfFrame) return endOfFramePhase;
    if (endOfFramePhase) return false;
    // A routine already passed over in this frame's pass waits no longer
    // than the settle pass when it waits for a completion.
    if (Time::frameCount() <= w.frame && !(w.kind == K::Until && w.sameFrame)) return false;
    switch (w.kind) {
        case K::NextFrame:
            return true;
        case K::Seconds:
            return Time::time() >= w.until;
        case K::RealSeconds:
            return Time::unscaledTime() >= w.until;
        case K::Until:
            return !w.predicate || w.predicate();
        // Kind::Routine lands here: such a wait is not polled, it ends through Finish or Kill.
        default:
            return false;
    }
}

void RoutineScheduler::ResumeFramePhase() {
    std::vector<Entry*> snapshot;
    snapshot.reserve(entries_.size());
    for (auto& e : entries_) snapshot.push_back(e.get());
    ++depth_;  // the snapshot holds raw entries: nothing is freed until it is done
    for (Entry* e : snapshot) {
        if (e->dead) continue;
        if (!e->owner.IsAlive()) {
            Kill(*e);
            continue;
        }
        if (Ready(*e, false)) Resume(*e);
    }
    --depth_;
    // Every co_await takes its predicate in the statement that made it, so
    // what is left now was never awaited.
    predicates_.clear();
    Collect();
}

bool RoutineScheduler::ResumeDone() {
    std::vector<Entry*> snapshot;
    for (auto& e : entries_) {
        const RoutineWait& w = e->handle.promise().wait;
        if (!e->dead && w.kind == RoutineWait::Kind::Until && w.sameFrame)
            snapshot.push_back(e.get());
    }
    bool resumed = false;
    ++depth_;
    for (Entry* e : snapshot) {
        if (e->dead || !e->owner.IsAlive() || !Ready(*e, false)) continue;
        Resume(*e);
        resumed = true;
    }
    --depth_;
    Collect();
    return resumed;
}

void RoutineScheduler::ResumeEndOfFramePhase() {
    std::vector<Entry*> snapshot;
    for (auto& e : entries_)
        if (!e->dead && e->handle.promise().wait.kind == RoutineWait::Kind::EndOfFrame)
            snapshot.push_back(e.get());
    ++depth_;
    // An entry is in the snapshot once, so a loop on WaitEndOfFrame runs one turn per call.
    for (Entry* e : snapshot)
        if (!e->dead && e->owner.IsAlive() && Ready(*e, true)) Resume(*e);
    --depth_;
    Collect();
}

void RoutineScheduler::Collect() {
    if (!needsCollect_ || depth_ > 0) return;
    needsCollect_ = false;
    // Destroying a frame runs its locals' destructors, which may stop more.
    std::vector<std::unique_ptr<Entry>> dead;
    // The stable order keeps survivors in the order they were started, which is the order the
    // phases visit them in.
    auto mid = std::stable_partition(entries_.begin(), entries_.end(),
                                     [](const auto& e) { return !e->dead; });
    std::move(mid, entries_.end(), std::back_inserter(dead));
    entries_.erase(mid, entries_.end());
    // Holding depth_ up makes a Stop from a destructor only mark its target; needsCollect_ then
    // asks for another round.
    ++depth_;
    for (auto& e : dead) e->handle.destroy();
    --depth_;
    if (needsCollect_) Collect();
}

void RoutineScheduler::Clear() {
    predicates_.clear();
    for (auto& e : entries_) Kill(*e);
    Collect();
}

}  // namespace eng
