/*
 * Shows the week card's state, sells it and grants its daily reward. OnShow reads the card's
 * validity and the last claim time once and sets the claimed, unclaimed and renew parts from them.
 * A claim goes through the static ClaimToday, which checks, grants, stamps the time and asks for a
 * save, after which the panel gives way to a result dialog. A purchase only starts here; the
 * success event closes the panel.
 */
#include "meta/weekcard/UI_WeekCard.h"

#include <memory>

#include "assets/SoundMgr.h"
#include "core/App.h"
#include "core/EventMgr.h"
#include "core/MyLog.h"
#include "core/MyTimeUtils.h"
#include "core/PurchaseMgr.h"
#include "data/DataMgr.h"
#include "data/UserItemMgr.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "meta/home/HomePage.h"
#include "meta/home/UI_HomePanel.h"
#include "ui/PanelData_SendGoods.h"
#include "ui/SpriteWithText.h"
#include "ui/UIConfig.h"
#include "ui/UIMgr.h"

std::string UI_WeekCard::DescText(bool running, int restSeconds) {
    // Without a running card restSeconds is ignored.
    if (!running) return "购买后立即生效,持续<color=#00ff00>7日</color>,可累计购买";
    // The formatter takes whole minutes and the division drops the rest: 3725 seconds become 62
    // minutes, and anything under 60 becomes 0.
    return "权益剩余<color=#00ff00>" + MyTimeUtils::FormatMinuteTo_ddhhmm(restSeconds / 60) +
           "</color>,可累计购买.";
}

// Compares the stored claim time with today, so the reward comes back with the new day and no flag
// needs resetting. Without a DataMgr it answers false.
bool UI_WeekCard::ClaimedToday() {
    return DataMgr::Instance() &&
           MyTimeUtils::IsToday(DataMgr::GameData().userItemInfo.wcClaimedTimeMs);
}

bool UI_WeekCard::ClaimToday() {
    UserItemMgr* items = UserItemMgr::Instance();
    // Checked here and not just by hiding the button, so a caller without the panel gets the same
    // rule.
    if (!items || !items->IsWeekCardValid() || ClaimedToday()) {
        MyLog::Info("===>周卡今日奖励已领取或周卡无效");
        return false;
    }
    for (const RewardPair& pair : sRewardPairs) items->AddReward(pair);
    // This stamp is what makes ClaimedToday true; the daily pop-up writes the same field, so a
    // claim in either place blocks the other.
    DataMgr::GameData().userItemInfo.wcClaimedTimeMs = MyTimeUtils::Now();
    // The rewards went straight into the items and include coins, so coin displays have to be
    // told.
    if (EventMgr* events = EventMgr::Instance()) events->ExecuteOnCoinChangedEvent();
    if (App* app = App::Instance()) app->SaveDataOnEndOfFrame();
    return true;
}

void UI_WeekCard::OnShow(PanelDataPtr panelData) {
    UIPanel::OnShow(std::move(panelData));
    ShowAime(nullptr, 0);
    HomePage::hasWeekCardOpened = true;
    UserItemMgr* items = UserItemMgr::Instance();
    _buyed = items && items->IsWeekCardValid();
    _todayClaimed = ClaimedToday();
    // At most one of the two shows, and neither without a running card.
    if (_objClaimed) _objClaimed->SetActive(_buyed && _todayClaimed);
    if (_objUnClaimed) _objUnClaimed->SetActive(_buyed && !_todayClaimed);
    if (_lbDesc) _lbDesc->SetText(DescText(_buyed, items ? items->weekCardCDS : 0));
    if (_objRenew) _objRenew->SetActive(_buyed);
    SpriteWithText::Fill(_stArray, sRewardPairs);
}

void UI_WeekCard::Btn_ClaimWCDaily() {
    SoundMgr::Click();
    // A refused claim leaves the panel open and shows no result dialog.
    if (!ClaimToday()) return;
    if (UIMgr* ui = UIMgr::Instance())
        ui->AsyncOpenPanel(UIConfig::UI_SendGoodResultDialog,
                           std::make_shared<PanelData_SendGoods>(sRewardPairs, kDailyTitle));
    Close();
}

void UI_WeekCard::Btn_Buy() {
    // Tested before the sound and the purchase, so a quick second press does neither. The guard is
    // static and therefore shared by every instance of the panel.
    if (_pqdc.PreventQuickTwiceClick(1.0f)) return;
    SoundMgr::Click();
    if (PurchaseMgr* purchases = PurchaseMgr::Instance()) purchases->Buy(kProductId);
}

void UI_WeekCard::Btn_IgnoreVideoHelp() {
    SoundMgr::Click();
    UIMgr::Instance()->AsyncOpenPanel(UIConfig::UI_IgnoreVideoHelp, nullptr);
}

void UI_WeekCard::Btn_PowerLimitHelp() {
    SoundMgr::Click();
    UIMgr::Instance()->AsyncOpenPanel(UIConfig::UI_PowerLimitHelp, nullptr);
}

void UI_WeekCard::Btn_Close() {
    SoundMgr::Click();
    Close();
}

void UI_WeekCard::OnClose() {
    UIMgr* ui = UIMgr::Instance();
    // The home panel may not be open; its red point is rechecked only if it is there.
    if (auto* home = ui ? ui->GetPanel<UI_HomePanel>(UIConfig::UI_HomePanel) : nullptr)
        if (HomePage* page = home->homePage()) page->CheckWeekCardRedPoint();
}

void UI_WeekCard::OnEnable() {
    UIPanel::OnEnable();
    if (EventMgr* events = EventMgr::Instance())
        _buyToken = events->OnIAPBuySuccess.Add([this](int id) {
            // Other products report through the same event, so only 8001 closes the panel. What it
            // shows was set in OnShow and would be out of date after the purchase.
            if (id == kProductId) Close();
        });
}

void UI_WeekCard::OnDisable() {
    if (EventMgr* events = EventMgr::Instance()) events->OnIAPBuySuccess.Remove(_buyToken);
    // The token is dropped with its subscription; OnEnable takes a new one.
    _buyToken = 0;
    UIPanel::OnDisable();
}

void UI_WeekCard::Describe(eng::ComponentFields& f) {
    UIPanel::Describe(f);
    f.Add("_objClaimed", &UI_WeekCard::_objClaimed);
    f.Add("_objUnClaimed", &UI_WeekCard::_objUnClaimed);
    f.Add("_lbDesc", &UI_WeekCard::_lbDesc);
    f.Add("_objRenew", &UI_WeekCard::_objRenew);
    f.Add("_stArray", &UI_WeekCard::_stArray);
    f.Method("Btn_ClaimWCDaily", &UI_WeekCard::Btn_ClaimWCDaily);
    f.Method("Btn_Buy", &UI_WeekCard::Btn_Buy);
    f.Method("Btn_IgnoreVideoHelp", &UI_WeekCard::Btn_IgnoreVideoHelp);
    f.Method("Btn_PowerLimitHelp", &UI_WeekCard::Btn_PowerLimitHelp);
    f.Method("Btn_Close", &UI_WeekCard::Btn_Close);
}
