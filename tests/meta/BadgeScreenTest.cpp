// The badge pass screens over the shipped layouts and block_pass table: the
// slot rules, the list's rows and position, claims, the VIP tiers and the
// home button.
#include <stdexcept>

#include "core/App.h"
#include "data/TempLocalData.h"
#include "engine/ui/Image.h"
#include "meta/ScreenFixture.h"
#include "meta/badge/BadgeItemData.h"
#include "meta/badge/BadgePack.h"
#include "meta/badge/BadgeRewardItem.h"
#include "meta/badge/BadgeSVController.h"
#include "meta/badge/UI_Badge.h"
#include "meta/badge/UI_BadgeCell.h"
#include "meta/badge/UI_BadgeExtraDialog.h"
#include "meta/badge/UI_BadgeFooterCell.h"
#include "meta/badge/UI_BadgeScrollView.h"
#include "meta/badge/UI_VipDialog.h"
#include "meta/badge/UI_VipResultDialog.h"
#include "meta/home/HomePage.h"
#include "meta/home/UI_HomePanel.h"

namespace {

TEST(BadgeRules, SlotStatesByGradeVipAndClaims) {
    struct Case {
        const char* name;
        bool vipSlot;
        // The grade is what the player has reached and id is the slot's row. A row counts as
        // reached when grade >= id, so grade 0 already opens row 0.
        int grade, id;
        bool isVip, claimed;
        RewardState state;
    };
    // For a VIP slot the pass is checked ahead of the claimed mark: the last case is reached and
    // marked as claimed, yet reads UnFinish because isVip is false. A free slot gives the same
    // answer with or without the pass.
    const Case cases[] = {
        {"free, grade 0 reaches row 0", false, 0, 0, false, false, RewardState::FinishUnClaimed},
        {"free, not reached", false, 2, 3, false, false, RewardState::UnFinish},
        {"free, reached, claimed", false, 5, 3, false, true, RewardState::Claimed},
        {"free ignores VIP", false, 5, 3, true, false, RewardState::FinishUnClaimed},
        {"vip, reached, not VIP: locked", true, 5, 3, false, false, RewardState::UnFinish},
        {"vip, reached, bought", true, 5, 3, true, false, RewardState::FinishUnClaimed},
        {"vip, not reached, bought", true, 2, 3, true, false, RewardState::UnFinish},
        {"vip, claimed", true, 30, 30, true, true, RewardState::Claimed},
        {"vip, claimed mark but pass lapsed", true, 30, 30, false, true, RewardState::UnFinish},
    };
    for (const Case& c : cases)
        EXPECT_EQ(BadgeRewardItem::StateFor(c.vipSlot, c.grade, c.id, c.isVip, c.claimed), c.state)
            << c.name;
}

TEST(BadgeRules, TierSwitchesAndTexts) {
    struct Case {
        bool vip;
        int type;
        // Expected state of tiers 1 to 3, stored from index 0. A bought tier includes the lower
        // ones, so type 2 gives {1, 1, 0}. The button text names the next tier to buy, until type
        // 3 leaves nothing to sell.
        int tiers[3];
        const char* active;
    };
    const Case cases[] = {{false, 0, {0, 0, 0}, "激活VIP"},
                          {true, 1, {1, 0, 0}, "激活超级VIP"},
                          {true, 2, {1, 1, 0}, "激活至尊VIP"},
                          {true, 3, {1, 1, 1}, "已激活"}};
    for (const Case& c : cases) {
        for (int tier = 1; tier <= 3; ++tier)
            EXPECT_EQ(UI_VipDialog::TierState(tier, c.vip, c.type), c.tiers[tier - 1])
                << c.type << " tier " << tier;
        EXPECT_EQ(UI_Badge::ActiveText(c.vip, c.type), c.active);
    }
    EXPECT_EQ(UI_VipResultDialog::TitleFor(3), "恭喜激活至尊VIP");
    EXPECT_EQ(UI_VipResultDialog::TitleFor(2), "恭喜激活超级VIP");
    EXPECT_EQ(UI_VipResultDialog::TitleFor(1), "恭喜激活高级VIP");
}

// Builds grades with ids 0 to count - 1, each with a single free reward, so that the box indices
// expected below can be worked out by hand.
std::vector<BlockPassConfig> Grades(int count) {
    std::vector<BlockPassConfig> rows(static_cast<size_t>(count));
    for (int g = 0; g < count; ++g) {
        rows[static_cast<size_t>(g)].id = g;
        rows[static_cast<size_t>(g)].freeRewards = {{RewardID::Coin, 10}};
        // Every third grade's VIP reward is a box of two.
        rows[static_cast<size_t>(g)].vipRewards = {{RewardID::Coin, 10}};
        // Grades 1, 4, 7 and so on get a second VIP reward, and more than one reward makes the
        // slot a box.
        if (g % 3 == 1)
            rows[static_cast<size_t>(g)].vipRewards.push_back({RewardID::Prop_Hammer, 1});
    }
    return rows;
}

TEST(BadgeRules, RowsSkipHeaderAndFooterWhenLookingUpAGrade) {
    const auto rows = BadgeItemData::BuildRows(Grades(31));
    // 31 grades plus a header and a footer. The two extra rows have no config, which is how a
    // lookup tells them from grades.
    ASSERT_EQ(rows.size(), 33u);
    EXPECT_FALSE(rows.front().config);
    EXPECT_FALSE(rows.back().config);
    // These heights add up to the content height used in the position test: 110 + 31 * 250 + 350 =
    // 8210.
    EXPECT_EQ(rows.front().height(), 110);
    EXPECT_EQ(rows[1].height(), 250);
    EXPECT_EQ(rows.back().height(), 350);
    // Grade 0 is the first grade row, not the header.
    EXPECT_EQ(BadgeSVController::IndexOfGrade(rows, 0), 1);
    // The header shifts each grade down by one, so grade g sits at index g + 1.
    EXPECT_EQ(BadgeSVController::IndexOfGrade(rows, 30), 31);
    EXPECT_EQ(BadgeSVController::IndexOfGrade(rows, 45), 31);  // capped at 30
    // Box indices count the boxes of each kind before the row.
    EXPECT_EQ(rows[2].vipBoxIndex, 0);
    // Row 2 is grade 1, the first VIP box, and row 5 is grade 4, the second. Row 3 is grade 2 with
    // a single reward, so it has no index; no free slot here is a box either.
    EXPECT_EQ(rows[5].vipBoxIndex, 1);
    EXPECT_EQ(rows[3].vipBoxIndex, -1);
    EXPECT_EQ(rows[2].freeBoxIndex, -1);
    const auto missing = BadgeItemData::BuildRows(Grades(10));
    // Grade 12 is under the cap of 30, but the ten rows built here end at grade 9. The lookup
    // throws instead of returning an index that belongs to another row.
    EXPECT_THROW(BadgeSVController::IndexOfGrade(missing, 12), std::logic_error);
}

TEST(BadgeRules, ListPositionPutsTheRowTopMidViewport) {
    struct Case {
        // d is the row top's distance from the content's top, h the viewport height and H the
        // content height. Position 1 is the top of the list and 0 its end.
        float d, h, H, position;
    };
    // For d = 4105 the view must start at 4105 - 480 = 3625 of a scroll range of 8210 - 960 =
    // 7250, which is half way: 0.5. For d = 400 the start would be negative, so it stays at 1; for
    // d = 7900 it would be 7420, past the range, so it stays at 0.
    const Case cases[] = {
        {0, 960, 8210, 1},        // near the top
        {400, 960, 8210, 1},      // within half a viewport of the top
        {7900, 960, 8210, 0},     // within half a viewport of the end
        {4105, 960, 8210, 0.5f},  // the middle
        {100, 960, 500, 0},       // content shorter than the viewport: the end wins
    };
    for (const Case& c : cases)
        EXPECT_NEAR(BadgeSVController::PositionFor(c.d, c.h, c.H), c.position, 1e-3f) << c.d;
}

class BadgeScreen : public ScreenTest {
  protected:
    // Level 40 is past 35, where the home button appears. The visited flag keeps the help dialog
    // from opening over the pass; the first-visit test clears it again.
    void SetUp() override {
        ScreenTest::SetUp();
        DataMgr::SetLevel(40);
        TempLocalData::SetHasEnteredUIBadge(true);
    }
    // Writes the purchase straight into the save data and redraws nothing. Call it before opening
    // a screen, or follow it with App::sRefreshAfterPurchase when one is already open.
    void MakeVip(int type) {
        data().badgeInfo.lastBuyTimeMs = 5;
        data().badgeInfo.vipType = type;
    }
    UI_Badge* OpenBadge() {
        auto* panel = Open<UI_Badge>(UIConfig::UI_Badge);
        Frames(30);  // past the opening animation
        return panel;
    }
    // Searches the list's current cells, not all rows, so a grade scrolled out of view may give
    // null; assert the result before using it. The header and footer are passed over because their
    // data has no config.
    static BaseCell<BadgeItemData>* CellOfGrade(UI_Badge* panel, int id) {
        auto* sv = panel->gameObject()->Find("Panel/SV")->GetComponent<BadgeSVController>();
        for (BaseCell<BadgeItemData>* cell : sv->validCells())
            if (cell->cellData() && cell->cellData()->config && cell->cellData()->config->id == id)
                return cell;
        return nullptr;
    }
};

TEST_F(BadgeScreen, ShowsTheGradeAndClaimsAFreeRewardOnce) {
    data().badgeInfo.grade = 2;
    data().badgeInfo.badgeCount = 3;
    UI_Badge* panel = OpenBadge();
    ASSERT_TRUE(panel);
    eng::GameObject* g = panel->gameObject();
    // The stored grade counts from 0 and the label from 1, so grade 2 reads 3. The bar measures
    // the badges against the cost of the next grade, GetExp(3).
    EXPECT_EQ(TextOf(g, "Panel/Top/Grade/Text"), "3");
    EXPECT_EQ(TextOf(g, "Panel/Top/Bar/Text"), "3/" + std::to_string(config->GetExp(3)));
    EXPECT_EQ(TextOf(g, "Panel/Top/Btn_Active/Label"), "激活VIP");

    BaseCell<BadgeItemData>* row0 = CellOfGrade(panel, 0);
    ASSERT_TRUE(row0);
    eng::GameObject* cell = row0->gameObject();
    EXPECT_TRUE(Active(cell, "Free/Btn_Claim"));
    // Row 0 is reached, but without the pass its VIP slot shows the lock and no claim button.
    EXPECT_FALSE(Active(cell, "Vip/Btn_Claim"));
    EXPECT_TRUE(Active(cell, "Vip/Lock"));
    BaseCell<BadgeItemData>* row2 = CellOfGrade(panel, 2);
    ASSERT_TRUE(row2);
    EXPECT_TRUE(Active(row2->gameObject(), "Highlight"));
    ASSERT_TRUE(Shot("badge_pass"));

    const int coins = items->GetCoin();
    Tap(cell, "Free/Btn_Claim");
    EXPECT_TRUE(badge->IsFreeClaimed(0));
    const int afterFirst = items->GetCoin();
    // The amount comes from the shipped table, so the test asks only for an increase.
    EXPECT_GT(afterFirst, coins);
    EXPECT_TRUE(Active(cell, "Free/Tick"));
    EXPECT_FALSE(Active(cell, "Free/Btn_Claim"));
    // A second tap on the same slot (e.g. before a redraw) grants nothing.
    cell->Find("Free")->GetComponent<BadgeRewardItem>()->Btn_Claim();
    // The handler was called directly because the claim button is hidden by now; the claim itself
    // has to refuse, not just the button.
    EXPECT_EQ(items->GetCoin(), afterFirst);
}

TEST_F(BadgeScreen, ALockedBoxShowsWhatItHolds) {
    // Grade 4 leaves row 5 just out of reach, which is what makes a tap on its icons open the
    // preview, while row 4 is reached and serves as the opposite case.
    data().badgeInfo.grade = 4;
    UI_Badge* panel = OpenBadge();
    ASSERT_TRUE(panel);
    eng::GameObject* g = panel->gameObject();
    EXPECT_FALSE(Active(g, "Panel/Tips"));
    BaseCell<BadgeItemData>* row5 = CellOfGrade(panel, 5);
    ASSERT_TRUE(row5);
    // Grade 5's free box holds three rewards: the larger preview, one slot spare.
    Tap(row5->gameObject(), "Free/Icon");
    EXPECT_TRUE(Active(g, "Panel/Tips/Preview34"));
    EXPECT_FALSE(Active(g, "Panel/Tips/Preview2"));
    // Slots count from 0, so three rewards fill Slot0 to Slot2 and leave Slot3 hidden.
    EXPECT_TRUE(Active(g, "Panel/Tips/Preview34/Slot2"));
    EXPECT_FALSE(Active(g, "Panel/Tips/Preview34/Slot3"));
    EXPECT_EQ(TextOf(g, "Panel/Tips/Preview34/Slot0/Text"), "X400");
    ASSERT_TRUE(Shot("badge_preview"));
    Tap(g, "Panel/Tips");  // a tap elsewhere hides it
    EXPECT_FALSE(Active(g, "Panel/Tips"));
    // The VIP box of four (the pass not bought) shows all four; a drag of the list hides it.
    Tap(row5->gameObject(), "Vip/Icon");
    EXPECT_TRUE(Active(g, "Panel/Tips/Preview34/Slot3"));
    // The drag is sent to the scroll view's own handler, so an empty event is enough.
    eng::PointerEventData e;
    g->Find("Panel/SV")->GetComponent<UI_BadgeScrollView>()->OnBeginDrag(e);
    EXPECT_FALSE(Active(g, "Panel/Tips"));
    // A reached grade's slot shows no preview.
    BaseCell<BadgeItemData>* row4 = CellOfGrade(panel, 4);
    ASSERT_TRUE(row4);
    Tap(row4->gameObject(), "Free/Icon");
    EXPECT_FALSE(Active(g, "Panel/Tips"));

    // By size: two rewards take the small preview; one or five take none.
    struct Case {
        size_t count;
        bool two, more;
    };
    // The cases share one panel, so the order matters: four rewards must also hide the small
    // preview left by two, and five must hide what four left showing.
    const Case cases[] = {{1, false, false}, {2, true, false}, {4, false, true}, {5, false, false}};
    for (const Case& c : cases) {
        panel->ShowTip(std::vector<RewardPair>(c.count, RewardPair{RewardID::Coin, 5}), {});
        EXPECT_EQ(Active(g, "Panel/Tips/Preview2"), c.two) << c.count;
        EXPECT_EQ(Active(g, "Panel/Tips/Preview34"), c.more) << c.count;
        EXPECT_EQ(Active(g, "Panel/Tips"), c.two || c.more) << c.count;
    }
}

TEST_F(BadgeScreen, VipSlotsOpenOnceThePassIsBoughtAndTheFooterPaysOnce) {
    // Grade 30 is the last, so the bar shows the full-level text instead of a count, and further
    // badges go to extraBadgeCount, which feeds the footer.
    data().badgeInfo.grade = 30;
    data().badgeInfo.extraBadgeCount = 9999;
    UI_Badge* panel = OpenBadge();
    ASSERT_TRUE(panel);
    EXPECT_EQ(TextOf(panel->gameObject(), "Panel/Top/Bar/Text"), "已满级");
    auto* sv = panel->gameObject()->Find("Panel/SV")->GetComponent<BadgeSVController>();
    eng::GameObject* footer = panel->gameObject()->Find("Panel/SV/Content/Footer");
    // The header is index 0, the grades are 1 to 31 and the footer is 32.
    EXPECT_EQ(sv->maxDataIndex, 32);
    ASSERT_TRUE(footer->activeInHierarchy());  // grade 30 scrolls to the end
    // Without the pass the footer reads 0 even though 9999 extra badges are stored.
    EXPECT_EQ(TextOf(footer, "Bar/Text"), "0/100000");
    EXPECT_TRUE(Active(footer, "Lock"));

    MakeVip(1);
    // MakeVip changed only the data; this call is what redraws the open panel, its cells and the
    // footer.
    App::sRefreshAfterPurchase(4001);
    EXPECT_EQ(TextOf(panel->gameObject(), "Panel/Top/Btn_Active/Label"), "激活超级VIP");
    BaseCell<BadgeItemData>* row30 = CellOfGrade(panel, 30);
    ASSERT_TRUE(row30);
    EXPECT_TRUE(Active(row30->gameObject(), "Vip/Btn_Claim"));
    // At ten coins a badge, 9999 would make 99990, but the total drops to whole hundreds and reads
    // 99900. That is below 100000, so the footer cannot be claimed yet.
    EXPECT_EQ(TextOf(footer, "Bar/Text"), "99900/100000");
    EXPECT_FALSE(footer->GetComponent<UI_BadgeFooterCell>()->canClaim());

    data().badgeInfo.extraBadgeCount = 12000;
    App::sRefreshAfterPurchase(4001);
    // The shown total is not capped at the goal: 12000 badges read 120000. The claim below still
    // pays exactly 100000.
    EXPECT_EQ(TextOf(footer, "Bar/Text"), "120000/100000");
    ASSERT_TRUE(Shot("badge_pass_footer"));
    const int coins = items->GetCoin();
    Tap(footer, "Btn_Claim");
    EXPECT_EQ(items->GetCoin(), coins + 100000);
    EXPECT_TRUE(Active(footer, "Tick"));
    // The tick is already showing; a second tap must leave the coins as they are.
    Tap(footer, "Btn_Claim");
    EXPECT_EQ(items->GetCoin(), coins + 100000);
}

TEST_F(BadgeScreen, TheVipDialogMarksBoughtTiersAndTheResultGoesToThePass) {
    // Type 2 marks the first two tiers as bought and leaves the third on offer.
    MakeVip(2);
    auto* dialog = Open<UI_VipDialog>(UIConfig::UI_VipDialog);
    ASSERT_TRUE(dialog);
    Frames(2);
    eng::GameObject* g = dialog->gameObject();
    EXPECT_TRUE(Active(g, "Panel/GJ/Active"));
    EXPECT_TRUE(Active(g, "Panel/CJ/Active"));
    EXPECT_TRUE(Active(g, "Panel/ZZ/NotActive"));
    ASSERT_TRUE(Shot("badge_vip"));
    // A delivered tier closes the offer.
    EventMgr::Instance()->ExecuteOnIAPBuySuccess(4004);
    Frames(2);
    EXPECT_FALSE(ui->GetPanel<UI_VipDialog>(UIConfig::UI_VipDialog));

    // The payload 3 is the bought tier and picks both the title and the face shown.
    auto* result =
        Open<UI_VipResultDialog>(UIConfig::UI_VipResultDialog, std::make_shared<PanelData<int>>(3));
    ASSERT_TRUE(result);
    Frames(2);
    EXPECT_EQ(TextOf(result->gameObject(), "Panel/Title/Text"), "恭喜激活至尊VIP");
    EXPECT_TRUE(Active(result->gameObject(), "Panel/Faces/Tier3"));
    ASSERT_TRUE(Shot("badge_vip_result"));
    Tap(result->gameObject(), "Panel/Btn_Go");
    Frames(5);
    EXPECT_TRUE(ui->GetPanel<UI_Badge>(UIConfig::UI_Badge));
}

TEST_F(BadgeScreen, TheExtraNoticeReleasesThePopUpChain) {
    // The test keeps its own shared pointer, so isOk can still be read after the dialog has
    // closed.
    auto item = std::make_shared<AAItem>();
    auto* dialog = Open<UI_BadgeExtraDialog>(
        UIConfig::UI_BadgeExtraDialog, std::make_shared<PanelDataWithAAItem<int>>(item, 1500));
    ASSERT_TRUE(dialog);
    Frames(2);
    EXPECT_EQ(TextOf(dialog->gameObject(), "Panel/Count"), "X1500");
    ASSERT_TRUE(Shot("badge_extra"));
    Tap(dialog->gameObject(), "Panel/Btn_OK");
    Frames(2);
    // Closing the notice has to set this flag, or whatever waits on the item would not go on.
    EXPECT_TRUE(item->isOk);
}

TEST_F(BadgeScreen, FirstVisitOpensTheHelpOnce) {
    // Undoes the flag that SetUp set, so this counts as a first visit.
    TempLocalData::SetHasEnteredUIBadge(false);
    ASSERT_TRUE(OpenBadge());
    // The help comes up some time after the pass; with the frames run in OpenBadge, 105 have
    // passed before the lookup.
    Frames(75);
    auto* help = ui->GetPanel<UI_BadgeHelp>(UIConfig::UI_BadgeHelp);
    ASSERT_TRUE(help);
    ASSERT_TRUE(Shot("badge_help"));
    Frames(30);
    Tap(help->gameObject(), "Panel/Btn_Close");
    Frames(2);
    EXPECT_FALSE(ui->GetPanel<UI_BadgeHelp>(UIConfig::UI_BadgeHelp));
    // The flag is now stored, which keeps the help from opening on the next visit.
    EXPECT_TRUE(TempLocalData::HasEnteredUIBadge());
}

TEST_F(BadgeScreen, TheHomeButtonShowsFromLevel35WithItsCountAndOpensThePass) {
    // Grade, pass and claims are set before the home screen opens, so its first draw already has
    // the right count.
    data().badgeInfo.grade = 3;
    MakeVip(1);
    data().badgeInfo.rewardDict["0"] = 3;  // grade 0: both claimed
    auto* home =
        Open<UI_HomePanel>(UIConfig::UI_HomePanel, std::make_shared<PanelData_Home>(From::Boot));
    ASSERT_TRUE(home);
    Frames(3);
    eng::GameObject* page = home->homePage()->gameObject();
    ASSERT_TRUE(Active(page, "BadgePack"));
    EXPECT_TRUE(Active(page, "BadgePack/RedPoint"));
    // Grades 0 to 3 are reached, with two slots each: 8 slots, less the 2 claimed at grade 0,
    // leaves 6.
    EXPECT_EQ(TextOf(page, "BadgePack/RedPoint/Text"), "6");  // grades 1..3, free and VIP
    EXPECT_EQ(TextOf(page, "BadgePack/Caption/Text"), "VIP通行证");
    ASSERT_TRUE(Shot("badge_home"));
    Tap(page, "BadgePack");
    Frames(5);
    auto* panel = ui->GetPanel<UI_Badge>(UIConfig::UI_Badge);
    ASSERT_TRUE(panel);
    Frames(3);
    BaseCell<BadgeItemData>* row1 = CellOfGrade(panel, 1);
    ASSERT_TRUE(row1);
    Tap(row1->gameObject(), "Vip/Btn_Claim");
    Tap(panel->gameObject(), "Panel/Btn_Back");
    Frames(3);
    // The home page stayed open beneath the pass, so going back has to redraw its count: one VIP
    // claim takes 6 to 5.
    EXPECT_EQ(TextOf(page, "BadgePack/RedPoint/Text"), "5");
}

TEST_F(BadgeScreen, TheHomeButtonStaysHiddenBelowLevel35) {
    // Replaces SetUp's level 40 with the last level that hides the button; it must come before the
    // panel opens.
    DataMgr::SetLevel(34);
    auto* home =
        Open<UI_HomePanel>(UIConfig::UI_HomePanel, std::make_shared<PanelData_Home>(From::Boot));
    ASSERT_TRUE(home);
    Frames(3);
    EXPECT_FALSE(Active(home->homePage()->gameObject(), "BadgePack"));
}

}  // namespace
