/*
 * Holds the playback rules that tweens share: delay, loops, easing, completion and stopping.
 * Register hands a new tween to the current manager, and chained setters configure it. Goto then
 * places it at an absolute time, calling Startup once and Apply for each value to show. Complete
 * and a parent sequence move a tween through the same Goto, and killed_ ends it for good.
 */
#include "engine/tween/Tween.h"

#include <cmath>
#include <limits>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TweenManager.h"

namespace eng {

namespace {
// A tween with nothing to animate: a timer.
class IntervalTween : public Tween {
  public:
    explicit IntervalTween(float seconds) : Tween(seconds) { ease_ = Ease::Linear; }

  protected:
    void Apply(float, float) override {}
};

// More loops than this in one frame are skipped rather than replayed.
constexpr long long kMaxLoopCatchUp = 64;
}  // namespace

Tween::Tween(float duration) : duration_(duration < 0 ? 0 : duration) {}

SequencePtr Tween::Sequence() {
    auto s = std::make_shared<eng::Sequence>();
    s->Register();
    return s;
}

TweenPtr Tween::Delay(float seconds, std::function<void()> onComplete) {
    auto t = std::make_shared<IntervalTween>(seconds);
    t->Register();
    t->OnComplete(std::move(onComplete));
    return t;
}

int Tween::KillTarget(const Object* target, bool complete) {
    TweenManager* m = TweenManager::Current();
    return m && target ? m->KillTarget(target->Id(), complete) : 0;
}

int Tween::KillAll(bool complete) {
    TweenManager* m = TweenManager::Current();
    return m ? m->KillAll(complete) : 0;
}

size_t Tween::ActiveCount() {
    TweenManager* m = TweenManager::Current();
    return m ? m->ActiveCount() : 0;
}

// shared_from_this needs an owning shared pointer, so the factories call this after make_shared
// rather than from a constructor.
void Tween::Register() {
    if (TweenManager* m = TweenManager::Current())
        m->Add(shared_from_this());
    else
        killed_ = true;  // no engine: nothing would ever run it
}

TweenPtr Tween::SetEase(Ease ease, float overshoot) {
    ease_ = ease;
    overshoot_ = overshoot;
    return shared_from_this();
}

TweenPtr Tween::SetDelay(float seconds) {
    delay_ = seconds < 0 ? 0 : seconds;
    return shared_from_this();
}

TweenPtr Tween::SetLoops(int count, LoopType type) {
    loops_ = count < 0 ? -1 : (count == 0 ? 1 : count);
    loopType_ = type;
    return shared_from_this();
}

TweenPtr Tween::SetUpdate(bool realTime) {
    realTime_ = realTime;
    return shared_from_this();
}

TweenPtr Tween::SetTarget(const Object* target) {
    target_ = Weak<Object>(const_cast<Object*>(target));
    // Kept apart from the weak handle so that a target that has gone is not mistaken for a tween
    // without one.
    hasTarget_ = target != nullptr;
    return shared_from_this();
}

TweenPtr Tween::SetRelative(bool relative) {
    relative_ = relative;
    return shared_from_this();
}

TweenPtr Tween::OnComplete(std::function<void()> fn) {
    onComplete_ = std::move(fn);
    return shared_from_this();
}

// The delay counts once, not per loop: a 0.5 s delay with 3 loops of 1 s gives 3.5 s.
double Tween::FullDuration() const {
    if (loops_ < 0) return std::numeric_limits<double>::infinity();
    return static_cast<double>(delay_) + static_cast<double>(duration_) * loops_;
}

bool Tween::TargetAlive() const {
    Object* o = target_.Get();
    if (!o || o->IsDestroying()) return false;
    const auto* c = dynamic_cast<const Component*>(o);
    // An object under a dying parent counts as gone too, so the whole parent chain is checked.
    for (const GameObject* g = c ? c->gameObject() : dynamic_cast<const GameObject*>(o); g;
         g = g->parent())
        if (g->IsDestroying()) return false;
    return true;
}

void Tween::Kill(bool complete) {
    if (killed_) return;
    if (complete) Complete();
    killed_ = true;
    OnKilled();
}

void Tween::Complete() {
    if (killed_ || complete_) return;
    double end = FullDuration();
    if (loops_ < 0) {  // endless: the end of the loop under way
        double local = std::max(0.0, elapsed_ - delay_);
        // The floor keeps a zero-length endless tween from dividing by zero.
        double d = std::max(1e-6, static_cast<double>(duration_));
        // With no delay, 0.5 s loops and 1.2 s elapsed, floor(2.4) + 1 = 3 loops end at 1.5 s.
        // Setting loops_ to 3 lets Goto see the tween as finished.
        end = delay_ + (std::floor(local / d) + 1) * d;
        loops_ = static_cast<int>(std::min(1e9, std::floor(local / d) + 1));
    }
    Goto(end);
}

bool Tween::Goto(double time) {
    if (killed_) return false;
    if (hasTarget_ && !TargetAlive()) {
        killed_ = true;
        return false;
    }
    elapsed_ = std::max(0.0, time);
    double local = elapsed_ - delay_;
    if (local < 0) {
        // Still in the delay: the tween stays alive but applies nothing.
        if (!started_) return true;
        local = 0;  // rewound into the delay by a sequence
    }
    if (!started_) {
        started_ = true;
        Startup();
    }
    const bool endless = loops_ < 0;
    const double d = duration_;
    // A zero-length tween with finite loops is finished at once, with linear left at 1.
    const bool finished = !endless && local >= d * loops_;
    long long loop = 0;
    float linear = 1;
    if (finished) {
        loop = loops_ - 1;
    } else if (d > 0) {
        // At 1.2 s with 0.5 s loops, loop is 2 and linear is 0.4.
        loop = static_cast<long long>(std::floor(local / d));
        linear = static_cast<float>((local - static_cast<double>(loop) * d) / d);
    }
    const bool yoyo = loopType_ == LoopType::Yoyo;
    // Finish the loops passed since the last step before starting the next.
    for (long long l = std::max(lastLoop_, loop - kMaxLoopCatchUp); l < loop; ++l) {
        // Odd yoyo loops run backwards and so end at 0. On a step from loop 0 to loop 2, loops 0
        // and 1 are each brought to their end here.
        float endLinear = yoyo && l % 2 == 1 ? 0.0f : 1.0f;
        Apply(endLinear, Evaluate(ease_, endLinear, overshoot_));
        // Apply may run a sequence callback that kills this tween.
        if (killed_) return false;
        // Yoyo skips the rewind because its next loop plays back from where this one ended.
        if (!yoyo) OnRewound();
    }
    lastLoop_ = loop;
    // Two yoyo loops finish on loop 1, so linear 1 becomes 0 and the tween ends where it began.
    if (yoyo && loop % 2 == 1) linear = 1 - linear;
    const bool wasComplete = complete_;
    complete_ = finished;
    Apply(linear, Evaluate(ease_, linear, overshoot_));
    if (killed_) return false;
    // Completion is reported only on the change. A nested tween stays alive so its sequence can
    // rewind it, which clears complete_ and lets the next pass report again.
    if (finished && !wasComplete) {
        if (!nested_) killed_ = true;  // done; the manager lets it go
        if (onComplete_) {
            auto fn = onComplete_;  // the callback may drop the last reference
            fn();
        }
    }
    return !killed_;
}

}  // namespace eng
