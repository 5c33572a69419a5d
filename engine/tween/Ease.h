#pragma once
// Easing curves: map linear progress 0..1 to eased progress. The back eases
// overshoot by `overshoot` (1.70158 gives the classic 10 %).
namespace eng {

enum class Ease {
    Linear,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    OutQuart,
    OutExpo,
    InBack,
    OutBack,
};

// Tweens that set no ease use this one: a gentle deceleration.
constexpr Ease kDefaultEase = Ease::OutQuad;
constexpr float kDefaultOvershoot = 1.70158f;

float Evaluate(Ease ease, float t, float overshoot = kDefaultOvershoot);

}  // namespace eng
