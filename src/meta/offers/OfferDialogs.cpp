/*
 * Shows purchase offers and a free gift for returning players. OfferDialog holds the common flow:
 * subclasses supply a product id and a click guard, OnShow fills price and rewards from the
 * configuration, and Btn_Buy just starts the purchase. The panel closes when the success event for
 * its own product arrives, which it listens for while enabled. UI_ReturnGift stands apart: it
 * grants its rewards directly, and completes the waiting item it was opened for when it closes.
 */
#include "meta/offers/OfferDialogs.h"

#include "assets/SoundMgr.h"
#include "config/ConfigMgr.h"
#include "core/App.h"
#include "core/EventMgr.h"
#include "core/MyLog.h"
#include "core/PurchaseMgr.h"
#include "data/DataMgr.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/StrFormat.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "meta/home/HomePage.h"
#include "meta/home/UI_HomePanel.h"
#include "meta/shop/BundleItem.h"
#include "ui/SpriteWithText.h"
#include "ui/UIConfig.h"
#include "ui/UIMgr.h"

namespace {
// Null when the configuration is not there; callers must check the result.
const IAPItem* Product(int productId) {
    return ConfigMgr::Instance() ? ConfigMgr::Instance()->GetIAPItem(productId) : nullptr;
}
}  // namespace

void OfferDialog::OnShow(PanelDataPtr panelData) {
    UIPanel::OnShow(std::move(panelData));
    ShowAime(nullptr, 0);
    const IAPItem* item = Product(ProductId());
    if (!item) return;
    if (_lbRMB) _lbRMB->SetText(eng::StrFormat("{0}元", item->rbm));
    SpriteWithText::Fill(_stArray, item->rewardList);
    // Slots and rewards are paired by index and either list may be the shorter, so both bounds are
    // needed: with 3 slots and 5 rewards, indexes 0 to 2 are handled.
    for (size_t i = 0; i < _stArray.size() && i < item->rewardList.size(); ++i)
        BundleItem::FixInfinitePowerUnit(item->rewardList[i], _stArray[i]);
}

void OfferDialog::Btn_Buy() {
    // The guard is a static of the concrete dialog class, so closing and reopening the panel does
    // not reset it.
    if (Guard().PreventQuickTwiceClick(1.0f)) return;
    SoundMgr::Click();
    if (PurchaseMgr* purchases = PurchaseMgr::Instance()) purchases->Buy(ProductId());
}

void OfferDialog::Btn_Close() {
    SoundMgr::Click();
    Close();
}

void OfferDialog::OnEnable() {
    UIPanel::OnEnable();
    if (EventMgr* events = EventMgr::Instance())
        _buyToken = events->OnIAPBuySuccess.Add([this](int id) {
            // The event reports purchases of other products too, hence the comparison of ids.
            if (id == ProductId()) Close();
        });
}

void OfferDialog::OnDisable() {
    if (EventMgr* events = EventMgr::Instance()) events->OnIAPBuySuccess.Remove(_buyToken);
    _buyToken = 0;
    UIPanel::OnDisable();
}

void OfferDialog::Describe(eng::ComponentFields& f) {
    UIPanel::Describe(f);
    f.Add("_stArray", &OfferDialog::_stArray);
    f.Add("_lbRMB", &OfferDialog::_lbRMB);
    f.Method("Btn_Buy", &OfferDialog::Btn_Buy);
    f.Method("Btn_Close", &OfferDialog::Btn_Close);
}

// ---- First purchase ----

