#pragma once
// Where the board camera stands so the whole board fits the screen, and how
// far the canvas scaler leans to height on wide screens.
#include "engine/core/Math.h"
#include "game/model/BoardTypes.h"

struct CameraFitResult {
    eng::Vec3 position;
    bool setScaler = false;
    float scaler = 0;  // 0 matches width, 1 height; kept in 0..1
};

// screenAspect is width / height; fov the camera's vertical field of view in
// degrees; cameraAspect its own aspect; forward its authored forward direction.
CameraFitResult FitBoardCamera(Vec2i levelSize, float screenAspect, float fov, float cameraAspect,
                               const eng::Vec3& forward);
