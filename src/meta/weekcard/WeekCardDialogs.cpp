/*
 * Runs two pop-ups of the week card. The daily one takes its rewards and an optional item to
 * complete from the opener's panel data, and grants the rewards if the day's claim is still open.
 * The expiry notice shows the time left and leads to the card panel.
 */
#include "meta/weekcard/WeekCardDialogs.h"

#include "assets/SoundMgr.h"
#include "core/App.h"
#include "core/MyLog.h"
#include "core/MyTimeUtils.h"
#include "data/DataMgr.h"
#include "data/UserItemMgr.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/ui/Text.h"
#include "meta/weekcard/PanelData_WCDaily.h"
#include "meta/weekcard/UI_WeekCard.h"
#include "ui/SpriteWithText.h"
#include "ui/UIConfig.h"
#include "ui/UIMgr.h"

void UI_WeekCardDaily::OnShow(PanelDataPtr panelData) {
    UIPanel::OnShow(std::move(panelData));
    ShowAime(nullptr, 0);
    if (SoundMgr* sound = SoundMgr::Instance()) sound->PlayBuySuccess();
    auto data = DataAs<PanelData_WCDaily>();
    // Opened without data, the pop-up has no rewards to show and nobody waiting on it.
    _rewardList = data ? data->rewardList : std::vector<RewardPair>{};
    _clostItem = data ? data->closeAAItem : nullptr;
    // Marks the pop-up as shown, which is separate from the claim: putting it off sets this too.
    if (DataMgr::Instance()) DataMgr::GameData().userItemInfo.dailyPopedWeekCardDailyReward = true;
    SpriteWithText::Fill(_stArray, _rewardList);
}

void UI_WeekCardDaily::Btn_Claim() {
    SoundMgr::Click();
    // One claim a day, whichever of the card panel and this pop-up made it.
    if (UI_WeekCard::ClaimedToday()) {
        MyLog::Info("===>周卡今日奖励已领取");
    } else if (App* app = App::Instance()) {
        app->GiveReward(_rewardList, App::sCoin_UIPos, App::sPower_UIPos, App::sProp_UIPos);
        // The same stamp UI_WeekCard::ClaimToday writes, so the card panel then shows the day as
        // claimed.
        DataMgr::GameData().userItemInfo.wcClaimedTimeMs = MyTimeUtils::Now();
        app->SaveDataOnEndOfFrame();
    }
    Close();
}

void UI_WeekCardDaily::Btn_LateOn() {
    // Leaves the claim time untouched, so today's reward can still be taken in the card panel.
    Close();
}

void UI_WeekCardDaily::OnClose() {
    // Done on closing rather than in the buttons, so the waiting opener goes on after a claim and
    // after a postponement alike. Dropping the pointer keeps the item from being completed twice.
    if (_clostItem) _clostItem->Complete({});
    _clostItem = nullptr;
}

void UI_WeekCardDaily::Describe(eng::ComponentFields& f) {
    UIPanel::Describe(f);
    f.Add("_stArray", &UI_WeekCardDaily::_stArray);
    f.Method("Btn_Claim", &UI_WeekCardDaily::Btn_Claim);
    f.Method("Btn_LateOn", &UI_WeekCardDaily::Btn_LateOn);
}

std::string UI_WeekCardExpires::TimeText(int restSeconds) {
    // Whole minutes only: 119 seconds are formatted as 1 minute.
    return "周卡剩余时间:<color=#ff0000>" + MyTimeUtils::FormatMinuteTo_ddhhmm(restSeconds / 60) +
           "</color>";
}

void UI_WeekCardExpires::OnShow(PanelDataPtr panelData) {
    UIPanel::OnShow(std::move(panelData));
    ShowAime(nullptr, 0);
    UserItemMgr* items = UserItemMgr::Instance();
    // The time is written once on showing and doesn't count down while the notice is open; without
    // a UserItemMgr it is 0.
    if (_lbTime) _lbTime->SetText(TimeText(items ? items->weekCardCDS : 0));
}

void UI_WeekCardExpires::Btn_Go() {
    SoundMgr::Click();
    UIMgr::Instance()->AsyncOpenPanel(UIConfig::UI_WeekCard, nullptr);
    Close();
}

void UI_WeekCardExpires::Btn_Close() {
    SoundMgr::Click();
    Close();
}

void UI_WeekCardExpires::Describe(eng::ComponentFields& f) {
    UIPanel::Describe(f);
    f.Add("_lbTime", &UI_WeekCardExpires::_lbTime);
    f.Method("Btn_Go", &UI_WeekCardExpires::Btn_Go);
    f.Method("Btn_Close", &UI_WeekCardExpires::Btn_Close);
}
