/*
 * Turns a typed code into rewards. Btn_Exchange asks RedeemRules for a route: the newcomer gift is
 * granted straight from the button press, while other codes start the AsyncCheck coroutine, which
 * waits for the service and hands the filtered reply to OnReply. From there VIP, week card and
 * ordinary goods each take their own way to the wallet, a save request and the closing of the
 * dialog. A failed reply ends in a toast and leaves the dialog open for another try.
 */
#include "meta/redeem/UI_RedeemCodeDialog.h"

#include "assets/SoundMgr.h"
#include "config/ConfigMgr.h"
#include "core/App.h"
#include "core/EventMgr.h"
#include "core/MyLog.h"
#include "core/ObjCache.h"
#include "core/PurchaseMgr.h"
#include "data/UserItemMgr.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/StrFormat.h"
#include "engine/platform/Settings.h"
#include "engine/ui/InputField.h"
#include "meta/redeem/RedeemRules.h"
#include "net/MyHttp.h"
#include "platform/GameSettings.h"
#include "platform/PlayerInfo.h"
#include "ui/PanelData_SendGoods.h"
#include "ui/ToastMgr.h"
#include "ui/UIConfig.h"
#include "ui/UIMgr.h"

void UI_RedeemCodeDialog::OnShow(PanelDataPtr panelData) {
    UIPanel::OnShow(std::move(panelData));
    // Reset on every show, so a blocker left on by an earlier wait cannot lock the dialog.
    if (_objDontTouch) _objDontTouch->SetActive(false);
    ShowAime(nullptr, 0);
}

void UI_RedeemCodeDialog::Btn_Close() {
    SoundMgr::Click();
    Close();
}

void UI_RedeemCodeDialog::Toast(const char* msg) {
    if (ToastMgr* toast = ToastMgr::Instance()) toast->Tips(msg);
}

void UI_RedeemCodeDialog::Btn_Exchange() {
    MyLog::Info("===>Btn_Exchange");
    // The guard is static, so it also covers presses made after the dialog is closed and quickly
    // opened again.
    if (sPQDC.PreventQuickTwiceClick(1)) return;
    SoundMgr::Click();
    UserItemMgr* items = UserItemMgr::Instance();
    const std::string input = _input ? _input->value() : std::string();
    const std::string newcomer = eng::Settings::Instance().Get(setting::kNewcomerCode);
    using R = RedeemRules::InputRoute;
    // Without a UserItemMgr the gift counts as unused, so the newcomer code lands in the Newcomer
    // case, which then returns without granting.
    switch (RedeemRules::RouteFor(input, newcomer, items && items->NoobGiftUsed())) {
        case R::Empty:
            Toast(RedeemRules::kEmptyToast);
            return;
        case R::NewcomerUsed:
            Toast(RedeemRules::kUsedToast);
            return;
        case R::Newcomer:
            if (!items) return;
            // The flag is set before GiveReward because that call requests the save; flag and gift
            // are then both in place when the data is written.
            items->SetNoobGift(1);
            GiveReward(RedeemRules::NewcomerGift());
            return;
        case R::Service:
            // RouteFor only compares the trimmed text, so the code has to be trimmed again for the
            // service.
            StartRoutine(AsyncCheck(RedeemRules::TrimCode(input)));
            return;
    }
}

// The code is taken by value so that the coroutine frame owns it; the caller passes a temporary
// that does not outlive its statement.
eng::Routine UI_RedeemCodeDialog::AsyncCheck(std::string exchangeCode) {
    MyHttp* http = MyHttp::Instance();
    if (!http) {
        Toast(RedeemRules::kFailedToast);
        co_return;
    }
    // Switched on only after the http check, so the early return above cannot leave the dialog
    // blocked.
    if (_objDontTouch) _objDontTouch->SetActive(true);
    AAItemPtr item = http->ChangeCdKeyAAItem(PlayerInfo::Get().openId(), exchangeCode);
    co_await *item;
    std::vector<RewardPair> rewards;
    // The list lives inside item, so it is copied before item goes back to the cache. A reply of
    // another type leaves rewards empty, which OnReply treats as a failure.
    if (const auto* list = item->As<std::vector<RewardPair>>()) rewards = *list;
    ObjCache::Put(std::move(item));
    if (_objDontTouch) _objDontTouch->SetActive(false);
    OnReply(RedeemRules::Grantable(rewards));
}

