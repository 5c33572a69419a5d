/*
 * Backs the camera off from the board's centre against its view direction until the board fits.
 */
#include "game/CameraFit.h"

#include <algorithm>
#include <cmath>

CameraFitResult FitBoardCamera(Vec2i levelSize, float a, float fov, float c,
                               const eng::Vec3& forward) {
    CameraFitResult r;
    if (a > 0.5625f) {
        r.setScaler = true;
        // A landscape window would push the factor past 1.
        r.scaler = std::clamp((a - 0.5625f) / 0.2375f, 0.0f, 1.0f);
    }
    // Up to 6 cells of extra height come in with the aspect: 0.45 gives t 0, 0.5 about 0.44,
    // 0.5625 and above 1.
    float t = std::clamp((a / 0.45f - 1) * 4, 0.0f, 1.0f);
    float h = levelSize.y + 6 * t;
    float w = std::max(levelSize.x + 0.5f, 5.0f);
    float tanHalf = std::tan(fov * eng::kDeg2Rad * 0.5f);
    // Width and height each need a distance; the larger fits both.
    float d = std::max(w / 2 / (c * tanHalf), h / 2 / tanHalf);
    eng::Vec3 centre{levelSize.x * 0.5f, 0, levelSize.y * 0.5f};
    r.position =
        centre + eng::Vec3{0, 0, -1} * (0.6f * t) - forward * (d * (1 + 1 / w) * (1 + 0.012f * h));
    return r;
}
