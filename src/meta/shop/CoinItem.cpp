/*
 * Fills a coin pack's card and starts its purchase. Init keeps a copy of the product, and Btn_Buy
 * buys by that copy's id, so Init has to come first.
 */
#include "meta/shop/CoinItem.h"

#include "assets/SoundMgr.h"
#include "assets/SpriteMgr.h"
#include "core/PurchaseMgr.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/core/StrFormat.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

void CoinItem::Init(const IAPItem& item, int index) {
    _itemData = item;
    // The count is that of the first reward alone. Calling front() on an empty list is undefined,
    // so that case shows 0.
    if (_lbCount)
        _lbCount->SetText(item.rewardList.empty()
                              ? std::string("0")
                              : eng::StrFormat("{0}", item.rewardList.front().rewardCount));
    if (_lbRMB) _lbRMB->SetText(eng::StrFormat("{0}元", item.rbm));
    if (_imgIcon)
        if (SpriteMgr* sprites = SpriteMgr::Instance())
            _imgIcon->SetSprite(sprites->GetCoinSprite(index));
}

void CoinItem::Btn_Buy() {
    // A press rejected here makes no sound and buys nothing.
    if (_pqdc.PreventQuickTwiceClick(1.0f)) return;
    SoundMgr::Click();
    if (PurchaseMgr* purchases = PurchaseMgr::Instance()) purchases->Buy(_itemData.productId);
}

void CoinItem::Describe(eng::ComponentFields& f) {
    f.Add("_lbCount", &CoinItem::_lbCount);
    f.Add("_lbRMB", &CoinItem::_lbRMB);
    f.Add("_imgIcon", &CoinItem::_imgIcon);
    f.Method("Btn_Buy", &CoinItem::Btn_Buy);
}