void UI_RedeemCodeDialog::OnReply(const std::vector<RewardPair>& rewards) {
    using R = RedeemRules::ReplyRoute;
    switch (RedeemRules::RouteForReply(rewards)) {
        case R::Failed:
            Toast(RedeemRules::kFailedToast);
            return;
        case R::Vip:
            // The purchase-done event applies the tier and opens the VIP confirmation.
            if (UserItemMgr* items = UserItemMgr::Instance()) items->AddReward(rewards.front());
            if (App* app = App::Instance()) app->SaveDataOnEndOfFrame();
            Close();
            return;
        case R::WeekCard:
            DeliverWeekCard();
            Close();
            return;
        case R::Goods:
            GiveReward(rewards);
            return;
    }
}

// A week card from a code arrives as if it had been bought.
void UI_RedeemCodeDialog::DeliverWeekCard() {
    // What is granted comes from the product's configured reward list, not from the reply, which
    // only chose this route.
    const int productId = PurchaseMgr::kWeekCardProductId;
    const ConfigMgr* config = ConfigMgr::Instance();
    const IAPItem* product = config ? config->GetIAPItem(productId) : nullptr;
    UserItemMgr* items = UserItemMgr::Instance();
    // Collects what was really added, so the goods dialog lists the filtered rewards and not the
    // raw product list.
    std::vector<RewardPair> granted;
    if (product && items) {
        granted = RedeemRules::Grantable(product->rewardList);
        for (const RewardPair& r : granted) items->AddReward(r);
    }
    // Raised after the rewards are added, so listeners that read the wallet find the new amounts.
    if (EventMgr* events = EventMgr::Instance()) {
        events->ExecuteOnIAPBuySuccess(productId);
        events->ExecuteOnCoinChangedEvent();
    }
    if (App* app = App::Instance()) app->SaveDataOnEndOfFrame();
    if (UIMgr* ui = UIMgr::Instance()) {
        auto goods = std::make_shared<PanelData_SendGoods>(granted, PurchaseMgr::kBuySuccessTitle);
        goods->hasWeekCardBundle = true;
        ui->AsyncOpenPanel(UIConfig::UI_SendGoodResultDialog, goods);
    }
}

// Adds the list as given, without filtering: a service reply must pass through Grantable first, as
// AsyncCheck does.
void UI_RedeemCodeDialog::GiveReward(const std::vector<RewardPair>& list) {
    if (UserItemMgr* items = UserItemMgr::Instance())
        for (const RewardPair& r : list) items->AddReward(r);
    if (EventMgr* events = EventMgr::Instance()) events->ExecuteOnCoinChangedEvent();
    if (App* app = App::Instance()) app->SaveDataOnEndOfFrame();
    if (UIMgr* ui = UIMgr::Instance())
        ui->AsyncOpenPanel(UIConfig::UI_SendGoodResultDialog,
                           std::make_shared<PanelData_SendGoods>(list, RedeemRules::kSuccessTitle));
    Close();
}

void UI_RedeemCodeDialog::Describe(eng::ComponentFields& f) {
    UIPanel::Describe(f);
    f.Add("_input", &UI_RedeemCodeDialog::_input);
    f.Add("_objDontTouch", &UI_RedeemCodeDialog::_objDontTouch);
    f.Method("Btn_Close", &UI_RedeemCodeDialog::Btn_Close);
    f.Method("Btn_Exchange", &UI_RedeemCodeDialog::Btn_Exchange);
}
