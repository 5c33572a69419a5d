/*
 * A table of constants, one for each panel, giving its key, its layer and how many instances it
 * may have. Being static inline, each constant is a single object across the whole program, so the
 * pointers UIConfig::All() collects and a reference taken elsewhere mean the same entry. All
 * entries are Singleton, and no entry uses the BG layer. The key string repeats the constant's
 * name, and since it also names the layout and the live instance, two entries must not share one.
 */
#pragma once
// Every panel of the game, in declaration order. Each key names its layout
// (through the resQueue table) and its panel class of the same name.
#include "ui/PanelConfig.h"

// The values follow the field order of PanelConfig: key, layer, type. The two enums are scoped, so
// swapping them does not compile, but a mistyped key does and would only show up when the panel is
// looked up.
struct UIConfig {
    // This entry and the next three are the ones on the Panel layer, numbered 1, below Pop at 2.
    static inline const PanelConfig UI_GamePanel{"UI_GamePanel", UILayer::Panel, UIType::Singleton};
    static inline const PanelConfig UI_HomePanel{"UI_HomePanel", UILayer::Panel, UIType::Singleton};
    static inline const PanelConfig UI_WinPanel{"UI_WinPanel", UILayer::Panel, UIType::Singleton};
    static inline const PanelConfig UI_FailPanel{"UI_FailPanel", UILayer::Panel, UIType::Singleton};
    // From here to UI_ReturnGift every entry is on Pop. Pop and Singleton are also the defaults of
    // PanelConfig, so writing them out changes nothing but keeps each row complete.
    static inline const PanelConfig UI_Setting{"UI_Setting", UILayer::Pop, UIType::Singleton};
    static inline const PanelConfig UI_RedeemCodeDialog{"UI_RedeemCodeDialog", UILayer::Pop,
                                                        UIType::Singleton};
    static inline const PanelConfig UI_ComingSoon{"UI_ComingSoon", UILayer::Pop, UIType::Singleton};
    static inline const PanelConfig UI_PowerDialog{"UI_PowerDialog", UILayer::Pop,
                                                   UIType::Singleton};
    static inline const PanelConfig UI_ShopDialog{"UI_ShopDialog", UILayer::Pop, UIType::Singleton};
    static inline const PanelConfig UI_FreeCoinInShopTip{"UI_FreeCoinInShopTip", UILayer::Pop,
                                                         UIType::Singleton};
    // The key has "Good" without an s, unlike PanelData_SendGoods; copy it exactly, as it is
    // matched as text.
    static inline const PanelConfig UI_SendGoodResultDialog{"UI_SendGoodResultDialog", UILayer::Pop,
                                                            UIType::Singleton};
    static inline const PanelConfig UI_PauseDialog{"UI_PauseDialog", UILayer::Pop,
                                                   UIType::Singleton};
    static inline const PanelConfig UI_ExitDialog{"UI_ExitDialog", UILayer::Pop, UIType::Singleton};
    static inline const PanelConfig UI_PropDialog{"UI_PropDialog", UILayer::Pop, UIType::Singleton};
    static inline const PanelConfig UI_ReviveDialog{"UI_ReviveDialog", UILayer::Pop,
                                                    UIType::Singleton};
    static inline const PanelConfig UI_TutorialDialog{"UI_TutorialDialog", UILayer::Pop,
                                                      UIType::Singleton};
    static inline const PanelConfig UI_GuideDialog{"UI_GuideDialog", UILayer::Pop,
                                                   UIType::Singleton};
    // The entries ending in Anim are configured like the dialogs, on Pop and as Singleton, so they
    // get no layer of their own.
    static inline const PanelConfig UI_CoinFlyAnim{"UI_CoinFlyAnim", UILayer::Pop,
                                                   UIType::Singleton};
    // RegisterServiceComponents registers a component under this same string, so a rename has to
    // change both places as well as the layout's alias.
    static inline const PanelConfig UI_ImageFly{"UI_ImageFly", UILayer::Pop, UIType::Singleton};
    static inline const PanelConfig UI_Badge{"UI_Badge", UILayer::Pop, UIType::Singleton};
    // A Help entry has its own key apart from the panel it is named after, so the two count as
    // separate live instances.
    static inline const PanelConfig UI_BadgeHelp{"UI_BadgeHelp", UILayer::Pop, UIType::Singleton};
    static inline const PanelConfig UI_VipDialog{"UI_VipDialog", UILayer::Pop, UIType::Singleton};
    static inline const PanelConfig UI_VipResultDialog{"UI_VipResultDialog", UILayer::Pop,
                                                       UIType::Singleton};
    static inline const PanelConfig UI_BadgeExtraDialog{"UI_BadgeExtraDialog", UILayer::Pop,
                                                        UIType::Singleton};
    static inline const PanelConfig UI_BadgeFlyAnim{"UI_BadgeFlyAnim", UILayer::Pop,
                                                    UIType::Singleton};
    static inline const PanelConfig UI_XinYunLiBaoDialog{"UI_XinYunLiBaoDialog", UILayer::Pop,
                                                         UIType::Singleton};
    static inline const PanelConfig UI_ZhiZunLiBaoDialog{"UI_ZhiZunLiBaoDialog", UILayer::Pop,
                                                         UIType::Singleton};
    static inline const PanelConfig UI_RankDialog{"UI_RankDialog", UILayer::Pop, UIType::Singleton};
    static inline const PanelConfig UI_RankHelp{"UI_RankHelp", UILayer::Pop, UIType::Singleton};
    static inline const PanelConfig UI_ReqUserInfo{"UI_ReqUserInfo", UILayer::Pop,
                                                   UIType::Singleton};
    static inline const PanelConfig UI_EndlessTreasure{"UI_EndlessTreasure", UILayer::Pop,
                                                       UIType::Singleton};
    static inline const PanelConfig UI_YXQDialog{"UI_YXQDialog", UILayer::Pop, UIType::Singleton};
    static inline const PanelConfig UI_ShareDialog{"UI_ShareDialog", UILayer::Pop,
                                                   UIType::Singleton};
    static inline const PanelConfig UI_AddToMyApp{"UI_AddToMyApp", UILayer::Pop, UIType::Singleton};
    static inline const PanelConfig UI_AddToDesktop{"UI_AddToDesktop", UILayer::Pop,
                                                    UIType::Singleton};
    static inline const PanelConfig UI_Subscribe{"UI_Subscribe", UILayer::Pop, UIType::Singleton};
    static inline const PanelConfig UI_SubscribeHelp{"UI_SubscribeHelp", UILayer::Pop,
                                                     UIType::Singleton};
    static inline const PanelConfig UI_MenuDialog{"UI_MenuDialog", UILayer::Pop, UIType::Singleton};
    static inline const PanelConfig UI_PrepareDialog{"UI_PrepareDialog", UILayer::Pop,
                                                     UIType::Singleton};
    static inline const PanelConfig UI_PrepareHelp{"UI_PrepareHelp", UILayer::Pop,
                                                   UIType::Singleton};
    static inline const PanelConfig UI_PrepareTutorial{"UI_PrepareTutorial", UILayer::Pop,
                                                       UIType::Singleton};
    static inline const PanelConfig UI_GamePrepareAnim{"UI_GamePrepareAnim", UILayer::Pop,
                                                       UIType::Singleton};
    static inline const PanelConfig UI_EmailDialog{"UI_EmailDialog", UILayer::Pop,
                                                   UIType::Singleton};
    static inline const PanelConfig UI_EmailDetail{"UI_EmailDetail", UILayer::Pop,
                                                   UIType::Singleton};
    static inline const PanelConfig UI_EmailRewardDialog{"UI_EmailRewardDialog", UILayer::Pop,
                                                         UIType::Singleton};
    static inline const PanelConfig UI_FirstCharge{"UI_FirstCharge", UILayer::Pop,
                                                   UIType::Singleton};
    // UI_WeekCard, UI_WeekCardExpires and UI_WeekCardDaily are three independent entries; the
    // shared beginning of their keys has no meaning in this table.
    static inline const PanelConfig UI_WeekCard{"UI_WeekCard", UILayer::Pop, UIType::Singleton};
    static inline const PanelConfig UI_IgnoreVideoHelp{"UI_IgnoreVideoHelp", UILayer::Pop,
                                                       UIType::Singleton};
    static inline const PanelConfig UI_PowerLimitHelp{"UI_PowerLimitHelp", UILayer::Pop,
                                                      UIType::Singleton};
    static inline const PanelConfig UI_WeekCardExpires{"UI_WeekCardExpires", UILayer::Pop,
                                                       UIType::Singleton};
    static inline const PanelConfig UI_IgnoreVideoCard{"UI_IgnoreVideoCard", UILayer::Pop,
                                                       UIType::Singleton};
    static inline const PanelConfig UI_WeekCardDaily{"UI_WeekCardDaily", UILayer::Pop,
                                                     UIType::Singleton};
    static inline const PanelConfig UI_VersionSubscribe{"UI_VersionSubscribe", UILayer::Pop,
                                                        UIType::Singleton};
    static inline const PanelConfig UI_ReturnGift{"UI_ReturnGift", UILayer::Pop, UIType::Singleton};
    // The desktop host's payment sheet and stand-in video (over everything).
    static inline const PanelConfig UI_PaySheet{"UI_PaySheet", UILayer::Guide, UIType::Singleton};
    static inline const PanelConfig UI_VideoPlayer{"UI_VideoPlayer", UILayer::Guide,
                                                   UIType::Singleton};
    // Back on Pop from here to the end. In UIConfig::All() this entry comes directly after
    // UI_ReturnGift.
    static inline const PanelConfig UI_UserProfile{"UI_UserProfile", UILayer::Pop,
                                                   UIType::Singleton};
    static inline const PanelConfig UI_SelectProvince{"UI_SelectProvince", UILayer::Pop,
                                                      UIType::Singleton};
    // Also registered by RegisterServiceComponents under the same string, so the two names have to
    // stay equal.
    static inline const PanelConfig UI_ConfirmDialog{"UI_ConfirmDialog", UILayer::Pop,
                                                     UIType::Singleton};
    static inline const PanelConfig UI_DailyReward{"UI_DailyReward", UILayer::Pop,
                                                   UIType::Singleton};
    static inline const PanelConfig UI_SavingPot{"UI_SavingPot", UILayer::Pop, UIType::Singleton};
    static inline const PanelConfig UI_YinSiXieYi{"UI_YinSiXieYi", UILayer::Pop, UIType::Singleton};
    static inline const PanelConfig UI_RacingCD{"UI_RacingCD", UILayer::Pop, UIType::Singleton};
    static inline const PanelConfig UI_RacingUnderWay{"UI_RacingUnderWay", UILayer::Pop,
                                                      UIType::Singleton};
    static inline const PanelConfig UI_RacingReset{"UI_RacingReset", UILayer::Pop,
                                                   UIType::Singleton};
    static inline const PanelConfig UI_RacingFinish{"UI_RacingFinish", UILayer::Pop,
                                                    UIType::Singleton};
    // Two names here, this one and UI_RaceHelp, begin with Race while their neighbours begin with
    // Racing, so a key guessed from a neighbour will not match.
    static inline const PanelConfig UI_RaceMatch{"UI_RaceMatch", UILayer::Pop, UIType::Singleton};
    static inline const PanelConfig UI_RacingWin{"UI_RacingWin", UILayer::Pop, UIType::Singleton};
    // The last entry here and in UIConfig::All(). A panel added after it should go at the end of
    // that list too, to keep both in the same order.
    static inline const PanelConfig UI_RaceHelp{"UI_RaceHelp", UILayer::Pop, UIType::Singleton};
};
