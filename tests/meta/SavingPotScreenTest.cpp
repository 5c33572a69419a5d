// The saving pot screen over the shipped layout: its faces by coins and
// stages bought, and the stage buttons buying through the purchase road.
#include "meta/ScreenFixture.h"
#include "meta/savingpot/UI_SavingPot.h"

namespace {

using BtnState = UI_SavingPot::BtnState;

// The number of stages bought picks the next target, and the coins decide whether that stage can
// be opened. With one bought the target is 6000, so 5999 coins still say collect. The fill is
// coins over the last target, 18800, and stops at 1, as the 20000 row shows. A stored count
// outside 0 to 4 is pulled back into it: 7 acts as 4 and -2 as 0.
TEST(SavingPotFace, ByCoinsAndStage) {
    struct Case {
        const char* name;
        int bought, coins;
        BtnState state;
        float fill;
        bool indicator;
        const char* description;
    };
    const Case cases[] = {
        {"empty", 0, 0, BtnState::GotoCollect, 0, true,
         "达到<color=#FF02A3>2800金币</color>后可打开存钱罐!"},
        {"first stage reached", 0, 2800, BtnState::BuyStage_1, 2800.0f / 18800, true,
         "现在打开存钱罐可直接获得<color=#FF02A3>2800金币</color>!"},
        {"one bought, under the second", 1, 5999, BtnState::GotoCollect, 5999.0f / 18800, true,
         "达到<color=#FF02A3>6000金币</color>后可打开存钱罐!"},
        {"one bought, over the last", 1, 20000, BtnState::BuyStage_2, 1, true,
         "现在打开存钱罐可直接获得<color=#FF02A3>6000金币</color>!"},
        {"three bought, fourth reached", 3, 18800, BtnState::BuyStage_4, 1, true,
         "现在打开存钱罐可直接获得<color=#FF02A3>18800金币</color>!"},
        {"all bought", 4, 18800, BtnState::AllFinish, 1, false, "恭喜,您已完成整个活动."},
        {"stored count above four", 7, 100, BtnState::AllFinish, 100.0f / 18800, false,
         "恭喜,您已完成整个活动."},
        {"stored count below zero", -2, 3000, BtnState::BuyStage_1, 3000.0f / 18800, true,
         "现在打开存钱罐可直接获得<color=#FF02A3>2800金币</color>!"},
    };
    for (const Case& c : cases) {
        const UI_SavingPot::Face face = UI_SavingPot::CalculateFace(c.bought, c.coins);
        EXPECT_EQ(face.state, c.state) << c.name;
        EXPECT_NEAR(face.fill, c.fill, 1e-4f) << c.name;
        EXPECT_EQ(face.indicator, c.indicator) << c.name;
        EXPECT_EQ(face.description, c.description) << c.name;
    }
}

class SavingPotScreen : public ScreenTest {};

TEST_F(SavingPotScreen, ShowsTicksIndicatorAndTheButtonFace) {
    // The pot is filled before the panel opens. With one stage bought and 6400 coins the second
    // target, 6000, is reached, so stage two is the one on offer.
    pot->savingPotInfo().coinInPot = 6400;
    pot->savingPotInfo().buyCount = 1;
    auto* panel = Open<UI_SavingPot>(UIConfig::UI_SavingPot);
    ASSERT_TRUE(panel);
    Frames(30);
    eng::GameObject* g = panel->gameObject();
    EXPECT_EQ(TextOf(g, "Panel/Coin"), "6400");
    EXPECT_EQ(TextOf(g, "Panel/Stages/Stage3/Text"), "12400");
    EXPECT_TRUE(Active(g, "Panel/Stages/Stage1/Tick"));
    EXPECT_FALSE(Active(g, "Panel/Stages/Stage2/Tick"));
    EXPECT_TRUE(Active(g, "Panel/Stages/Stage2/Effect"));
    EXPECT_TRUE(Active(g, "Panel/Buttons/Buy2"));
    EXPECT_FALSE(Active(g, "Panel/Buttons/Goto"));
    EXPECT_EQ(panel->btnState(), BtnState::BuyStage_2);
    auto* indicator = static_cast<eng::RectTransform*>(g->Find("Panel/Bar/Indicator")->transform());
    // The indicator travels 560 units, from -280 to 280. Here 6400 / 18800 is about 0.340, which
    // puts it near -89.4.
    EXPECT_NEAR(indicator->anchoredPosition().x, -280 + 560 * 6400.0f / 18800, 0.5f);
    ASSERT_TRUE(Shot("saving_pot"));

    // A stage bought elsewhere (the delivery raises the pot's event): the next face.
    pot->OnStagePurchased(9002);
    // No frame runs after the purchase call, so the panel has to refresh within the pot's event.
    // Two stages are now bought and the next target is 12400; 6400 coins fall short of it, and the
    // button turns back to collecting.
    EXPECT_TRUE(Active(g, "Panel/Stages/Stage2/Tick"));
    EXPECT_TRUE(Active(g, "Panel/Buttons/Goto"));
    EXPECT_EQ(panel->btnState(), BtnState::GotoCollect);
}

}  // namespace
