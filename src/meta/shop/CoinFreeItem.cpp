/*
 * Grants the shop's free coins and shows whether they are still open. ClaimToday is static and
 * does the check, the grant and the mark, so it works without a row on screen; Btn_Claim adds the
 * sound, the animation and the redraw. Both the display and the grant depend on
 * dailyClaimedFreeCoinInShop, which this code sets but does not reset.
 */
#include "meta/shop/CoinFreeItem.h"

#include "assets/SoundMgr.h"
#include "core/App.h"
#include "core/EventMgr.h"
#include "core/MyLog.h"
#include "data/DataMgr.h"
#include "data/UserItemMgr.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "meta/home/UI_HomePanel.h"
#include "platform/MyPlatformUtils.h"
#include "ui/UIConfig.h"
#include "ui/UIMgr.h"

void CoinFreeItem::UpdateUI() {
    // With no item store the row looks claimed, so no button is offered.
    const bool open =
        UserItemMgr::Instance() && !UserItemMgr::Instance()->info().dailyClaimedFreeCoinInShop;
    if (objRedPoint) objRedPoint->SetActive(open);
    if (objBtnClaim) objBtnClaim->SetActive(open);
    if (objClaimed) objClaimed->SetActive(!open);
}

bool CoinFreeItem::ClaimToday() {
    UserItemMgr* items = UserItemMgr::Instance();
    if (!items || !DataMgr::Instance()) return false;
    UserItemInfo& info = DataMgr::GameData().userItemInfo;
    if (info.dailyClaimedFreeCoinInShop) {
        MyLog::Info("===>今日免费金币已领取");
        return false;
    }
    MyPlatformUtils::KDReport1("get_shop_free_coins");
    items->AddCoin(kFreeCoins);
    // Marked before the event goes out, so a listener already sees today's claim as taken.
    info.dailyClaimedFreeCoinInShop = true;
    ++info.claimedFreeCoinInShopCount;
    if (EventMgr* events = EventMgr::Instance()) events->ExecuteOnCoinChangedEvent();
    if (App* app = App::Instance()) app->SaveDataOnEndOfFrame();
    return true;
}

void CoinFreeItem::Btn_Claim() {
    SoundMgr::Click();
    if (!ClaimToday()) {
        // The coins may have been claimed by another route since the last draw, so the row is
        // refreshed here too.
        UpdateUI();
        return;
    }
    if (App* app = App::Instance()) app->PlayGetCoinAnim(App::sCoin_UIPos);
    UpdateUI();
    if (UIMgr* ui = UIMgr::Instance())
        if (auto* home = ui->GetPanel<UI_HomePanel>(UIConfig::UI_HomePanel))
            home->CheckShopTabRedPoint();
}

void CoinFreeItem::Describe(eng::ComponentFields& f) {
    f.Add("objRedPoint", &CoinFreeItem::objRedPoint);
    f.Add("objBtnClaim", &CoinFreeItem::objBtnClaim);
    f.Add("objClaimed", &CoinFreeItem::objClaimed);
    f.Method("Btn_Claim", &CoinFreeItem::Btn_Claim);
}
