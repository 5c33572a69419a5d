/*
 * Offers a way on after a failed level: revive for coins, buy a bundle, or give up. OnShow hands
 * the fail reason to ShowFail, which fills the texts and stores _reviveCoin, the price that
 * Btn_Buy later charges and UpdateCoin recolours against. A bundle purchase only starts here; the
 * revive comes later through ReviveByBuyReviveBundle. Both revive paths first ask FailedLevel
 * whether there is still a failed level. Separately, the pointer handlers and Update time a held
 * finger and let SetHidden fade the dialog out and back.
 */
#include "game/screens/UI_ReviveDialog.h"

#include <algorithm>
#include <stdexcept>

#include "config/ConfigMgr.h"
#include "core/EventMgr.h"
#include "core/PurchaseMgr.h"
#include "data/RacingMgr.h"
#include "data/UserItemMgr.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/StrFormat.h"
#include "engine/core/Time.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/DravelinGame.h"
#include "game/screens/CoinPriceLabel.h"
#include "platform/KDReport.h"
#include "platform/MyPlatformUtils.h"
#include "ui/UIConfig.h"
#include "ui/UIMgr.h"

namespace {

// The three tables share one index from PriceIndex, so they must keep the same length, and the
// clamp there must follow if that length changes.
constexpr int kReviveCoins[5] = {900, 1900, 2900, 3900, 4900};
constexpr const char* kReviveDiscount[5] = {"5折", "4.2折", "3.7折", "3.3折", "3折"};
constexpr const char* kSuperReviveDiscount[5] = {"4折", "3.9折", "3.9折", "3.8折", "3.8折"};

// Maps a revive count to a table slot: 0 gives slot 0 (900 coins), 2 gives slot 2 (2900), and 7 is
// held at slot 4 (4900). Negative counts land on slot 0.
int PriceIndex(int reviveCount) {
    return std::clamp(reviveCount, 0, 4);
}

int Coins() {
    return UserItemMgr::Instance() ? UserItemMgr::Instance()->GetCoin() : 0;
}

// The level this dialog can revive: one that is still failed.
DravelinGame* FailedLevel() {
    DravelinGame* game = DravelinGame::Instance;
    if (!game || !game->HasLevel() || game->Data().State != DravelinGameState::Fail) return nullptr;
    return game;
}

// Bobs the rect 20 units up from where it stands now and back, one second each way, without end.
// The start height is read once at the call, while the setter rereads x on every step, so a
// horizontal move made meanwhile is kept.
eng::TweenPtr FloatUpAndBack(eng::RectTransform* rt) {
    float y = rt->anchoredPosition().y;
    return eng::Tween::To<float>([rt] { return rt->anchoredPosition().y; },
                                 [rt](float v) {
                                     rt->SetAnchoredPosition({rt->anchoredPosition().x, v});
                                 },
                                 y + 20, 1.0f)
        ->SetLoops(-1, eng::LoopType::Yoyo)
        ->SetTarget(rt);
}

}  // namespace

int UI_ReviveDialog::ReviveCoinFor(int reviveCount) {
    return kReviveCoins[PriceIndex(reviveCount)];
}

std::string UI_ReviveDialog::ReviveDiscountFor(int reviveCount) {
    return kReviveDiscount[PriceIndex(reviveCount)];
}

std::string UI_ReviveDialog::SuperReviveDiscountFor(int reviveCount) {
    return kSuperReviveDiscount[PriceIndex(reviveCount)];
}

// Pairs a fail reason with its title, the text saying what the revive will do, and the picture
// held in the matching sprite field. A new reason needs a constant, a case here and a sprite field
// registered in Describe; otherwise ShowFail ends in the exception.
UI_ReviveDialog::DiedInfo UI_ReviveDialog::GetDiedInfo(int diedId) const {
    switch (diedId) {
        case kOutOfTime:
            return {diedId, "时间到了", "复活并增加20秒游戏时间", _spOutOfTime};
        case kBombExploded:
            return {diedId, "炸弹爆炸", "复活并增加20秒游戏时间", _spBombExploded};
        case kGateFail:
            return {diedId, "开门失败", "复活并打开关闭的门", _spGateFail};
        case kDoorLockFail:
            return {diedId, "移动门", "复活并移动到下一个出口", _spDoorLockFail};
        case kChangeSizeFail:
            return {diedId, "出口尺寸更改失败", "复活并更改出口的尺寸", _spChangeSizeFail};
        case kBombExploded2:
            return {diedId, "炸药爆炸", "复活并增加2次移出次数", _spBombExploded2};
        case kCurtain:
            return {diedId, "窗帘卡死", "复活并切换窗帘方块状态", _spCurtain};
        case kLoopDoor:
            return {diedId, "循环门", "复活将切换门的颜色! ", _spLoopDoor};
        case kMoveDoor2Fail:
            return {diedId, "单格移动门", "复活并移动到下一个出口! ", _spMoveDoor2Fail};
        case kChangeColorSize:
            return {diedId, "变色变形门", "复活并切换门的尺寸和颜色! ", _spChangeColorSize};
        default:
            throw std::logic_error(eng::StrFormat("===>GetDiedInfo Error! diedId:{0}", diedId));
    }
}

