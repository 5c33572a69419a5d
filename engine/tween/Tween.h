#pragma once
// A value animated over time. Tweens are made by the factories below (or the
// shortcuts in Shortcuts.h), start on the next tween phase of the engine and
// are owned by the tween manager until they complete or are killed; the
// TweenPtr a caller keeps only lets it steer or kill the tween later.
//
//   eng::Tween::To([&] { return x; }, [&](float v) { x = v; }, 10.0f, 0.5f)
//       ->SetEase(eng::Ease::OutBack)
//       ->SetDelay(0.2f)
//       ->OnComplete([] { ... });
//
// A tween with a target (SetTarget, set by every shortcut) dies unseen with
// it: once the target is destroyed, or waits for destruction, the tween is
// killed without touching it and without callbacks. An inactive target
// keeps its tweens running, so a panel shown again finds them where time
// has taken them.
#include <functional>
#include <memory>
#include <type_traits>

#include "engine/core/Object.h"
#include "engine/tween/Ease.h"

namespace eng {

class Tween;
class Sequence;
template <class T>
class Tweener;
using TweenPtr = std::shared_ptr<Tween>;
using SequencePtr = std::shared_ptr<Sequence>;

enum class LoopType { Restart, Yoyo };

class Tween : public std::enable_shared_from_this<Tween> {
  public:
    virtual ~Tween() = default;
    Tween(const Tween&) = delete;
    Tween& operator=(const Tween&) = delete;

    // Factories. T is taken from `end`: float, int, Vec2, Vec3, Color, Quat.
    template <class T>
    static std::shared_ptr<Tweener<T>> To(
        std::type_identity_t<std::function<T()>> getter,
        std::type_identity_t<std::function<void(const T&)>> setter, T end, float duration);
    static SequencePtr Sequence();
    // Hands a tween made elsewhere (a Tweener with an evaluator, say) to the
    // manager; returns it.
    template <class T>
    static std::shared_ptr<T> Adopt(std::shared_ptr<T> tween) {
        tween->Register();
        return tween;
    }
    // A tween that only waits, then completes: a timer.
    static TweenPtr Delay(float seconds, std::function<void()> onComplete);

    // Kills every tween whose target is `target`; returns how many.
    static int KillTarget(const Object* target, bool complete = false);
    static int KillAll(bool complete = false);
    static size_t ActiveCount();

    TweenPtr SetEase(Ease ease, float overshoot = kDefaultOvershoot);
    TweenPtr SetDelay(float seconds);
    // count -1 loops for ever; Yoyo plays every other loop backwards.
    TweenPtr SetLoops(int count, LoopType type = LoopType::Restart);
    // true: runs on real (unscaled) time, so it plays on while the game is paused.
    TweenPtr SetUpdate(bool realTime);
    TweenPtr SetTarget(const Object* target);
    // The end value is added to the start value instead of replacing it.
    TweenPtr SetRelative(bool relative = true);
    TweenPtr OnComplete(std::function<void()> fn);

    // Stops for good; with `complete` it first jumps to the end and completes.
    void Kill(bool complete = false);
    // Jumps to the end, applies the end value and runs OnComplete.
    void Complete();

    bool IsActive() const { return !killed_; }
    bool IsComplete() const { return complete_; }
    bool realTime() const { return realTime_; }
    float delay() const { return delay_; }
    float duration() const { return duration_; }
    int loops() const { return loops_; }
    // Delay plus every loop; infinite for endless loops.
    double FullDuration() const;
    double Elapsed() const { return elapsed_; }
    ObjectId targetId() const { return target_.Id(); }

  protected:
    explicit Tween(float duration);
    // Captures start values; runs when the tween first leaves its delay.
    virtual void Startup() {}
    // Applies progress: `eased` after the ease, `linear` before it.
    virtual void Apply(float linear, float eased) = 0;
    virtual bool TargetAlive() const;
    // A restart loop begins again (a sequence rewinds its children).
    virtual void OnRewound() {}
    virtual void OnKilled() {}

    Ease ease_ = kDefaultEase;
    float overshoot_ = kDefaultOvershoot;
    bool relative_ = false;

  private:
    friend class TweenManager;
    friend class Sequence;
    // Moves to `time` since the tween began (delay included). Returns false
    // when the tween was killed meanwhile (dead target or a callback).
    bool Goto(double time);
    void Register();

    float duration_;
    float delay_ = 0;
    int loops_ = 1;
    LoopType loopType_ = LoopType::Restart;
    bool realTime_ = false;
    bool started_ = false;
    bool complete_ = false;
    bool killed_ = false;
    bool nested_ = false;  // driven by a sequence, not the manager
    bool hasTarget_ = false;
    Weak<Object> target_;
    double elapsed_ = 0;
    long long lastLoop_ = 0;
    std::function<void()> onComplete_;
};

}  // namespace eng

#include "engine/tween/Tweener.h"
