#pragma once
// Frame clocks. Game time is scaled by timeScale; real time is not. Inside a
// physics step deltaTime() answers the fixed step.
#include <cstdint>

namespace eng {

class Time {
  public:
    static float deltaTime() { return inFixedStep_ ? fixedDeltaTime_ : deltaTime_; }
    static float unscaledDeltaTime() { return unscaledDeltaTime_; }
    static float fixedDeltaTime() { return fixedDeltaTime_; }
    static float timeScale() { return timeScale_; }
    static void SetTimeScale(float s) { timeScale_ = s < 0 ? 0 : s; }
    static double time() { return inFixedStep_ ? fixedTime_ : time_; }
    static double unscaledTime() { return unscaledTime_; }
    static double fixedTime() { return fixedTime_; }
    static uint64_t frameCount() { return frameCount_; }
    static bool inFixedStep() { return inFixedStep_; }

    // Longest game time one frame may advance: a long stall does not turn
    // into a burst of physics steps.
    static constexpr float kMaximumDeltaTime = 1.0f / 3.0f;

  private:
    friend class Engine;
    static void Reset();
    static inline float deltaTime_ = 0;
    static inline float unscaledDeltaTime_ = 0;
    static inline float fixedDeltaTime_ = 0.02f;
    static inline float timeScale_ = 1;
    static inline double time_ = 0;
    static inline double unscaledTime_ = 0;
    static inline double fixedTime_ = 0;
    static inline uint64_t frameCount_ = 0;
    static inline bool inFixedStep_ = false;
};

}  // namespace eng
