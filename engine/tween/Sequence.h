#pragma once
// Tweens and callbacks laid out on one timeline. Children are driven by the
// sequence's own time, so a step boundary loses no time: what is left of a
// frame after one step runs the next. Set a child's delay, loops and ease
// before adding it; endless children play one loop.
//
//   auto s = eng::Tween::Sequence();
//   s->Append(DOScale(t, 1.0f, 0.2f));
//   s->AppendInterval(0.1f);
//   s->Join(...);              // starts with the last added step
//   s->AppendCallback([] { ... });
#include <functional>
#include <vector>

#include "engine/tween/Tween.h"

namespace eng {

class Sequence : public Tween {
  public:
    Sequence();

    SequencePtr Append(TweenPtr tween);
    SequencePtr Join(TweenPtr tween);
    SequencePtr Insert(float at, TweenPtr tween);
    SequencePtr AppendInterval(float seconds);
    SequencePtr AppendCallback(std::function<void()> fn);
    SequencePtr InsertCallback(float at, std::function<void()> fn);

  protected:
    void Apply(float linear, float eased) override;
    void OnRewound() override;
    void OnKilled() override;

  private:
    struct Item {
        double at = 0;
        TweenPtr tween;  // or
        std::function<void()> callback;
    };
    SequencePtr Self();
    void Place(double at, TweenPtr tween);
    void Drive(double time);

    std::vector<Item> items_;
    double lastStart_ = 0;  // Join starts here
    double position_ = -1;  // timeline position last driven; -1 before the start
};

}  // namespace eng
