#pragma once
// The badges a level earned fly from the middle of the screen to the badge
// pass button: the coin flight with its images grown to three quarters.
#include "engine/core/Math.h"
#include "ui/UI_CoinFlyAnim.h"

class UI_BadgeFlyAnim : public UI_CoinFlyAnim {
  public:
    const char* TypeName() const override { return "UI_BadgeFlyAnim"; }
    static constexpr float kBadgeScale = 0.75f;

    // Opens the panel and, one frame after it is open, flies its badges to
    // the target (canvas world space).
    static void Play(eng::Vec3 worldTarget);
    // Whether the arrival shows the flight: back from a level with the pass
    // open and its grade or badge count changed since the level began.
    static bool ShouldPlay(bool fromGame, bool passOpen, int gradeOnPlay, int countOnPlay,
                           int grade, int count);

    static void Describe(eng::ComponentFields& f) { UI_CoinFlyAnim::Describe(f); }

  protected:
    float GrowScale() const override { return kBadgeScale; }
};
