/*
 * Fills a bundle card in one of three ways and starts its purchase. All three store the product
 * and write its name and price; the shop and revive cards also show a coin count and leave the
 * other rewards to ShowRewards. That method uses either a single ready-made slot or a centred grid
 * of prefab copies. Btn_Buy takes the product id from the stored item, so a card has to be filled
 * before it is pressed.
 */
#include "meta/shop/BundleItem.h"

#include "assets/SoundMgr.h"
#include "assets/SpriteMgr.h"
#include "core/PurchaseMgr.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/StrFormat.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "ui/SpriteWithText.h"

namespace {
// The step is the distance between icon centres before scaling: 130 * 0.85 = 110.5 in a single
// row, 130 * 0.62 = 80.6 in two.
constexpr float kSubItemStep = 130.0f;
constexpr size_t kPerRow = 4;
constexpr float kOneRowScale = 0.85f, kTwoRowScale = 0.62f;
constexpr float kRowOffset = 46.0f;
}  // namespace

std::string BundleItem::InfinitePowerText(int minutes) {
    // Half an hour of infinite energy would read "0小时" in whole hours.
    if (minutes < 60) return eng::StrFormat("{0}分钟", minutes);
    // Integer division drops the remainder, so 60 and 90 minutes both read as one hour.
    return eng::StrFormat("{0}小时", minutes / 60);
}

void BundleItem::FixInfinitePowerUnit(const RewardPair& pair, SpriteWithText* st) {
    // Other rewards keep the text they already have.
    if (!st || pair.rewardId != RewardID::Infinite_Power || !st->lbText()) return;
    st->lbText()->SetText(InfinitePowerText(pair.rewardCount));
}

void BundleItem::SetNameAndPrice(const IAPItem& item) {
    _iapItem = item;
    if (_lbName) _lbName->SetText(item.productName);
    if (_lbRMB) _lbRMB->SetText(eng::StrFormat("{0}元", item.rbm));
}

void BundleItem::ShowRewards(const IAPItem& item, bool alwaysSeveral) {
    // Coins are left out because they have a label of their own. A bundle with nothing but coins
    // counts 0 and so takes the grid branch, which then stays empty.
    const bool one = !alwaysSeveral && item.GetRewardTypeCountExcludeCoin() == 1;
    if (_objRewardOne) _objRewardOne->SetActive(one);
    if (_objRewardMore) _objRewardMore->SetActive(!one);
    if (one) {
        const RewardPair* pair = item.GetRewardExludeCoin_Layout1();
        auto* st =
            _objRewardOne ? _objRewardOne->GetComponentInChildren<SpriteWithText>(true) : nullptr;
        if (pair && st) {
            st->Init(*pair);
            // Follows Init, so that the time text is the last one written to the label.
            FixInfinitePowerUnit(*pair, st);
        }
        return;
    }
    if (!_objRewardMore || !_pfSubItem) return;
    std::vector<RewardPair> others;
    for (const RewardPair& pair : item.rewardList)
        if (pair.rewardId != RewardID::Coin) others.push_back(pair);
    // Up to four a row, centred; two rows of smaller icons for more.
    const size_t perRow = others.size() > kPerRow ? kPerRow : others.size();
    const bool twoRows = others.size() > kPerRow;
    const float scale = twoRows ? kTwoRowScale : kOneRowScale;
    const float step = kSubItemStep * scale;
    for (size_t i = 0; i < others.size(); ++i) {
        const size_t row = i / kPerRow, col = i % kPerRow;
        // Each row is centred on its own number of icons: of 6 rewards, 4 go in the first row and
        // 2 in the second.
        const size_t inRow = row == 0 ? perRow : others.size() - kPerRow;
        // Columns spread evenly around 0. The second row of 6 rewards has 2 icons, half a step to
        // each side, at x = -40.3 and 40.3.
        const float x = (static_cast<float>(col) - (static_cast<float>(inRow) - 1) / 2) * step;
        const float y = twoRows ? (row == 0 ? kRowOffset : -kRowOffset) : 0;
        eng::GameObject* sub = _pfSubItem->Instantiate(_objRewardMore->transform());
        // The scale goes on the icon as well as on the step, so size and spacing shrink together.
        if (auto* rt = dynamic_cast<eng::RectTransform*>(sub->transform())) {
            rt->SetAnchoredPosition({x, y});
            rt->SetLocalScale({scale, scale, 1});
        }
        if (auto* st = sub->GetComponent<SpriteWithText>()) {
            st->Init(others[i]);
            FixInfinitePowerUnit(others[i], st);
        }
    }
}

void BundleItem::Init(const IAPItem& item, int index) {
    SetNameAndPrice(item);
    if (SpriteMgr* sprites = SpriteMgr::Instance()) {
        if (_imgCoin) _imgCoin->SetSprite(sprites->GetBundleCoinSprite(index));
        const auto extra = sprites->GetBundleExtraRes(index);
        if (_imgDiscount) _imgDiscount->SetSprite(extra._spDiscount);
        if (_imgBundleBg) _imgBundleBg->SetSprite(extra._spBundleBg);
    }
    const int coins = item.GetCoinCount();
    // A bundle without coins hides both the coin picture and its label.
    if (_imgCoin) _imgCoin->gameObject()->SetActive(coins > 0);
    if (_lbCoinCount) {
        _lbCoinCount->gameObject()->SetActive(coins > 0);
        _lbCoinCount->SetText(eng::StrFormat("{0}", coins));
    }
    ShowRewards(item, false);
}

void BundleItem::InitPowerBundle(const IAPItem& item) {
    SetNameAndPrice(item);
}

void BundleItem::InitReviveBundle(const IAPItem& item) {
    SetNameAndPrice(item);
    // Unlike the shop card, this one shows the label even for 0 coins.
    if (_lbCoinCount) {
        _lbCoinCount->gameObject()->SetActive(true);
        _lbCoinCount->SetText(eng::StrFormat("{0}", item.GetCoinCount()));
    }
    ShowRewards(item, true);
}

void BundleItem::Btn_Buy() {
    // Checked before the sound, so a rejected press is silent and starts no second purchase.
    if (_pqdc.PreventQuickTwiceClick(1.0f)) return;
    SoundMgr::Click();
    if (PurchaseMgr* purchases = PurchaseMgr::Instance()) purchases->Buy(_iapItem.productId);
}

void BundleItem::Describe(eng::ComponentFields& f) {
    f.Add("_pfSubItem", &BundleItem::_pfSubItem);
    f.Add("_lbName", &BundleItem::_lbName);
    f.Add("_lbRMB", &BundleItem::_lbRMB);
    f.Add("_imgCoin", &BundleItem::_imgCoin);
    f.Add("_lbCoinCount", &BundleItem::_lbCoinCount);
    f.Add("_objRewardOne", &BundleItem::_objRewardOne);
    f.Add("_objRewardMore", &BundleItem::_objRewardMore);
    f.Add("_imgDiscount", &BundleItem::_imgDiscount);
    f.Add("_imgBundleBg", &BundleItem::_imgBundleBg);
    f.Method("Btn_Buy", &BundleItem::Btn_Buy);
}
