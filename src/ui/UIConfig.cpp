/*
 * Builds the list of panel configs on the first call and hands out the same one afterwards. It
 * holds pointers to the constants in UIConfig, which live as long as the program, so nothing is
 * copied or freed. A new constant does not appear by itself and has to be added by hand.
 */
#include "ui/UIConfig.h"

const std::vector<const PanelConfig*>& UIConfig::All() {
    // UI_PaySheet and UI_VideoPlayer are not in this list, so code that walks it does not meet
    // them; they are reached through their constants.
    static const std::vector<const PanelConfig*> all = {
        &UI_GamePanel, &UI_HomePanel, &UI_WinPanel, &UI_FailPanel, &UI_Setting, &UI_RedeemCodeDialog, &UI_ComingSoon, &UI_PowerDialog, &UI_ShopDialog, &UI_FreeCoinInShopTip, &UI_SendGoodResultDialog, &UI_PauseDialog, &UI_ExitDialog, &UI_PropDialog, &UI_ReviveDialog, &UI_TutorialDialog, &UI_GuideDialog, &UI_CoinFlyAnim, &UI_ImageFly, &UI_Badge, &UI_BadgeHelp, &UI_VipDialog, &UI_VipResultDialog, &UI_BadgeExtraDialog, &UI_BadgeFlyAnim, &UI_XinYunLiBaoDialog, &UI_ZhiZunLiBaoDialog, &UI_RankDialog, &UI_RankHelp, &UI_ReqUserInfo, &UI_EndlessTreasure, &UI_YXQDialog, &UI_ShareDialog, &UI_AddToMyApp, &UI_AddToDesktop, &UI_Subscribe, &UI_SubscribeHelp, &UI_MenuDialog, &UI_PrepareDialog, &UI_PrepareHelp, &UI_PrepareTutorial, &UI_GamePrepareAnim, &UI_EmailDialog, &UI_EmailDetail, &UI_EmailRewardDialog, &UI_FirstCharge, &UI_WeekCard, &UI_IgnoreVideoHelp, &UI_PowerLimitHelp, &UI_WeekCardExpires, &UI_IgnoreVideoCard, &UI_WeekCardDaily, &UI_VersionSubscribe, &UI_ReturnGift, &UI_UserProfile, &UI_SelectProvince, &UI_ConfirmDialog, &UI_DailyReward, &UI_SavingPot, &UI_YinSiXieYi, &UI_RacingCD, &UI_RacingUnderWay, &UI_RacingReset, &UI_RacingFinish, &UI_RaceMatch, &UI_RacingWin, &UI_RaceHelp,
    };
    return all;
}
