/*
 * Turns linear progress into eased progress with one closed formula per curve, after pinning
 * progress at or beyond either end to exactly 0 or 1.
 */
#include "engine/tween/Ease.h"

#include <cmath>

namespace eng {

float Evaluate(Ease ease, float t, float s) {
    if (t <= 0) return 0;
    if (t >= 1) return 1;
    switch (ease) {
        case Ease::Linear:
            return t;
        case Ease::InQuad:
            return t * t;
        case Ease::OutQuad:
            return t * (2 - t);
        case Ease::InOutQuad:
            return t < 0.5f ? 2 * t * t : -1 + (4 - 2 * t) * t;
        case Ease::InCubic:
            return t * t * t;
        case Ease::OutCubic: {
            float u = t - 1;
            return u * u * u + 1;
        }
        case Ease::OutQuart: {
            float u = t - 1;
            return 1 - u * u * u * u;
        }
        // The formula alone reaches only 1 - 1/1024 at t = 1; the early return above supplies the
        // exact end value.
        case Ease::OutExpo:
            return 1 - std::pow(2.0f, -10 * t);
        case Ease::InBack:
            return t * t * ((s + 1) * t - s);
        case Ease::OutBack: {
            float u = t - 1;
            return u * u * ((s + 1) * u + s) + 1;
        }
    }
    return t;
}

}  // namespace eng
