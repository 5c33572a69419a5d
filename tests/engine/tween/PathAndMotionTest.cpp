/*
 * Checks curve evaluation on its own, then the transform tweens built on the engine's clock. The
 * motion tests create an object, start a tween on its transform and advance the engine by hand,
 * reading the transform between steps. Linear ease is set wherever a halfway value is checked, so
 * that half the time means half the way.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/EngineFixture.h"
#include "engine/core/GameObject.h"
#include "engine/platform/Clock.h"
#include "engine/tween/Path.h"
#include "engine/tween/Shortcuts.h"

using eng::Ease;
using eng::Vec2;
using eng::Vec3;

namespace {
void ExpectNear(const Vec3& a, const Vec3& b, float eps = 1e-3f) {
    EXPECT_NEAR(a.x, b.x, eps);
    EXPECT_NEAR(a.y, b.y, eps);
    EXPECT_NEAR(a.z, b.z, eps);
}
}  // namespace

TEST(PathTest, BezierEndsOnItsEndPointsAndBendsTowardsItsHandles) {
    Vec2 b{0, 0}, c1{0, 100}, c2{200, 100}, e{200, 0};
    EXPECT_EQ(eng::BezierPoint(b, c1, c2, e, 0), b);
    EXPECT_EQ(eng::BezierPoint(b, c1, c2, e, 1), e);
    Vec2 mid = eng::BezierPoint(b, c1, c2, e, 0.5f);
    // The same weights across: (0 + 3*0 + 3*200 + 200) / 8 = 100.
    EXPECT_FLOAT_EQ(mid.x, 100);
    EXPECT_FLOAT_EQ(mid.y, 75);  // (0 + 3*100 + 3*100 + 0) / 8
}

TEST(PathTest, CatmullRomPassesThroughItsPointsAtAnEvenSpeed) {
    eng::CatmullRomPath path({{0, 0, 0}, {4, 0, 0}, {4, 0, 4}}, 10);
    ExpectNear(path.Evaluate(0), {0, 0, 0});
    ExpectNear(path.Evaluate(1), {4, 0, 4});
    // The curve is a little over 8 long, so 201 samples lie about 0.04 apart and the nearest one
    // falls well within 0.05 of a point the curve passes through.
    float best = 1e9f;
    for (int i = 0; i <= 200; ++i)
        best = std::min(best, Vec3::Distance(path.Evaluate(i / 200.0f), {4, 0, 0}));
    EXPECT_LT(best, 0.05f);
    // Equal steps of t cover equal lengths of curve.
    float step = Vec3::Distance(path.Evaluate(0.1f), path.Evaluate(0.2f));
    float later = Vec3::Distance(path.Evaluate(0.7f), path.Evaluate(0.8f));
    EXPECT_NEAR(step, later, 0.05f * step);
    // The two straight legs measure 4 + 4 = 8; a curve bending through the same points has to be
    // longer.
    EXPECT_GT(path.length(), 8.0f);
}

using MotionTest = EngineTest;

TEST_F(MotionTest, ShortestWayRotationTurnsThroughTheNearSide) {
    auto* go = eng::GameObject::Create("Door");
    go->transform()->SetEulerAngles({0, 350, 0});
    eng::DORotate(go->transform(), {0, 10, 0}, 1.0f)->SetEase(Ease::Linear);
    engine.RunFor(0.5, 0.125);
    float yaw = go->transform()->eulerAngles().y;
    // From 350 to 10 the near way is 20 degrees, so halfway is 0. Rounding may leave the yaw just
    // under 360 instead, and the min folds that back to a small number.
    EXPECT_NEAR(std::min(yaw, 360 - yaw), 0, 0.1f);
    engine.RunFor(0.625, 0.125);
    EXPECT_NEAR(go->transform()->eulerAngles().y, 10, 0.05f);
}

TEST_F(MotionTest, FullTurnsNeedTheBeyond360Mode) {
    auto* go = eng::GameObject::Create("Spinner");
    // 360 degrees is the same orientation as 0, so a shortest-way turn would have nothing to do;
    // this mode keeps the full angle and passes 180 at half time.
    eng::DOLocalRotate(go->transform(), {0, 0, 360}, 1.0f, eng::RotateMode::FastBeyond360)
        ->SetEase(Ease::Linear);
    engine.RunFor(0.5, 0.125);
    EXPECT_NEAR(go->transform()->localEulerAngles().z, 180, 0.1f);
}

TEST_F(MotionTest, JumpArcsToItsHeightAndLandsOnTheTarget) {
    auto* go = eng::GameObject::Create("Lid");
    eng::DOJump(go->transform(), {4, 0, 0}, 2, 1, 1.0f)->SetEase(Ease::Linear);
    engine.RunFor(0.5, 0.125);
    // One jump of height 2 peaks at half time, when the object is also halfway along x.
    ExpectNear(go->transform()->position(), {2, 2, 0});
    engine.RunFor(0.625, 0.125);
    ExpectNear(go->transform()->position(), {4, 0, 0});
}

TEST_F(MotionTest, ShakeStaysOnItsAxesWithinItsStrengthAndComesBack) {
    // A fixed seed makes the shake repeat, so the lower bound on its width gives the same result
    // each run.
    eng::Random::Seed(7);
    auto* go = eng::GameObject::Create("Camera");
    go->transform()->SetLocalPosition({1, 2, 3});
    eng::DOShakePosition(go->transform(), 0.5f, {0.15f, 0, 0.15f}, 12, 90, false, true);
    float widest = 0;
    for (int i = 0; i < 30; ++i) {
        engine.Step(1.0 / 60);
        Vec3 d = go->transform()->localPosition() - Vec3{1, 2, 3};
        EXPECT_FLOAT_EQ(d.y, 0);
        EXPECT_LE(std::fabs(d.x), 0.15f + 1e-5f);
        EXPECT_LE(std::fabs(d.z), 0.15f + 1e-5f);
        widest = std::max(widest, d.Length());
    }
    // Without this, a shake that did not move at all would pass the limits above.
    EXPECT_GT(widest, 0.05f);
    // Thirty steps of 1/60 s only just add up to 0.5 s; one more step puts the tween past its end
    // whatever the rounding.
    engine.Step(0.1);
    ExpectNear(go->transform()->localPosition(), {1, 2, 3}, 1e-5f);
}

TEST_F(MotionTest, PathTweenStartsWhereTheObjectStands) {
    auto* go = eng::GameObject::Create("Icon");
    go->transform()->SetPosition({-2, 0, 0});
    eng::DOPath(go->transform(), {{0, 1, 0}, {2, 0, 0}}, 1.0f)->SetEase(Ease::Linear);
    engine.Step(1.0 / 60);
    // The path lists only the points ahead, so the start comes from the object. The way is roughly
    // 4.5 long, so one frame of 1/60 s covers under 0.1.
    EXPECT_LT(Vec3::Distance(go->transform()->position(), {-2, 0, 0}), 0.2f);
    engine.RunFor(1.1);
    ExpectNear(go->transform()->position(), {2, 0, 0});
}
