/*
 * Ties the home and in-level screens to the rest of the app in two ways: component names mapped to
 * their types, and callbacks placed in static slots on App and on two of the screens. The
 * callbacks hold no panel; the ones that need an open panel look it up when they run, so panels
 * may come and go in between. A purchase reported through App's slot ends in RefreshAfterPurchase,
 * which updates whichever of the affected panels it finds.
 */
#include "game/screens/MainRoadScreens.h"

#include <memory>

#include "core/App.h"
#include "data/BadgeMgr.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/render/RenderComponents.h"
#include "game/screens/UI_ExitDialog.h"
#include "game/screens/UI_FailPanel.h"
#include "game/screens/UI_GamePanel.h"
#include "game/screens/UI_GamePrepareAnim.h"
#include "game/screens/UI_GuideDialog.h"
#include "game/screens/UI_PauseDialog.h"
#include "game/screens/UI_PrepareDialog.h"
#include "game/screens/UI_PrepareHelp.h"
#include "game/screens/UI_PrepareItem.h"
#include "game/screens/UI_PrepareTutorial.h"
#include "game/screens/UI_PropDialog.h"
#include "game/screens/UI_ReviveDialog.h"
#include "game/screens/UI_TutorialDialog.h"
#include "game/screens/UI_WinPanel.h"
#include "meta/badge/BadgePack.h"
#include "meta/badge/BadgePreview.h"
#include "meta/badge/BadgeRewardItem.h"
#include "meta/badge/BadgeSVController.h"
#include "meta/badge/UI_Badge.h"
#include "meta/badge/UI_BadgeCell.h"
#include "meta/badge/UI_BadgeExtraDialog.h"
#include "meta/badge/UI_BadgeFooterCell.h"
#include "meta/badge/UI_BadgeScrollView.h"
#include "meta/badge/UI_VipDialog.h"
#include "meta/badge/UI_VipResultDialog.h"
#include "meta/daily/UI_DailyReward.h"
#include "meta/daily/UI_DailyRewardCell.h"
#include "meta/endless/UI_EndlessItem.h"
#include "meta/endless/UI_EndlessTreasure.h"
#include "meta/entry/UI_EntryReward.h"
#include "meta/home/HomeBtnEffect.h"
#include "meta/home/HomePage.h"
#include "meta/home/HomeTabItem.h"
#include "meta/home/HomeTabMgr.h"
#include "meta/home/HorMoveInput.h"
#include "meta/home/PassiveSV.h"
#include "meta/home/PowerPack.h"
#include "meta/home/UI_BtnPlay.h"
#include "meta/home/UI_ComingSoon.h"
#include "meta/home/UI_HomePanel.h"
#include "meta/racing/RacingScreens.h"
#include "meta/redeem/UI_RedeemCodeDialog.h"
#include "meta/savingpot/UI_SavingPot.h"
#include "meta/shop/UI_SendGoodResultDialog.h"
#include "ui/CoinPack.h"
#include "ui/UIConfig.h"
#include "ui/UIMgr.h"
#include "ui/UI_CoinFlyAnim.h"

