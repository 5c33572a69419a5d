#include <SDL.h>
#include <SDL_image.h>

#include "UITestScene.h"
#include "engine/ui/Button.h"

using namespace eng;

namespace {

TEST(TestPanel, BuildsFromItsPrefabAndDraws) {
    UIScene s;
    GameObject* panel = s.Build("prefabs/TestPanel");
    ASSERT_TRUE(panel);
    EXPECT_TRUE(s.problems.empty()) << s.problems.front();
    auto* logic = panel->GetComponent<TestPanelLogic>();
    ASSERT_TRUE(logic && logic->title && logic->content && logic->scroll && logic->toggle);
    EXPECT_EQ(logic->content->childCount(), 20u);
    ASSERT_TRUE(panel->Find("Star")->GetComponent<Image>()->sprite());
    EXPECT_TRUE(panel->Find("Star")->GetComponent<Image>()->sprite()->isVector());
    ASSERT_TRUE(s.Shot("/tmp/lumoro_test_panel.png"));
    // The star is drawn where the layout puts it (its centre: canvas 360, 230).
    SDL_Surface* shot = IMG_Load("/tmp/lumoro_test_panel.png");
    ASSERT_TRUE(shot);
    Vec2 p = s.At(360, 230 - 60);  // on the star's rim, yellow
    Uint32 pixel = static_cast<Uint32*>(
        shot->pixels)[int(s.display.height() - p.y) * shot->pitch / 4 + int(p.x)];
    Uint8 r, g, b;
    SDL_GetRGB(pixel, shot->format, &r, &g, &b);
    SDL_FreeSurface(shot);
    EXPECT_GT(r, 200);
    EXPECT_GT(g, 150);
    EXPECT_LT(b, 120);
}

}  // namespace
