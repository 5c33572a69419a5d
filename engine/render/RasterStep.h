#pragma once
// The scale a picture whose drawn size keeps changing (a scale animation) is
// made at: the half-octave step at or above the asked scale. Such a picture
// is then remade a few times over the animation and drawn scaled down in
// between, instead of being remade every frame.
#include <algorithm>
#include <cmath>

namespace eng {

// Whether a picture made at `made` may draw a size in motion at `asked`:
// scaled down from up to twice as large, or up a little (a pop's overshoot
// past the size it rests at), before a new step is made.
inline bool RasterServesMoving(float made, float asked) {
    return made <= 2.0f * asked && made >= 0.87f * asked;
}

inline float RasterStep(float scale) {
    constexpr float kStepsPerOctave = 2;
    return std::exp2(std::ceil(std::log2(std::max(scale, 1e-3f)) * kStepsPerOctave) /
                     kStepsPerOctave);
}

}  // namespace eng
