#pragma once
// The scale a picture whose drawn size keeps changing (a scale animation) is
// made at: the half-octave step at or above the asked scale. Such a picture
// is then remade a few times over the animation and drawn scaled down in
// between, instead of being remade every frame.
#include <algorithm>
#include <cmath>

namespace eng {

inline float RasterStep(float scale) {
    constexpr float kStepsPerOctave = 2;
    return std::exp2(std::ceil(std::log2(std::max(scale, 1e-3f)) * kStepsPerOctave) /
                     kStepsPerOctave);
}

}  // namespace eng