void UI_ReviveDialog::OnShow(PanelDataPtr panelData) {
    UIPanel::OnShow(panelData);
    if (_objFirst) _objFirst->SetActive(true);
    if (_objSecond) _objSecond->SetActive(false);
    // Cleared before ShowAime is called, so its callback has the last word. Until that callback
    // runs, OnPointerDown ignores touches and the dialog cannot be faded out.
    _isInit = false;
    ShowAime(
        [this] {
            // Started from the callback because FloatUpAndBack takes the current height as its
            // resting point.
            for (eng::RectTransform* rt : {_rtTips, _rtSuperTips})
                if (rt) FloatUpAndBack(rt);
            _isInit = true;
        },
        0);
    // SetHidden fades this group; when the object has none, hiding just switches the tips and
    // cards off.
    _group = gameObject()->GetComponent<eng::CanvasGroup>();
    auto data = DataAs<PanelData<int>>();
    // Without panel data the reason falls back to running out of time.
    ShowFail(data ? data->value : kOutOfTime);
    MyPlatformUtils::WXInfo("游戏失败:" + _diedInfo.diedName);
    if (UIMgr* ui = UIMgr::Instance()) ui->CanTouch();
}

// OnShow calls ShowFail again with the real reason, so the texts, prices and discounts filled in
// here are provisional.
std::vector<eng::GameObject*> UI_ReviveDialog::BuildAhead() {
    // Most levels are lost on time: the copy built ahead shows that.
    ShowFail(kOutOfTime);
    return {};
}

void UI_ReviveDialog::ShowFail(int diedId) {
    _diedInfo = GetDiedInfo(diedId);
    if (_lbTitle) _lbTitle->SetText(_diedInfo.diedName);
    if (_lbDesc) _lbDesc->SetText(_diedInfo.diedDesc);
    if (_rimgIcon) {
        _rimgIcon->SetSprite(_diedInfo.diedSprite);
        // With no picture the image is made fully transparent, since an image without a sprite
        // would otherwise show as a plain white box.
        _rimgIcon->SetColor(_diedInfo.diedSprite ? eng::Color::White() : eng::Color{1, 1, 1, 0});
    }
    DravelinGame* game = DravelinGame::Instance;
    // With no level loaded the count is taken as 0, which gives the first price of 900. This is
    // also what a copy built ahead shows if no level exists yet.
    int revives = game && game->HasLevel() ? game->Data().ReviveCount : 0;
    _reviveCoin = ReviveCoinFor(revives);
    CoinPriceLabel::Show(_lbCoin, _reviveCoin, Coins());
    if (_lbDiscount) _lbDiscount->SetText(ReviveDiscountFor(revives));
    if (_lbSuperDiscount) _lbSuperDiscount->SetText(SuperReviveDiscountFor(revives));
    FillBundle(_lbBundleName, _lbBundlePrice, kReviveBundle);
    FillBundle(_lbSuperName, _lbSuperPrice, kSuperReviveBundle);
}

// An unknown product or absent config leaves the label texts as they were.
void UI_ReviveDialog::FillBundle(eng::Text* name, eng::Text* price, int productId) {
    ConfigMgr* config = ConfigMgr::Instance();
    const IAPItem* item = config ? config->GetIAPItem(productId) : nullptr;
    if (!item) return;
    if (name) name->SetText(item->productName);
    if (price) price->SetText(eng::StrFormat("￥{0}", item->rbm));
}

void UI_ReviveDialog::OnEnable() {
    UIPanel::OnEnable();
    // Keeps the price colour current while the dialog is open, for instance when coins arrive from
    // the shop that Btn_Buy opens. The handler captures this, so OnDisable must remove it.
    if (EventMgr* events = EventMgr::Instance())
        _coinToken = events->OnCoinChangedEvent.Add([this](int coin) { UpdateCoin(coin); });
}

