// The tutorial table, the playing screen's tutorial lookup, and the tutorial
// dialog's buttons through the panel manager with its shipped layout.
#include <gtest/gtest.h>

#include <set>

#include "game/screens/UI_GamePanel.h"
#include "game/screens/UI_TutorialDialog.h"
#include "meta/ScreenFixture.h"

namespace {

using T = TutorialId;

// Turns the bool-and-out-parameter query into the int lookup that TutorialFor takes. Tutorial ids
// start at 0, so -1 is free to mean none, and info is read only after the query has returned true.
int TutorialAt(int level) {
    TutorialInfo info;
    return UI_TutorialDialog::IsTutorialLevel(level, info) ? static_cast<int>(info.tutorialId) : -1;
}

TEST(TutorialTable, WhichLevelsShowWhichTutorial) {
    struct Case {
        int level;
        int want;
    } cases[] = {{1, -1},
                 {6, static_cast<int>(T::Prop_FrozenTime)},
                 {7, static_cast<int>(T::El_Arrow)},
                 {8, static_cast<int>(T::Prop_Bomb)},
                 {16, static_cast<int>(T::Prop_Vacuum)},
                 {35, static_cast<int>(T::El_Star)},
                 {36, -1},
                 {272, static_cast<int>(T::EL_Gray)},
                 {1290, -1},
                 {1311, static_cast<int>(T::EL_ColorSizeDoor)}};
    for (const Case& c : cases) EXPECT_EQ(TutorialAt(c.level), c.want) << "level " << c.level;
}

TEST(TutorialTable, RowsTitlesAndLines) {
    const auto& table = TutorialTable();
    // The expected size comes from the id count, so an id added without its row, or a row without
    // its id, stops the test here.
    ASSERT_EQ(table.size(), static_cast<size_t>(kTutorialCount));
    std::set<int> levels;
    for (size_t i = 0; i < table.size(); ++i) {
        // A row's position must equal its id; inserting a row in the middle shifts the later ones
        // and fails here.
        EXPECT_EQ(static_cast<int>(table[i].tutorialId), static_cast<int>(i));
        levels.insert(table[i].level);
        // The first four ids are the prop tutorials, whose button claims a gift; the others
        // introduce elements and just continue.
        EXPECT_EQ(table[i].title, i < 4 ? "解锁道具" : "解锁新玩法");
        EXPECT_EQ(table[i].btnText, i < 4 ? "领取" : "继续");
    }
    // The set drops repeats, so equal sizes prove that no two rows share a level.
    EXPECT_EQ(levels.size(), table.size()) << "one tutorial per level";
    const TutorialInfo& star = UI_TutorialDialog::GetTutorialInfo(T::El_Star);
    EXPECT_EQ(star.descList, (std::vector<std::string>{"星星方块只能从星门通过!",
                                                       "提示:普通方块也能从星门通过!"}));
    // This line ends in two exclamation marks and the chain door's in one; the texts are otherwise
    // the same, so don't merge them.
    EXPECT_EQ(UI_TutorialDialog::GetTutorialInfo(T::El_Chain).descList[0],
              "通过取出钥匙解锁锁链!!");
    EXPECT_EQ(UI_TutorialDialog::GetTutorialInfo(T::EL_ChainDoor).descList[0],
              "通过取出钥匙解锁锁链!");
    // An id past the table's end must throw, not return some other row.
    EXPECT_THROW(UI_TutorialDialog::GetTutorialInfo(static_cast<T>(40)), std::out_of_range);
}

TEST(TutorialButton, ReopensTheLatestElementTutorialSkippingProps) {
    struct Case {
        int level;
        // The search covers the level itself and the two before it. Level 17 steps over the vacuum
        // at 16 and finds 15; 37 still reaches the star at 35, while 38 is three away and gets -1.
        int want;
    } cases[] = {{5, -1},
                 {6, -1},  // the freeze is a prop tutorial
                 {7, static_cast<int>(T::El_Arrow)},
                 {8, static_cast<int>(T::El_Arrow)},  // 8 is the missile's: back to 7
                 {9, static_cast<int>(T::El_Arrow)},
                 {10, -1},
                 {16, static_cast<int>(T::El_DoubleDeck)},  // 16 the vacuum's, 15 the double
                 {17, static_cast<int>(T::El_DoubleDeck)},
                 {37, static_cast<int>(T::El_Star)},
                 {38, -1}};
    for (const Case& c : cases)
        EXPECT_EQ(UI_GamePanel::TutorialFor(c.level, TutorialAt), c.want) << "level " << c.level;
}

class TutorialDialog : public ScreenTest {
  protected:
    // The hooks are static and outlive a test. The use hook below captures a local vector by
    // reference, so leaving it set would let a later call write to a vector that is gone.
    void TearDown() override { UI_GamePanel::sPropHooks = {}; }
};

TEST_F(TutorialDialog, ElementTutorialShowsItsLinesAndCloses) {
    // The panel data carries the tutorial id as a plain int, hence the cast.
    auto* d =
        Open<UI_TutorialDialog>(UIConfig::UI_TutorialDialog,
                                std::make_shared<PanelData<int>>(static_cast<int>(T::El_Star)));
    ASSERT_TRUE(d);
    eng::GameObject* g = d->gameObject();
    EXPECT_EQ(TextOf(g, "Panel/Title/Text"), "解锁新玩法");
    EXPECT_EQ(TextOf(g, "Panel/Name"), "您已解锁 <color=#8DD4FF>星星方块</color>");
    EXPECT_EQ(TextOf(g, "Panel/Btn_Click/Label"), "继续");
    EXPECT_TRUE(Active(g, "Panel/Desc1"));
    Frames(40);
    ASSERT_TRUE(Shot("tutorial_star"));
    Tap(g, "Panel/Btn_Click");
    Frames(2);
    EXPECT_EQ(ui->GetPanel<UI_TutorialDialog>(UIConfig::UI_TutorialDialog), nullptr);
}

TEST_F(TutorialDialog, PropTutorialGivesTwoAndTheHandStartsAGuidedUse) {
    // Records each use in order, so the final comparison checks the prop, the guided flag and that
    // exactly one use happened.
    std::vector<std::pair<int, bool>> uses;
    UI_GamePanel::sPropHooks.use = [&](int id, bool guided) {
        uses.push_back({id, guided});
        return true;
    };
    // Later counts are compared with this one, so the test does not depend on the stock the
    // fixture starts with.
    const int before = items->GetPropCount(3001);
    auto* d = Open<UI_TutorialDialog>(
        UIConfig::UI_TutorialDialog,
        std::make_shared<PanelData<int>>(static_cast<int>(T::Prop_FrozenTime)));
    ASSERT_TRUE(d);
    eng::GameObject* g = d->gameObject();
    EXPECT_EQ(TextOf(g, "Panel/Title/Text"), "解锁道具");
    EXPECT_FALSE(Active(g, "Panel/Desc1"));
    Tap(g, "Panel/Btn_Click");
    // Claiming pays the two props at once, then hides the panel but keeps the dialog open for the
    // hand step.
    EXPECT_EQ(items->GetPropCount(3001), before + 2);
    EXPECT_FALSE(Active(g, "Panel"));
    EXPECT_TRUE(Active(g, "ItemRoot/Item1"));
    EXPECT_FALSE(Active(g, "ItemRoot/Item2"));
    EXPECT_TRUE(Active(g, "Hand"));
    Frames(20);
    ASSERT_TRUE(Shot("tutorial_freeze_hand"));
    Tap(g, "Hand/Image");
    // The hook gets the prop's number, 1, while the stock is kept under item id 3001. The guided
    // use spends one of the two just given, so before + 2 becomes before + 1.
    EXPECT_EQ(uses, (std::vector<std::pair<int, bool>>{{1, true}}));
    EXPECT_EQ(items->GetPropCount(3001), before + 1);
    Frames(2);
    EXPECT_EQ(ui->GetPanel<UI_TutorialDialog>(UIConfig::UI_TutorialDialog), nullptr);
}

}  // namespace