// The string is the key under which a layout finds the type. Each key here equals its class name,
// but it is a separate literal: renaming a class does not change it, and changing the string
// breaks the layouts that still use the old one.
void MainRoadScreens::Register() {
    auto& r = eng::ComponentRegistry::Shared();
    eng::RegisterRenderComponents(r);  // the feature buttons' idle clips
    r.Register<UI_HomePanel>("UI_HomePanel");
    r.Register<HomePage>("HomePage");
    r.Register<PassiveSV>("PassiveSV");
    r.Register<HorMoveInput>("HorMoveInput");
    r.Register<HomeTabMgr>("HomeTabMgr");
    r.Register<HomeTabItem>("HomeTabItem");
    r.Register<HomeBtnEffect>("HomeBtnEffect");
    r.Register<UI_BtnPlay>("UI_BtnPlay");
    r.Register<PowerPack>("PowerPack");
    r.Register<CoinPack>("CoinPack");
    r.Register<UI_ComingSoon>("UI_ComingSoon");
    r.Register<UI_RedeemCodeDialog>("UI_RedeemCodeDialog");
    r.Register<UI_GamePanel>("UI_GamePanel");
    r.Register<UI_WinPanel>("UI_WinPanel");
    r.Register<UI_FailPanel>("UI_FailPanel");
    r.Register<UI_ReviveDialog>("UI_ReviveDialog");
    r.Register<UI_PauseDialog>("UI_PauseDialog");
    r.Register<UI_ExitDialog>("UI_ExitDialog");
    r.Register<UI_PropDialog>("UI_PropDialog");
    r.Register<UI_CoinFlyAnim>("UI_CoinFlyAnim");
    r.Register<UI_PrepareDialog>("UI_PrepareDialog");
    r.Register<UI_PrepareItem>("UI_PrepareItem");
    r.Register<UI_PrepareTutorial>("UI_PrepareTutorial");
    r.Register<UI_PrepareHelp>("UI_PrepareHelp");
    r.Register<UI_GamePrepareAnim>("UI_GamePrepareAnim");
    r.Register<UI_TutorialDialog>("UI_TutorialDialog");
    r.Register<UI_GuideDialog>("UI_GuideDialog");
    r.Register<UI_Badge>("UI_Badge");
    r.Register<BadgeSVController>("BadgeSVController");
    r.Register<UI_BadgeCell>("UI_BadgeCell");
    r.Register<UI_BadgeHeaderCell>("UI_BadgeHeaderCell");
    r.Register<UI_BadgeFooterCell>("UI_BadgeFooterCell");
    r.Register<BadgeRewardItem>("BadgeRewardItem");
    r.Register<UI_VipDialog>("UI_VipDialog");
    r.Register<UI_VipResultDialog>("UI_VipResultDialog");
    r.Register<UI_BadgeExtraDialog>("UI_BadgeExtraDialog");
    r.Register<UI_BadgeHelp>("UI_BadgeHelp");
    r.Register<BadgePack>("BadgePack");
    r.Register<BadgePreview>("BadgePreview");
    r.Register<UI_BadgeScrollView>("UI_BadgeScrollView");
    r.Register<UI_SavingPot>("UI_SavingPot");
    r.Register<UI_DailyReward>("UI_DailyReward");
    r.Register<UI_DailyRewardCell>("UI_DailyRewardCell");
    r.Register<UI_EndlessTreasure>("UI_EndlessTreasure");
    r.Register<UI_EndlessItem>("UI_EndlessItem");
    r.Register<UI_AddToDesktop>("UI_AddToDesktop");
    r.Register<UI_AddToMyApp>("UI_AddToMyApp");
    // The racing screens keep their own list of types, so a new one belongs there and not above.
    RacingScreens::Register();
}

// Assigning a slot replaces what it held, so a second call leaves the same callbacks in place.
// None of the lambdas captures anything, which means no screen has to stay alive for its callback
// to be valid.
void MainRoadScreens::InstallHooks() {
    // The shell opens the home panel itself; the coin flight is this panel's.
    App::sPlayCoinFly = [](eng::Vec3 target) { UI_CoinFlyAnim::Play(target); };
    // The playing screen's tutorial button reopens the table's tutorials.
    UI_GamePanel::sTutorialAt = [](int level) {
        // Read only after IsTutorialLevel has answered true, so the default contents never reach
        // the caller. For a level without a tutorial the answer is -1 in place of an id.
        TutorialInfo info;
        return UI_TutorialDialog::IsTutorialLevel(level, info) ? static_cast<int>(info.tutorialId)
                                                               : -1;
    };
    App::sRefreshAfterPurchase = [](int productId) { RefreshAfterPurchase(productId); };
    // A revive bundle's goods dialog revives the failed level as it closes; the
    // revive dialog may be gone by then, so it is looked up at that moment.
    UI_SendGoodResultDialog::sReviveByBuyReviveBundle = [] {
        // Either the manager or the dialog may be null at this moment; the callback then does
        // nothing.
        UIMgr* ui = UIMgr::Instance();
        if (auto* dlg = ui ? ui->GetPanel<UI_ReviveDialog>(UIConfig::UI_ReviveDialog) : nullptr)
            dlg->ReviveByBuyReviveBundle();
    };
}

// The product checks are independent, not alternatives. A saving-pot product, for example, updates
// the pot's panel first and the home page's red point further down. A badge or pot panel that is
// not found is skipped without holding up the rest.
void MainRoadScreens::RefreshAfterPurchase(int productId) {
    UIMgr* ui = UIMgr::Instance();
    if (!ui) return;
    if (BadgeMgr::VipTypeOfProduct(productId) > 0)
        if (auto* badge = ui->GetPanel<UI_Badge>(UIConfig::UI_Badge)) badge->Refresh();
    if (App::IsSavingPotProduct(productId))
        if (auto* pot = ui->GetPanel<UI_SavingPot>(UIConfig::UI_SavingPot)) pot->UpdateUI();
    // What follows needs the home page, so this early return has to stay below the badge and pot
    // updates; placed above them, it would leave those panels stale whenever the home page is
    // missing.
    auto* home = ui->GetPanel<UI_HomePanel>(UIConfig::UI_HomePanel);
    HomePage* page = home ? home->homePage() : nullptr;
    if (!page) return;
    if (productId == 7001) page->UpdateFirstChargeVisible();
    if (App::IsSavingPotProduct(productId)) page->CheckSavingPotRedPoint();
}