void UI_ReviveDialog::OnDisable() {
    if (EventMgr* events = EventMgr::Instance()) events->OnCoinChangedEvent.Remove(_coinToken);
    UIPanel::OnDisable();
}

void UI_ReviveDialog::UpdateCoin(int coin) {
    CoinPriceLabel::Recolour(_lbCoin, _reviveCoin, coin);
}

void UI_ReviveDialog::Btn_Buy() {
    // Coins go only for a revive that will happen: the level is still failed.
    DravelinGame* game = FailedLevel();
    if (!game) return;
    UserItemMgr* items = UserItemMgr::Instance();
    // The price is the one ShowFail stored, not one computed anew, so the player pays what the
    // label shows. After one earlier revive that is 1900: with 1899 coins the shop opens and this
    // dialog stays, with 1900 the revive goes through.
    if (!items || items->GetCoin() < _reviveCoin) {
        UIMgr::Instance()->AsyncOpenPanel(UIConfig::UI_ShopDialog);
        return;
    }
    KDReport::ReviveReport(1, _reviveCoin);
    items->UseCoin(_reviveCoin);
    game->GameRevive();
    // Raised after the coins are spent, so listeners are told about the new balance.
    if (EventMgr* events = EventMgr::Instance()) events->ExecuteOnCoinChangedEvent();
    Close();
}

void UI_ReviveDialog::Btn_Bundle() {
    BuyBundle(kReviveBundle);
}

void UI_ReviveDialog::Btn_SuperBundle() {
    BuyBundle(kSuperReviveBundle);
}

void UI_ReviveDialog::BuyBundle(int productId) {
    PurchaseMgr* shop = PurchaseMgr::Instance();
    if (!shop) return;
    // The level revives when the goods dialog of the delivery closes
    // (MainRoadScreens installs that hook); a cancelled or failed payment
    // leaves the dialog as it was.
    shop->Buy(productId);
}

// The last step of a bundle purchase. The flag is set only once a failed level has been found, so
// a call that finds none does not use up the single revive; it is set before GameRevive so that a
// repeated call returns at the top.
void UI_ReviveDialog::ReviveByBuyReviveBundle() {
    if (_hasSuccessed) return;
    DravelinGame* game = FailedLevel();
    if (!game) return;
    _hasSuccessed = true;
    game->GameRevive();
    Close();
}

// Giving up takes two taps when a streak is at stake: the first swaps in the warning view and
// returns, the second finds _hasShowSecond set and goes on to the fail panel. With both streaks at
// 0 the first tap leaves at once.
void UI_ReviveDialog::Btn_Close() {
    DravelinGame* game = DravelinGame::Instance;
    int streak = game ? game->GetPrepareInfo().winningStreak : 0;
    int race = RacingMgr::Instance() ? RacingMgr::Instance()->GetWinningStreak() : 0;
    if (!_hasShowSecond && (streak > 0 || race > 0)) {
        if (_objFirst) _objFirst->SetActive(false);
        if (_objSecond) _objSecond->SetActive(true);
        if (_lbTitle) _lbTitle->SetText("放弃复活");
        if (_objPrepareWinningStreak) _objPrepareWinningStreak->SetActive(streak > 0);
        // The prepare streak is shown as at most 5 while the racing streak is shown in full: 7 of
        // each reads as 5 and 7. A streak of 0 has its block hidden instead.
        if (streak > 0 && _lbPrepare)
            _lbPrepare->SetText(eng::StrFormat("{0}连胜", std::min(streak, 5)));
        if (_objRacingWinningStreak) _objRacingWinningStreak->SetActive(race > 0);
        if (race > 0 && _lbRacing) _lbRacing->SetText(eng::StrFormat("{0}连胜", race));
        _hasShowSecond = true;
        return;
    }
    UIMgr::Instance()->AsyncOpenPanel(UIConfig::UI_FailPanel);
    Close();
}

void UI_ReviveDialog::OnPointerDown(eng::PointerEventData&) {
    if (_isInit) _isDown = true;
}

// Lifting the finger brings the dialog back if the hold had hidden it; a short tap merely stops
// the timing, and Update then resets the timer.
void UI_ReviveDialog::OnPointerUp(eng::PointerEventData&) {
    _isDown = false;
    if (_isHide) SetHidden(false);
}

