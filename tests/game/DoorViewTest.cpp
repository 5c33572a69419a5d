// The drawn doors: their kinds' looks follow the model, and the moving kinds'
// looks travel with them.
#include <gtest/gtest.h>

#include <cstdlib>

#include "LevelSceneFixture.h"
#include "engine/assets/AssetCatalog.h"
#include "engine/render/WorldText.h"
#include "game/BoardPiece.h"
#include "game/DravelinGameExit.h"
#include "game/DravelinGameScene.h"
#include "game/ExitPropView.h"
#include "game/GameRes.h"
#include "game/model/ExitChangeSize.h"
#include "game/model/ExitMoveDoor.h"
#include "game/model/ExitMoveDoor2.h"

namespace {

DravelinGameExit* DoorWith(DravelinGame& game, const IExitProp& prop) {
    for (DravelinGameExit* e : game.Scene()->Exits())
        if (e->PropView(prop)) return e;
    return nullptr;
}

// Levels built with their templates, as the game loads them.
class DoorView : public LevelScene {
  protected:
    std::unique_ptr<eng::AssetCatalog> catalog;
    void Load(const std::string& name) {
        catalog = std::make_unique<eng::AssetCatalog>(LUMORO_CONTENT_DIR);
        GameRes::RegisterComponents();
        LevelConfig config = LoadLevelFile(std::string(LUMORO_SOURCE_DIR) +
                                           "/tests/fixtures/levels/" + name + ".json");
        auto* host = eng::GameObject::Create("preload")->AddComponent<BoardPiece>();
        bool done = false;
        host->StartRoutine([](std::vector<std::string> a, bool* d) -> eng::Routine {
            co_await GameRes::Preload(std::move(a));
            *d = true;
        }(DravelinGame::LevelTemplates(config), &done));
        for (int i = 0; i < 120 && !done; ++i) engine.Step(1.0 / 60);
        ASSERT_TRUE(done);
        eng::Engine::Destroy(host->gameObject());
        LevelScene::Load(name);
    }
    void ShotIfAsked(const std::string& name) {
        if (const char* dir = std::getenv("LUMORO_SHOTS")) Shot(std::string(dir) + "/" + name);
    }
};

// The iced star door shows its count; once thawed the ice goes and the star stays.
TEST_F(DoorView, FrozenStarDoorKeepsItsStarWhenThawed) {
    Load("door_frozen_star");
    DravelinGameExit* star = game->Scene()->Exits()[1];  // bottom, then top
    ASSERT_EQ(star->Model()->PropType(), LevelExitProp::Star);
    ExitPropView* ice = star->PropView(*star->Model()->GetProp());
    ASSERT_TRUE(ice);
    eng::Transform* count = star->ExitModel()->Find("count");
    ASSERT_TRUE(count);
    EXPECT_EQ(count->gameObject()->GetComponent<eng::WorldText>()->text, "1");
    eng::Transform* mark = star->ExitModel()->Find("ExitStar");
    ASSERT_TRUE(mark);
    ShotIfAsked("frozen_star_iced.png");
    Drag({4.5f, 1.5f}, {4.5f, -0.6f});  // the pink box leaves: the ice breaks
    engine.RunFor(1);
    EXPECT_FALSE(ice->gameObject()->activeSelf());
    EXPECT_TRUE(mark->gameObject()->activeInHierarchy());
    ShotIfAsked("frozen_star_thawed.png");
    // The star box now leaves through the thawed star door.
    Drag({1.5f, 4.5f}, {1.5f, 5.6f});
    EXPECT_EQ(game->Data().State, DravelinGameState::Win);
}

TEST_F(DoorView, LidLooksTravelWithTheLid) {
    Load("door_move");
    auto& exits = game->Scene()->Exits();  // the red door under the lid, then the pink one
    auto* lid = dynamic_cast<ExitMoveDoor*>(exits[0]->Model()->GetProp());
    ASSERT_TRUE(lid);
    ExitPropView* look = exits[0]->PropView(*lid);
    ASSERT_TRUE(look);
    Drag({2.5f, 4.5f}, {2.5f, 5.6f});  // the pink box leaves
    engine.RunFor(1);
    EXPECT_EQ(lid->Exit(), exits[1]->Model());
    EXPECT_EQ(DoorWith(*game, *lid), exits[1]);
    EXPECT_EQ(look->transform()->parent(), exits[1]->ExitModel());
    eng::Vec3 at = look->transform()->position();
    eng::Vec3 want = exits[1]->BandPoint(1.0f);
    EXPECT_NEAR(at.x, want.x, 1e-3);
    EXPECT_NEAR(at.z, want.z, 1e-3);
    ShotIfAsked("lid_moved.png");
}

TEST_F(DoorView, BarrierStandsOnItsColumnAndSteps) {
    Load("door_move_barrier");
    DravelinGameExit* red = nullptr;
    for (DravelinGameExit* e : game->Scene()->Exits())
        if (e->Model()->Config.color == GameColor::RED) red = e;
    ASSERT_TRUE(red);
    ASSERT_EQ(red->Model()->Barriers().size(), 1u);
    auto* barrier = dynamic_cast<ExitMoveDoor2*>(red->Model()->Barriers()[0].get());
    ExitPropView* look = red->PropView(*barrier);
    ASSERT_TRUE(look);
    auto near = [&](float along) {
        eng::Vec3 at = look->transform()->position(), want = red->BandPoint(along);
        return std::abs(at.x - want.x) < 1e-3f && std::abs(at.z - want.z) < 1e-3f;
    };
    EXPECT_TRUE(near(0.5f));
    Drag({4.5f, 2.5f}, {4.5f, -0.6f});  // a pink box out past the pink door's barrier
    engine.RunFor(1);
    EXPECT_EQ(barrier->GetObsIndex(), 1);
    EXPECT_TRUE(near(1.5f));
}

TEST_F(DoorView, SizeDoorHidesTheDoorEdgeAndCoversTheClosedCells) {
    Load("door_change_size");
    DravelinGameExit* door = game->Scene()->Exits()[1];
    auto* size = dynamic_cast<ExitChangeSize*>(door->Model()->GetProp());
    ASSERT_TRUE(size);
    EXPECT_FALSE(door->EdgeRenderer()->gameObject()->activeSelf());
    ExitPropView* look = door->PropView(*size);
    eng::Transform* cover = look->transform()->Find("telescopic");
    ASSERT_TRUE(cover);
    EXPECT_NEAR(cover->localScale().x, 2.0f, 1e-4);  // narrow: two of three cells closed
    ShotIfAsked("size_narrow.png");
    Drag({4.5f, 1.5f}, {4.5f, -0.6f});  // pink leaves: the band widens when its animation ends
    engine.RunFor(1.5);
    EXPECT_FALSE(size->IsMinSize());
    EXPECT_LT(cover->localScale().x, 0.1f);
    ShotIfAsked("size_wide.png");
}

}  // namespace
