/*
 * Steps the live tweens once per Update and lets callers kill or count them in bulk. Tweens enter
 * through Add and are erased only in the sweep at the end of Update, so killed or nested entries
 * can linger in the lists and the loops that step, kill and count skip them. While Update runs,
 * new tweens wait in a second list.
 */
#include "engine/tween/TweenManager.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/Time.h"

namespace eng {

TweenManager* TweenManager::Current() {
    if (current_ || !Engine::Exists()) return current_;
    // The Engine's system list owns the manager: when that Engine goes, the
    // system (and with it the manager) goes too.
    std::shared_ptr<TweenManager> manager(new TweenManager());
    // A plain pointer, since the lambda below holds the owning reference; the destructor clears it
    // so a later Engine gets a fresh manager.
    current_ = manager.get();
    Engine::Get().AddSystem(
        Phase::Tween, [manager] { manager->Update(Time::deltaTime(), Time::unscaledDeltaTime()); });
    return current_;
}

TweenManager::~TweenManager() {
    if (current_ == this) current_ = nullptr;
}

void TweenManager::Add(TweenPtr tween) {
    (updating_ ? added_ : tweens_).push_back(std::move(tween));
}

void TweenManager::Update(float dt, float realDt) {
    updating_ = true;
    // Index loop: callbacks may kill any tween, including ones further on.
    for (size_t i = 0; i < tweens_.size(); ++i) {
        // The raw pointer stays good through callbacks: while updating_ is set, Add diverts to
        // added_, so tweens_ neither grows nor reallocates.
        Tween* t = tweens_[i].get();
        if (t->killed_ || t->nested_) continue;
        t->Goto(t->elapsed_ + (t->realTime_ ? realDt : dt));
    }
    updating_ = false;
    std::erase_if(tweens_, [](const TweenPtr& t) { return t->killed_ || t->nested_; });
    for (auto& t : added_) tweens_.push_back(std::move(t));
    added_.clear();
}

int TweenManager::KillTarget(ObjectId target, bool complete) {
    int n = 0;
    // Both lists, so a kill from a callback during Update also reaches tweens started in that same
    // pass.
    for (auto* list : {&tweens_, &added_})
        for (size_t i = 0; i < list->size(); ++i) {
            TweenPtr t = (*list)[i];  // a completion callback may add tweens
            if (t->killed_ || t->nested_ || !t->hasTarget_ || !(t->targetId() == target)) continue;
            t->Kill(complete);
            ++n;
        }
    return n;
}

int TweenManager::KillAll(bool complete) {
    int n = 0;
    for (auto* list : {&tweens_, &added_})
        for (size_t i = 0; i < list->size(); ++i) {
            TweenPtr t = (*list)[i];
            if (t->killed_ || t->nested_) continue;
            t->Kill(complete);
            ++n;
        }
    return n;
}

size_t TweenManager::ActiveCount() const {
    size_t n = 0;
    for (const auto* list : {&tweens_, &added_})
        for (const auto& t : *list) n += !t->killed_ && !t->nested_;
    return n;
}

}  // namespace eng