void UI_ReviveDialog::Update() {
    if (_isHide) return;
    if (!_isDown) {
        _hideTimer = 0;
        return;
    }
    _hideTimer += eng::Time::deltaTime();
    if (_hideTimer > kHoldToHide) SetHidden(true);
}

void UI_ReviveDialog::SetHidden(bool hidden) {
    _isHide = hidden;
    // The previous fade is stopped first, or two tweens would write the same alpha. The new one
    // starts from the current value, so a release at alpha 0.4 climbs from 0.4 to 1.
    if (_hideTween) _hideTween->Kill();
    for (eng::GameObject* o : _objTips)
        if (o) o->SetActive(!hidden);
    for (eng::GameObject* card : {_bundleItem, _superReviveItem})
        if (card) card->SetActive(!hidden);
    if (!_group) return;
    eng::CanvasGroup* group = _group;
    _hideTween =
        eng::Tween::To<float>([group] { return group->alpha; },
                              [group](float v) { group->alpha = v; }, hidden ? 0.f : 1.f, 0.15f)
            ->SetTarget(group);
}

// The strings are the names the fields and button methods are bound by, so renaming a member must
// leave its string alone unless the prefab data changes too.
void UI_ReviveDialog::Describe(eng::ComponentFields& f) {
    UIPanel::Describe(f);
    f.Add("_lbTitle", &UI_ReviveDialog::_lbTitle);
    f.Add("_lbDesc", &UI_ReviveDialog::_lbDesc);
    f.Add("_lbCoin", &UI_ReviveDialog::_lbCoin);
    f.Add("_lbDiscount", &UI_ReviveDialog::_lbDiscount);
    f.Add("_lbSuperDiscount", &UI_ReviveDialog::_lbSuperDiscount);
    f.Add("_lbPrepare", &UI_ReviveDialog::_lbPrepare);
    f.Add("_lbRacing", &UI_ReviveDialog::_lbRacing);
    f.Add("_rimgIcon", &UI_ReviveDialog::_rimgIcon);
    f.Add("_spOutOfTime", &UI_ReviveDialog::_spOutOfTime);
    f.Add("_spBombExploded", &UI_ReviveDialog::_spBombExploded);
    f.Add("_spGateFail", &UI_ReviveDialog::_spGateFail);
    f.Add("_spDoorLockFail", &UI_ReviveDialog::_spDoorLockFail);
    f.Add("_spChangeSizeFail", &UI_ReviveDialog::_spChangeSizeFail);
    f.Add("_spBombExploded2", &UI_ReviveDialog::_spBombExploded2);
    f.Add("_spCurtain", &UI_ReviveDialog::_spCurtain);
    f.Add("_spLoopDoor", &UI_ReviveDialog::_spLoopDoor);
    f.Add("_spMoveDoor2Fail", &UI_ReviveDialog::_spMoveDoor2Fail);
    f.Add("_spChangeColorSize", &UI_ReviveDialog::_spChangeColorSize);
    f.Add("_bundleItem", &UI_ReviveDialog::_bundleItem);
    f.Add("_superReviveItem", &UI_ReviveDialog::_superReviveItem);
    f.Add("_lbBundleName", &UI_ReviveDialog::_lbBundleName);
    f.Add("_lbBundlePrice", &UI_ReviveDialog::_lbBundlePrice);
    f.Add("_lbSuperName", &UI_ReviveDialog::_lbSuperName);
    f.Add("_lbSuperPrice", &UI_ReviveDialog::_lbSuperPrice);
    f.Add("_rtTips", &UI_ReviveDialog::_rtTips);
    f.Add("_rtSuperTips", &UI_ReviveDialog::_rtSuperTips);
    f.Add("_objTips", &UI_ReviveDialog::_objTips);
    f.Add("_objFirst", &UI_ReviveDialog::_objFirst);
    f.Add("_objSecond", &UI_ReviveDialog::_objSecond);
    f.Add("_objPrepareWinningStreak", &UI_ReviveDialog::_objPrepareWinningStreak);
    f.Add("_objRacingWinningStreak", &UI_ReviveDialog::_objRacingWinningStreak);
    f.Method("Btn_Buy", &UI_ReviveDialog::Btn_Buy);
    f.Method("Btn_Close", &UI_ReviveDialog::Btn_Close);
    f.Method("Btn_Bundle", &UI_ReviveDialog::Btn_Bundle);
    f.Method("Btn_SuperBundle", &UI_ReviveDialog::Btn_SuperBundle);
}
