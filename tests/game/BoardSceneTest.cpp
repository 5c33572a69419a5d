/*
 * Tests how a board is drawn, in two layers. The first cases call the camera fit, the outline and
 * the colour registry directly, with at most a bare engine and one object. The later ones go
 * through the LevelScene fixture, whose Load builds a level from a fixture file and steps one
 * frame, so that doors, edge meshes and box views can be compared with the model. Setting
 * LUMORO_SHOTS adds screenshots.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "LevelSceneFixture.h"
#include "engine/render/MeshRenderer.h"
#include "game/CameraFit.h"
#include "game/DravelinBox.h"
#include "game/DravelinGameExit.h"
#include "game/DravelinGameScene.h"
#include "game/DravelinMatRes.h"

namespace {

TEST(CameraFit, MarginsByAspectAndTheScalerClamp) {
    eng::Vec3 fwd{0, -0.8f, 0.6f};
    struct Case {
        float aspect;
        bool setScaler;
        float scaler;
        float zShift;  // the 0.6 backward nudge at full margin
    } cases[] = {
        {0.45f, false, 0, 0},
        {0.5625f, false, 0, 0.6f},
        {0.8f, true, 1.0f, 0.6f},
        {1.78f, true, 1.0f, 0.6f},  // landscape: clamped, not 5.1
        {0.6f, true, (0.6f - 0.5625f) / 0.2375f, 0.6f},
    };
    // The scaler starts above aspect 0.5625 and rises in a straight line: 0.6 gives 0.0375 /
    // 0.2375, about 0.16, and 0.8 gives 1. At 0.5625 itself setScaler is still false.
    for (const Case& k : cases) {
        CameraFitResult r = FitBoardCamera({6, 8}, k.aspect, 40, k.aspect, fwd);
        EXPECT_EQ(r.setScaler, k.setScaler) << k.aspect;
        EXPECT_NEAR(r.scaler, k.scaler, 1e-5) << k.aspect;
        EXPECT_GE(r.scaler, 0);
        EXPECT_LE(r.scaler, 1);
    }
    // A wider margin (t = 1) stands the camera further back than none (t = 0).
    float narrow = FitBoardCamera({6, 8}, 0.45f, 40, 0.45f, fwd).position.y;
    // The last aspect stays 0.45 in both calls, so the margin is the one difference. Height can
    // stand for distance because the view looks down (y is -0.8): backing away along it raises the
    // camera.
    float wide = FitBoardCamera({6, 8}, 0.5625f, 40, 0.45f, fwd).position.y;
    EXPECT_GT(wide, narrow);
    // Narrow boards are fitted as if five cells wide: three and four stand alike.
    auto three = FitBoardCamera({3, 1}, 0.45f, 40, 0.45f, fwd).position;
    auto four = FitBoardCamera({4, 1}, 0.45f, 40, 0.45f, fwd).position;
    auto five = FitBoardCamera({5, 1}, 0.45f, 40, 0.45f, fwd).position;
    EXPECT_NEAR(three.y, four.y, 1e-4);
    EXPECT_GT(five.y, four.y);
}

TEST(Outline, HideRemovesEveryOutlineAndNothingWhenHidden) {
    eng::Engine engine;
    auto* go = eng::GameObject::Create("level");
    auto* outline = go->AddComponent<PostEffectOutline>();
    auto* r = go->AddComponent<eng::MeshRenderer>(eng::Mesh::Box(),
                                                  std::make_shared<eng::Material>("Lit"));
    outline->HideOutlineRenderers();  // nothing shown: nothing happens
    EXPECT_EQ(r->materials().size(), 1u);
    // The same renderer is passed twice. Three materials are its own plus two for the outline, so
    // the duplicate must add nothing.
    outline->ShowOutlineRenderers({r, r}, false);
    EXPECT_EQ(r->materials().size(), 3u);
    outline->HideOutlineRenderers();
    ASSERT_EQ(r->materials().size(), 1u);
    EXPECT_EQ(r->materials()[0]->shader(), "Lit");
}

TEST(MatRes, ColoursOutsideTheRangeGetRed) {
    eng::Engine engine;
    auto* res = eng::GameObject::Create("level")->AddComponent<DravelinMatRes>();
    EXPECT_EQ(res->GetColorMat(GameColor::NONE), res->GetColorMat(GameColor::RED));
    EXPECT_NE(res->GetColorMat(GameColor::PINK), res->GetColorMat(GameColor::RED));
    // Players tell the eleven colours apart: no two closer than a clear step.
    for (int a = 100; a <= 110; ++a)
        for (int b = a + 1; b <= 110; ++b) {
            eng::Color x = DravelinMatRes::PaletteColor(GameColor(a));
            eng::Color y = DravelinMatRes::PaletteColor(GameColor(b));
            // The distance sums the three channel gaps: 0.1 in each gives 0.3 and passes, 0.2 in a
            // single channel fails.
            float d = std::fabs(x.r - y.r) + std::fabs(x.g - y.g) + std::fabs(x.b - y.b);
            EXPECT_GT(d, 0.25f) << a << " " << b;
        }
}

TEST_F(LevelScene, DoorsStandOnTheirEdgesAndShareStretchedMeshes) {
    Load("doors");
    auto& exits = game->Scene()->Exits();
    ASSERT_EQ(exits.size(), 5u);
    for (DravelinGameExit* e : exits) {
        const BoardExit& m = *e->Model();
        eng::Vec3 p = e->transform()->position();
        EXPECT_NEAR(p.x, m.WorldPos.x, 1e-5);
        // The model's position is flat, so its y is compared with world z.
        EXPECT_NEAR(p.z, m.WorldPos.y, 1e-5);
    }
    EXPECT_EQ(game->Scene()->GetEdgeMesh(2), exits[0]->EdgeRenderer()->mesh());
    EXPECT_EQ(game->Scene()->GetEdgeMesh(3), game->Scene()->GetEdgeMesh(3));
    EXPECT_NE(game->Scene()->GetEdgeMesh(2), game->Scene()->GetEdgeMesh(3));
    if (const char* dir = std::getenv("LUMORO_SHOTS")) Shot(std::string(dir) + "/doors.png");
}

TEST_F(LevelScene, CratesAndGatesBuild) {
    Load("crates");
    if (const char* dir = std::getenv("LUMORO_SHOTS")) Shot(std::string(dir) + "/crates.png");
    EXPECT_EQ(game->Data().Woods.size(), 1u);
    EXPECT_FALSE(game->BoxView(1)->gameObject()->activeSelf());  // under the static crate
}

}  // namespace
