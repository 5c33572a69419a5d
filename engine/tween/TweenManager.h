#pragma once
// Runs the tweens of the running Engine in its Tween phase. It installs
// itself on first use and goes with that Engine, so nothing outlives a test.
#include <cstddef>
#include <memory>
#include <vector>

#include "engine/tween/Tween.h"

namespace eng {

class TweenManager {
  public:
    // The running Engine's manager, made on first use; null without an Engine.
    static TweenManager* Current();
    ~TweenManager();

    void Add(TweenPtr tween);
    // Advances every tween: scaled ones by `dt`, real-time ones by `realDt`.
    void Update(float dt, float realDt);
    int KillTarget(ObjectId target, bool complete);
    int KillAll(bool complete);
    size_t ActiveCount() const;

  private:
    TweenManager() = default;
    std::vector<TweenPtr> tweens_;
    std::vector<TweenPtr> added_;  // made during Update: they start next frame
    bool updating_ = false;
    static inline TweenManager* current_ = nullptr;
};

}  // namespace eng