void UI_FirstCharge::OnShow(PanelDataPtr panelData) {
    OfferDialog::OnShow(std::move(panelData));
    HomePage::hasFirstChargeOpened = true;
    // Icons from an earlier showing are destroyed first, or reopening the panel would stack a
    // second set on top of them.
    for (eng::GameObject* old : _made) eng::Engine::Destroy(old);
    _made.clear();
    // The icons come from this lookup, while the price set by the base class comes from
    // ProductId(). Both have to mean the same offer when the configuration changes.
    const IAPItem* item =
        ConfigMgr::Instance() ? ConfigMgr::Instance()->GetFirstChargeIAPItem() : nullptr;
    if (!item || !_pfIcon) return;
    if (_lbCoin && !item->rewardList.empty())
        _lbCoin->SetText(eng::StrFormat("X{0}", item->rewardList[0].rewardCount));
    constexpr float kStep = 150;
    // Places rewards from up to but not including to, centred on the row's origin. Two icons start
    // at -150 * 1 / 2 = -75 and land on -75 and 75; three start at -150 and land on -150, 0 and
    // 150. A list that ends early just stops the loop.
    auto place = [&](eng::Transform* row, size_t from, size_t to) {
        if (!row) return;
        const float first = -kStep * (static_cast<float>(to - from) - 1) / 2;
        for (size_t i = from; i < to && i < item->rewardList.size(); ++i) {
            eng::GameObject* icon = _pfIcon->Instantiate(row);
            // Activated explicitly, so the icon shows even if the template itself is kept
            // inactive.
            icon->SetActive(true);
            if (auto* rt = dynamic_cast<eng::RectTransform*>(icon->transform()))
                rt->SetAnchoredPosition({first + kStep * static_cast<float>(i - from), 0});
            if (auto* st = icon->GetComponent<SpriteWithText>()) {
                st->Init(item->rewardList[i]);
                BundleItem::FixInfinitePowerUnit(item->rewardList[i], st);
            }
            _made.push_back(icon);
        }
    };
    place(_tRow0, 1, 3);
    place(_tRow1, 3, 6);
}

void UI_FirstCharge::OnClose() {
    UIMgr* ui = UIMgr::Instance();
    if (auto* home = ui ? ui->GetPanel<UI_HomePanel>(UIConfig::UI_HomePanel) : nullptr)
        if (HomePage* page = home->homePage()) page->UpdateFirstChargeVisible();
}

void UI_FirstCharge::Describe(eng::ComponentFields& f) {
    OfferDialog::Describe(f);
    f.Add("_pfIcon", &UI_FirstCharge::_pfIcon);
    f.Add("_tRow0", &UI_FirstCharge::_tRow0);
    f.Add("_tRow1", &UI_FirstCharge::_tRow1);
    f.Add("_lbCoin", &UI_FirstCharge::_lbCoin);
}

// ---- Returning player ----

std::vector<RewardPair> UI_ReturnGift::Rewards(bool paidBefore) {
    // Having paid before doubles the coins (500 to 1000) and the four counted props (1 to 2); the
    // three infinite rewards stay at 30 for everyone.
    const int props = paidBefore ? 2 : 1;
    return {{RewardID::Coin, paidBefore ? 1000 : 500},
            {RewardID::Prop_Infinite_Sandglass, 30},
            {RewardID::Prop_Infinite_FlyingThunder, 30},
            {RewardID::Infinite_Power, 30},
            {RewardID::Prop_FrozenTime, props},
            {RewardID::Prop_Bomb, props},
            {RewardID::Prop_Hammer, props},
            {RewardID::Prop_Vacuum, props}};
}

void UI_ReturnGift::OnShow(PanelDataPtr panelData) {
    UIPanel::OnShow(std::move(panelData));
    _item = WaitingItemOf(_mData);
    ShowAime(nullptr, 0);
    // The list is kept in a member so that Btn_Claim grants exactly what was shown. Without
    // DataMgr the player counts as not having paid.
    _rewardPairs = Rewards(DataMgr::Instance() && DataMgr::GameData().user_iap_count > 0);
    SpriteWithText::Fill(_spArr, _rewardPairs);
    for (size_t i = 0; i < _spArr.size() && i < _rewardPairs.size(); ++i)
        BundleItem::FixInfinitePowerUnit(_rewardPairs[i], _spArr[i]);
}

void UI_ReturnGift::Btn_Claim() {
    UserItemInfo& info = DataMgr::GameData().userItemInfo;
    if (info.hasClaimedReturnGift) {
        MyLog::Info("已领取....");
    } else {
        SoundMgr::Click();
        // The flag is set before the rewards go out, so a second press takes the branch above and
        // gives nothing. It is part of the game data, and the save requested below covers flag and
        // rewards together.
        info.hasClaimedReturnGift = true;
        if (App* app = App::Instance()) {
            app->GiveReward(_rewardPairs, App::sCoin_UIPos, App::sPower_UIPos, App::sProp_UIPos);
            app->SaveDataOnEndOfFrame();
        }
    }
    Close();
}

void UI_ReturnGift::OnClose() {
    // Completes the waiting item however the panel was closed, claimed or not. The pointer is then
    // dropped, so a repeated close does not complete it twice.
    if (_item) _item->Complete({});
    _item = nullptr;
}

void UI_ReturnGift::Describe(eng::ComponentFields& f) {
    UIPanel::Describe(f);
    f.Add("_spArr", &UI_ReturnGift::_spArr);
    f.Method("Btn_Claim", &UI_ReturnGift::Btn_Claim);
}
