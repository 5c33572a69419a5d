/*
 * Checks a perspective camera's mapping between world and screen, the choice of the main camera
 * and the shake effect. The fixture builds the same tilted camera with a fixed pixel size before
 * each test, so expected positions do not depend on a window. Points are projected and brought
 * back, rays through pixels are met with planes, and the shake is followed by stepping the
 * engine's time.
 */
#include <gtest/gtest.h>

#include "engine/core/EngineFixture.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"

using eng::Vec2;
using eng::Vec3;

namespace {
void ExpectNear(const Vec3& a, const Vec3& b, float eps) {
    EXPECT_NEAR(a.x, b.x, eps);
    EXPECT_NEAR(a.y, b.y, eps);
    EXPECT_NEAR(a.z, b.z, eps);
}

// A board camera: above and in front of a 9 x 12 board, looking down at it.
class CameraTest : public EngineTest {
  protected:
    eng::Camera* cam = nullptr;
    void SetUp() override {
        auto* go = eng::GameObject::Create("Camera");
        go->transform()->SetPosition({4.5f, 14, -3});
        // A 60 degree tilt from height 14 makes the centre ray meet the board at about z = -3 + 14
        // / tan 60 = 5.1, near its middle.
        go->transform()->SetEulerAngles({60, 0, 0});
        cam = go->AddComponent<eng::Camera>();
        cam->fieldOfView = 40;
        cam->SetPixelSize(720, 1280);
    }
};
}  // namespace

TEST_F(CameraTest, AspectFollowsTheScreenUnlessSet) {
    EXPECT_FLOAT_EQ(cam->aspect(), 720.0f / 1280.0f);
    cam->SetAspect(1.5f);
    EXPECT_FLOAT_EQ(cam->aspect(), 1.5f);
    cam->ResetAspect();
    EXPECT_FLOAT_EQ(cam->aspect(), 0.5625f);
}

TEST_F(CameraTest, TheForwardAxisLandsInTheMiddleAndUpIsUp) {
    Vec3 ahead = cam->transform()->position() + cam->transform()->forward() * 10;
    // Half of 720 x 1280 is 360, 640; z carries the distance in front of the camera, here 10.
    ExpectNear(cam->WorldToScreenPoint(ahead), {360, 640, 10}, 1e-3f);
    // Bottom-left origin: the far edge of the board is higher on screen.
    EXPECT_GT(cam->WorldToScreenPoint({4.5f, 0, 12}).y, cam->WorldToScreenPoint({4.5f, 0, 0}).y);
    EXPECT_GT(cam->WorldToScreenPoint({9, 0, 6}).x, cam->WorldToScreenPoint({0, 0, 6}).x);
}

TEST_F(CameraTest, ScreenAndWorldRoundTrips) {
    const Vec3 points[] = {{0, 0, 0}, {9, 0, 12}, {4.5f, 0.5f, 6}, {2, 3, 1}, {8, -1, 10}};
    for (const Vec3& p : points) {
        SCOPED_TRACE(testing::Message() << p.x << "," << p.y << "," << p.z);
        Vec3 s = cam->WorldToScreenPoint(p);
        // The way back works because s.z keeps the depth; a pixel alone would stand for a whole
        // ray.
        ExpectNear(cam->ScreenToWorldPoint(s), p, 1e-3f);
        // The ray through the point's pixel passes through the point.
        eng::Ray ray = cam->ScreenPointToRay({s.x, s.y});
        // Projecting the point onto the ray gives its distance along it, as long as the direction
        // has length one. GetPoint then returns the same point only if it lies on the ray.
        float along = Vec3::Dot(p - ray.origin, ray.direction);
        ExpectNear(ray.GetPoint(along), p, 1e-3f);
    }
}

TEST_F(CameraTest, ARayThroughACellsPixelHitsTheBoardPlaneInThatCell) {
    Vec3 cell{3.5f, 0, 7.5f};
    Vec3 s = cam->WorldToScreenPoint(cell);
    eng::Ray ray = cam->ScreenPointToRay({s.x, s.y});
    eng::Plane board(Vec3::Up(), Vec3::Zero());
    float enter = 0;
    ASSERT_TRUE(board.Raycast(ray, enter));
    ExpectNear(ray.GetPoint(enter), cell, 1e-3f);
    // A plane 4 units up is hit nearer the camera.
    eng::Plane high(Vec3::Up(), Vec3{0, 4, 0});
    float enterHigh = 0;
    ASSERT_TRUE(high.Raycast(ray, enterHigh));
    // The ray comes down from above both planes, so it reaches height 4 before height 0.
    EXPECT_LT(enterHigh, enter);
    EXPECT_NEAR(ray.GetPoint(enterHigh).y, 4, 1e-4f);
}

TEST_F(CameraTest, MainIsTheMarkedCameraElseTheFirstEnabled) {
    EXPECT_EQ(eng::Camera::main(), cam);
    auto* ui = eng::GameObject::Create("UICamera")->AddComponent<eng::Camera>();
    // A depth of -1 does not make this camera the main one; only the mark set below does.
    ui->depth = -1;
    EXPECT_EQ(eng::Camera::main(), cam);
    ui->SetMain(true);
    EXPECT_EQ(eng::Camera::main(), ui);
    EXPECT_EQ(eng::Camera::allCameras().front(), ui);
    // Being marked is not enough: a camera on an inactive object is passed over, and main falls
    // back to the first one.
    ui->gameObject()->SetActive(false);
    EXPECT_EQ(eng::Camera::main(), cam);
}

TEST_F(CameraTest, ShakeMovesOnlyTheGivenAxesAndReturns) {
    Vec3 home = cam->transform()->localPosition();
    cam->Shake(0.5f, {0.15f, 0, 0.15f}, 12);
    // Halfway through the 0.5 second shake. The later 0.4 brings the total to 0.65, past its end,
    // when the camera must be home again.
    engine.RunFor(0.25);
    Vec3 mid = cam->transform()->localPosition();
    // The y strength is 0, so the height must not change at all.
    EXPECT_FLOAT_EQ(mid.y, home.y);
    EXPECT_NE(mid, home);
    engine.RunFor(0.4);
    ExpectNear(cam->transform()->localPosition(), home, 1e-5f);
}
