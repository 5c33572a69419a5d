// The journey map: its rows from both tables, the marker and the progress
// path, the claim rules and the page over the shipped layouts.
#include <cmath>

#include "core/App.h"
#include "core/EventMgr.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollRect.h"
#include "meta/ScreenFixture.h"
#include "meta/home/HomePage.h"
#include "meta/home/UI_HomePanel.h"
#include "meta/journey/JourneyPage.h"
#include "meta/journey/JourneyProgress.h"
#include "meta/journey/JourneySVController.h"
#include "meta/journey/JourneyScrollView.h"
#include "meta/journey/UI_JourneyBgCell.h"
#include "meta/journey/UI_JourneyCell.h"

namespace {

// The coin count doubles as a label, so a test can tell which table row a map row was built from.
JourneyItemConfig Reward(int level, int coins = 100) {
    return {level, {{RewardID::Coin, coins}}};
}
JourneyItemConfig Background(int level, int bgId) {
    return {level, {{RewardID::HomeBg, bgId}}};
}
// Targets 5, 10, 15 and so on up to last. With 300 that makes 60 rows, far more than a level 1 map
// shows.
std::vector<JourneyItemConfig> Every5To(int last) {
    std::vector<JourneyItemConfig> rows;
    for (int l = 5; l <= last; l += 5) rows.push_back(Reward(l));
    return rows;
}
std::vector<int> Targets(const std::vector<JourneyItemData>& rows) {
    std::vector<int> t;
    for (const auto& r : rows) t.push_back(r.targetLevel);
    return t;
}

// The map runs up to the first target at least 100 above the level, and repeating rows continue
// every 10 from the last fixed target. At level 50 with fixed rows 5 and 10, the repeating ones
// are 20 to 150, so 14 + 2 = 16 rows. At level 1 the limit is 101, so fixed rows stop at 105,
// which is 21 rows.
TEST(JourneyRows, FromBothTables) {
    const std::vector<JourneyItemConfig> repeating = {Reward(0, 1), Reward(0, 2), Reward(0, 3)};
    struct Case {
        const char* name;
        std::vector<JourneyItemConfig> fixed, repeating;
        int level;
        size_t rows;
        int top, bottom;  // targets of the first and last row
    };
    // The last row has a level so high that the 100-above rule would need some 200,000 rows. The
    // bound stops the map at 10,000 rows, and at 10 levels each the top target is 100,000.
    const Case cases[] = {
        {"level 1: fixed rows to the first 100 above", Every5To(300), repeating, 1, 21, 105, 5},
        {"above the fixed rows: repeating every 10",
         {Reward(5), Reward(10)},
         repeating,
         50,
         16,
         150,
         5},
        {"no repeating table: the map ends with the fixed rows",
         {Reward(5), Reward(10)},
         {},
         50,
         2,
         10,
         5},
        {"no rows in either table", {}, {}, 1, 0, 0, 0},
        {"no fixed rows: repeating from 10", {}, repeating, 1, 11, 110, 10},
        {"the 10,000-row bound", {}, {Reward(0)}, 2'000'000, 10'000, 100'000, 10},
    };
    for (const Case& c : cases) {
        auto rows = JourneyPage::BuildRows(c.fixed, c.repeating, c.level);
        // Stops the test on a wrong size, before the first and last rows are compared.
        ASSERT_EQ(rows.size(), c.rows) << c.name;
        // An empty map is a valid result, but it has no front or back to read.
        if (rows.empty()) continue;
        EXPECT_EQ(rows.front().targetLevel, c.top) << c.name;
        EXPECT_EQ(rows.back().targetLevel, c.bottom) << c.name;
    }
}

// The repeating rows ignore their own level of 0 and get their targets from the last fixed one: 20
// + 10 = 30, then 40 and so on. Level 30 puts the top at 130, so there are 11 repeating rows above
// the 2 fixed ones.
TEST(JourneyRows, RepeatingRowsCycleWithSpanTen) {
    const std::vector<JourneyItemConfig> repeating = {Reward(0, 1), Reward(0, 2), Reward(0, 3)};
    auto rows = JourneyPage::BuildRows({Reward(5), Background(20, 1)}, repeating, 30);
    // Highest first: 130 .. 30 repeating, then 20 (a background) and 5.
    ASSERT_EQ(Targets(rows).back(), 5);
    EXPECT_EQ(rows[rows.size() - 2].targetLevel, 20);
    EXPECT_EQ(rows[rows.size() - 2].height(), JourneyItemData::kBgHeight);
    // The span is the distance to the next lower target, here 20 - 5.
    EXPECT_EQ(rows[rows.size() - 2].span, 15);
    // Leaves out the last two rows, which come from the fixed table.
    for (size_t i = 0; i + 2 < rows.size(); ++i) {
        EXPECT_EQ(rows[i].span, 10) << rows[i].targetLevel;
        EXPECT_EQ(rows[i].height(), JourneyItemData::kNormalHeight);
    }
    // The first repeating row (30) takes the table's first row, then on in turn.
    const size_t first = rows.size() - 3;
    // Counts upward through the map by going down in index. Four steps show the wrap: targets 30,
    // 40, 50 and 60 carry 1, 2, 3 and 1 coins.
    for (size_t k = 0; k < 4; ++k)
        EXPECT_EQ(rows[first - k].config.rewardPairList[0].rewardCount,
                  static_cast<int>(k % 3 + 1));
}

// The marker belongs to the row whose stretch holds the level, and the change comes past the
// middle between two targets. Between 10 and 20 the middle is 15, so level 15 stays on 10 and
// level 16 moves to 20. A background row is not entered early: at 19 the marker is still on 10.
TEST(JourneyRows, MarkerRow) {
    struct Case {
        const char* name;
        std::vector<JourneyItemConfig> fixed;
        int level;
        int target;  // of the marker's row, 0 for none
    };
    const Case cases[] = {
        {"level 1 sits on the lowest row", Every5To(300), 1, 5},
        {"at the midpoint stays on the lower row", {Reward(10), Reward(20)}, 15, 10},
        {"past the midpoint moves up", {Reward(10), Reward(20)}, 16, 20},
        {"on a target", {Reward(10), Reward(20)}, 10, 10},
        {"a background above keeps it on the lower row", {Reward(10), Background(20, 1)}, 19, 10},
        {"at or above every target: none", {Reward(10), Reward(20)}, 20, 0},
        {"one row: none", {Reward(10)}, 5, 0},
        {"two milestones on one level", {Reward(10), Reward(10), Reward(20)}, 16, 20},
    };
    for (const Case& c : cases) {
        // Without a repeating table the map ends at the last fixed row. That is the only way a
        // level can reach the top target, since repeating rows would go on 100 levels further.
        auto rows = JourneyPage::BuildRows(c.fixed, {}, c.level);
        const int index = JourneyPage::CalculateMeCellIndex(rows, c.level);
        // A negative index means no marker. It is turned into 0 before it could be used as a
        // subscript.
        EXPECT_EQ(index < 0 ? 0 : rows[static_cast<size_t>(index)].targetLevel, c.target) << c.name;
    }
}

// The fill is half a row on the target plus the distance from it over the span: 0.5 + (13 - 10) /
// 10 = 0.8. Two milestones on one level give a span of 0, where the fill can only be empty, half
// or full.
TEST(JourneyRows, ProgressFillNeverDividesByZero) {
    struct Case {
        const char* name;
        int level, target, span;
        float fill;
    };
    const Case cases[] = {
        {"on the target: half", 10, 10, 10, 0.5f},  {"three levels on", 13, 10, 10, 0.8f},
        {"a span before: empty", 5, 10, 10, 0.0f},  {"shared level, on it", 10, 10, 0, 0.5f},
        {"shared level, past it", 11, 10, 0, 1.0f}, {"shared level, before it", 9, 10, 0, 0.0f},
    };
    for (const Case& c : cases) {
        const float own = UI_JourneyCell::ProgressFor(c.level, c.target, c.span);
        // Checked before the fill is limited to 0..1, which could hide an infinite value.
        ASSERT_TRUE(std::isfinite(own)) << c.name;
        EXPECT_NEAR(JourneyProgress::RowFill(3, 3, own), c.fill, 1e-5f) << c.name;
    }
    // Rows are listed highest first, so a larger index lies lower on the map and has been passed
    // completely.
    EXPECT_EQ(JourneyProgress::RowFill(4, 3, 0.2f), 1.0f);  // below the marker's row
    EXPECT_EQ(JourneyProgress::RowFill(2, 3, 0.9f), 0.0f);  // above it
    EXPECT_EQ(JourneyProgress::RowFill(3, 3, 7.0f), 1.0f);  // limited to 0..1
    // A background row: the down tag at the target, the up tag one level on.
    EXPECT_NEAR(UI_JourneyBgCell::ProgressFor(20, 20, 450, -300, -150), 150.0f / 450, 1e-5f);
    EXPECT_NEAR(UI_JourneyBgCell::ProgressFor(21, 20, 450, -300, -150), 300.0f / 450, 1e-5f);
    // From two levels past the target the row is full, and below the target it is empty.
    EXPECT_EQ(UI_JourneyBgCell::ProgressFor(22, 20, 450, -300, -150), 1.0f);
    EXPECT_EQ(UI_JourneyBgCell::ProgressFor(19, 20, 450, -300, -150), 0.0f);
}

// A level counts as passed only when the player is beyond it, so a row at 10 opens at level 11.
// The red point uses the same rule.
TEST(JourneyRows, ClaimStatesAndTheTabRedPoint) {
    EXPECT_EQ(UI_JourneyCell::StateFor(10, 10, false), RewardState::UnFinish);
    EXPECT_EQ(UI_JourneyCell::StateFor(10, 11, false), RewardState::FinishUnClaimed);
    EXPECT_EQ(UI_JourneyCell::StateFor(10, 11, true), RewardState::Claimed);
    // The last two arguments match here, yet the row stays unfinished: the level is checked before
    // the background in use.
    EXPECT_EQ(UI_JourneyBgCell::StateFor(20, 20, 1, 1), BgState::UnFinish);
    EXPECT_EQ(UI_JourneyBgCell::StateFor(20, 21, 1, 1), BgState::Selected);
    EXPECT_EQ(UI_JourneyBgCell::StateFor(20, 21, 1, 0), BgState::UnSelected);

    auto rows =
        JourneyPage::BuildRows({Reward(5), Reward(10), Background(15, 1), Reward(20)}, {}, 1);
    struct Case {
        const char* name;
        int level;
        std::vector<int> claimed;
        bool red;
    };
    // A background has nothing to claim, so it must not light the red point. At level 16 it is the
    // only open row left, and the result is false.
    const Case cases[] = {
        {"nothing passed", 5, {}, false},
        {"5 passed, not claimed", 6, {}, true},
        {"5 claimed", 6, {5}, false},
        {"only the background is open", 16, {5, 10}, false},
        {"20 reached, not passed", 20, {5, 10}, false},
        {"20 passed", 21, {5, 10}, true},
    };
    for (const Case& c : cases) {
        // Takes the place of the saved claims, looking the target up in the list of the current
        // row.
        auto claimed = [&](int t) {
            return std::find(c.claimed.begin(), c.claimed.end(), t) != c.claimed.end();
        };
        EXPECT_EQ(JourneyPage::HasUnclaimedReward(rows, c.level, claimed), c.red) << c.name;
    }
    EXPECT_FALSE(JourneyPage::HasUnclaimedReward({}, 50, [](int) { return false; }));
}

// The list is centred on the highest target already passed. At level 25 that is 20, at index 1
// because 30 comes first. An empty list gives -1, which callers must not use as an index.
TEST(JourneyRows, CentringPosition) {
    std::vector<JourneyItemData> rows;
    for (int t : {30, 20, 10}) rows.emplace_back(Reward(t), 200, t, 10);
    EXPECT_EQ(JourneySVController::IndexForLevel(rows, 25), 1);  // 20 is the highest passed
    EXPECT_EQ(JourneySVController::IndexForLevel(rows, 5), 2);   // none passed: the last row
    EXPECT_EQ(JourneySVController::IndexForLevel({}, 5), -1);
}

// Runs the journey page on a real home panel, with the items, save store and log of the screen
// fixture. Tests set the level before OpenHome, because the rows are built from it.
class JourneyScreen : public ScreenTest {
  protected:
    void SetUp() override {
        ScreenTest::SetUp();
        // The shell is created only when there is none, so one left by an earlier test is used
        // again.
        if (!App::Instance()) App::CreateShell();
    }
    UI_HomePanel* OpenHome(From from = From::Boot) {
        auto* home =
            Open<UI_HomePanel>(UIConfig::UI_HomePanel, std::make_shared<PanelData_Home>(from));
        // Lets the panel run a few frames before a test looks at it.
        Frames(4);
        return home;
    }
    // Looks in the stored text rather than in memory, so it proves that the claim was really
    // written. The quotes keep 5 from matching inside "15".
    bool SavedClaim(int target) {
        std::string quoted = "\"";
        quoted.append(std::to_string(target)).append("\"");
        return store->GetString(DataMgr::kPrefGameData).find(quoted) != std::string::npos;
    }
};

// A claim grants once and is saved with its mark, whatever the taps.
TEST_F(JourneyScreen, AClaimMarksGrantsAndSavesOnce) {
    // Level 30 has passed 15 but not 30 itself, which the last check of this test relies on.
    DataMgr::SetLevel(30);
    const int before = items->GetCoin();
    const std::vector<RewardPair> rewards = {{RewardID::Coin, 150}, {RewardID::Prop_Bomb, 1}};
    EXPECT_TRUE(UI_JourneyCell::Claim(15, rewards));
    EXPECT_EQ(items->GetCoin(), before + 150);
    // Bombs are counted under the item id 3002.
    EXPECT_EQ(items->GetPropCount(3002), 1);
    EXPECT_TRUE(items->JourneyHasClaimed(15));
    EXPECT_TRUE(SavedClaim(15));
    // A second tap, or a second row on the same level, grants nothing.
    EXPECT_FALSE(UI_JourneyCell::Claim(15, rewards));
    EXPECT_EQ(items->GetCoin(), before + 150);
    // Not yet passed: nothing.
    EXPECT_FALSE(UI_JourneyCell::Claim(30, rewards));
    EXPECT_FALSE(items->JourneyHasClaimed(30));
}

// The second reward has an id that no reward uses, so paying it fails. The claim still returns
// true and stays marked, because a row left open could be claimed again for the coins already
// paid.
TEST_F(JourneyScreen, AFailingRewardLeavesTheRowClaimedAndSaved) {
    DataMgr::SetLevel(30);
    const int before = items->GetCoin();
    const std::vector<RewardPair> rewards = {
        {RewardID::Coin, 100}, {static_cast<RewardID>(9999), 1}, {RewardID::Coin, 50}};
    EXPECT_TRUE(UI_JourneyCell::Claim(10, rewards));
    EXPECT_TRUE(log.Contains("===>journey 10 reward failed"));
    EXPECT_TRUE(items->JourneyHasClaimed(10));
    EXPECT_TRUE(SavedClaim(10));
    const int after = items->GetCoin();
    // Only the first 100 coins arrive. The 50 listed after the failing reward are not paid.
    EXPECT_EQ(after, before + 100);
    EXPECT_FALSE(UI_JourneyCell::Claim(10, rewards));
    EXPECT_EQ(items->GetCoin(), after);
}

// Goes through one visit at level 22: the red point on the tab, the states of three rows, a claim
// with a repeated tap, and the change of background. The steps build on each other, so their order
// matters.
TEST_F(JourneyScreen, ThePageShowsRowsClaimsAndBackgrounds) {
    DataMgr::SetLevel(22);
    UI_HomePanel* home = OpenHome();
    ASSERT_TRUE(home);
    JourneyPage* page = JourneyPage::Instance();
    ASSERT_TRUE(page);
    ASSERT_FALSE(JourneyPage::dataSource().empty());
    // 22 + 100 = 122, and the first row at or above that is 130.
    EXPECT_EQ(JourneyPage::dataSource().front().targetLevel, 130);
    // The shipped rows at 5, 10 and 15 are passed and not claimed: the tab says so.
    EXPECT_TRUE(Active(home->gameObject(), "TabBar/JourneyRedPoint"));
    Tap(home->gameObject(), "TabBar/Tab_Journey");
    Frames(30);

    UI_JourneyCell *row15 = nullptr, *row25 = nullptr;
    UI_JourneyBgCell* bg20 = nullptr;
    // Cells are found by target level, as their order in the list says nothing about the map. A
    // cell without data is skipped. A row drawn by the wrong cell type makes the cast give null,
    // which the ASSERTs below catch.
    for (BaseCell<JourneyItemData>* cell : page->svController()->validCells()) {
        if (!cell->cellData()) continue;
        if (cell->cellData()->targetLevel == 15) row15 = dynamic_cast<UI_JourneyCell*>(cell);
        if (cell->cellData()->targetLevel == 20) bg20 = dynamic_cast<UI_JourneyBgCell*>(cell);
        if (cell->cellData()->targetLevel == 25) row25 = dynamic_cast<UI_JourneyCell*>(cell);
    }
    ASSERT_TRUE(row15);
    ASSERT_TRUE(bg20);
    ASSERT_TRUE(row25);
    eng::GameObject* r = row15->gameObject();
    EXPECT_EQ(TextOf(r, "Plate/Level"), "15关");
    EXPECT_EQ(row15->rewardState(), RewardState::FinishUnClaimed);
    EXPECT_TRUE(Active(r, "Plate/RedPoint"));
    EXPECT_TRUE(Active(r, "Plate/Slot0/ic_flash"));
    // The row has fewer than three rewards, so its third slot is hidden.
    EXPECT_FALSE(Active(r, "Plate/Slot2"));
    EXPECT_EQ(TextOf(bg20->gameObject(), "Plate/Desc"), "通过第20关解锁.");
    EXPECT_EQ(bg20->bgState(), BgState::UnSelected);
    EXPECT_TRUE(Active(bg20->gameObject(), "Plate/Btn_Use"));
    // The marker stands on the tag of its row, the background of 20 (the player is past it).
    ASSERT_EQ(page->meCellIndex(), bg20->cellData()->index);
    eng::GameObject* me = page->gameObject()->Find("SV/Content/Me");
    // Compares world positions, since the marker and the tag have different parents. Half a unit
    // allows for rounding.
    EXPECT_NEAR(me->transform()->position().y,
                bg20->gameObject()->Find("MeTag")->transform()->position().y, 0.5f);
    ASSERT_TRUE(Shot("journey"));

    const int before = items->GetCoin();
    Tap(r, "Plate");
    Frames(2);
    EXPECT_EQ(items->GetCoin(), before + 150);
    EXPECT_EQ(row15->rewardState(), RewardState::Claimed);
    // After the claim the tick takes the place of the count.
    EXPECT_TRUE(Active(r, "Plate/Slot0/gou"));
    EXPECT_FALSE(Active(r, "Plate/Slot0/Count"));
    // The row stays tappable on screen, but a claimed row must not pay again.
    Tap(r, "Plate");
    EXPECT_EQ(items->GetCoin(), before + 150);
    // An unreached row takes no tap.
    EXPECT_EQ(row25->rewardState(), RewardState::UnFinish);
    Tap(row25->gameObject(), "Plate");
    EXPECT_EQ(items->GetCoin(), before + 150);
    EXPECT_FALSE(items->JourneyHasClaimed(25));

    Tap(bg20->gameObject(), "Plate/Btn_Use");
    Frames(5);
    EXPECT_EQ(items->GetBgIndex(), 1);
    EXPECT_EQ(bg20->bgState(), BgState::Selected);
    EXPECT_TRUE(Active(bg20->gameObject(), "Plate/AlreadyUsed"));
    // The choice has to reach the home page itself, not only the saved index, so the picture shown
    // there is compared as well.
    auto* bg = home->homePage()->gameObject()->Find("Bg")->GetComponent<eng::Image>();
    EXPECT_EQ(bg->sprite(), catalog.Find("sprites/bg/bg_1"));
    // The background in use takes no second tap; it only logs.
    bg20->Btn_Click();
    EXPECT_TRUE(log.Contains("===> maybe state error! _bgState:Selected"));
    ASSERT_TRUE(Shot("journey_claimed"));
}

TEST_F(JourneyScreen, TheScrollViewStopsOnePercentPastItsEnds) {
    DataMgr::SetLevel(22);
    OpenHome();
    JourneyPage* page = JourneyPage::Instance();
    ASSERT_TRUE(page);
    eng::ScrollRect* sr = page->svController()->scrollRect();
    // Makes sure the layout really holds the derived view, whose limit is tested here, and not a
    // plain ScrollRect.
    ASSERT_TRUE(dynamic_cast<JourneyScrollView*>(sr));
    sr->SetVerticalNormalizedPosition(1.2f);
    // Speed away from the content must not carry the view past the limit during the frame.
    sr->SetVelocity({0, 500});
    Frames(1);
    EXPECT_NEAR(sr->verticalNormalizedPosition(), 1.01f, 1e-3f);
    sr->SetVerticalNormalizedPosition(-0.3f);
    Frames(1);
    EXPECT_NEAR(sr->verticalNormalizedPosition(), -0.01f, 1e-3f);
}

}  // namespace
