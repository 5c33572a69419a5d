/*
 * Builds the shop page from the configuration and keeps the text of its VIP button current. Init
 * first stacks the sections downwards with a running top and sizes the scroll content to their
 * sum, then fills the coin and bundle sections with cards. While the page is enabled, a purchase
 * event can refresh the VIP text. The remaining entry points open other panels or pass a claim on
 * to the free-coin row.
 */
#include "meta/shop/ShopContent.h"

#include "assets/SoundMgr.h"
#include "config/ConfigMgr.h"
#include "core/EventMgr.h"
#include "data/BadgeMgr.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "meta/shop/BundleItem.h"
#include "meta/shop/CoinFreeItem.h"
#include "meta/shop/CoinItem.h"
#include "meta/shop/UI_FreeCoinInShopTip.h"
#include "ui/UIConfig.h"
#include "ui/UIMgr.h"

namespace {

// A card in a section whose top anchors the rows.
void PlaceRow(eng::GameObject* row, float y) {
    if (auto* rt = dynamic_cast<eng::RectTransform*>(row->transform())) {
        // Anchored at the section's top centre with a middle pivot, so y is the distance from the
        // top edge to the card's centre, which is what rowY in Init computes.
        rt->SetAnchors({0.5f, 1}, {0.5f, 1});
        rt->SetPivot({0.5f, 0.5f});
        rt->SetAnchoredPosition({0, y});
    }
}

void PlaceSection(eng::RectTransform* section, float top, float height) {
    if (!section) return;
    // Positions grow upwards, so a distance down from the top is negated; the section keeps its
    // width.
    section->SetAnchoredPosition({0, -top});
    section->SetSizeDelta({section->sizeDelta().x, height});
}

}  // namespace

std::string ShopContent::VipBtnText(bool isVip, int vipType) {
    // The label names the next step up: type 1 is offered the super VIP and type 2 the supreme
    // one, while other types read as already active.
    if (!isVip) return "激活VIP";
    if (vipType == 1) return "激活超级VIP";
    if (vipType == 2) return "激活至尊VIP";
    return "已激活";
}

void ShopContent::Awake() {
    // Looked up only when the field was not filled in beforehand.
    if (!_scrollRect) _scrollRect = gameObject()->GetComponent<eng::ScrollRect>();
}

void ShopContent::Init() {
    ConfigMgr* config = ConfigMgr::Instance();
    if (!config) return;
    const std::vector<IAPItem> coins = config->GetCoinIapItems();
    const std::vector<IAPItem>& bundles = config->bundleIapItems;
    BadgeMgr* badge = BadgeMgr::Instance();
    const bool vipOpen = badge && badge->IsOpen();
    float top = 0;
    if (_rtPartBadgeBundle) {
        // While the VIP feature is closed the section is hidden and top stays 0, so the coin
        // section moves up into its place.
        _rtPartBadgeBundle->gameObject()->SetActive(vipOpen);
        if (vipOpen) {
            PlaceSection(_rtPartBadgeBundle, top, kVipHeight);
            top += kVipHeight + kSectionGap;
        }
    }
    const float coinHeight = CoinSectionHeight(static_cast<int>(coins.size()));
    PlaceSection(_rtPartCoin, top, coinHeight);
    top += coinHeight + kSectionGap;
    const float bundleHeight = BundleSectionHeight(static_cast<int>(bundles.size()));
    PlaceSection(_rtPartBundle, top, bundleHeight);
    top += bundleHeight + kSectionGap;
    // The sum includes the gap after the last section, which leaves some room at the bottom of the
    // scroll.
    if (_rtContent) _rtContent->SetSizeDelta({_rtContent->sizeDelta().x, top});
    UpdateVipBtnText();

    // The centre of row i below the header: row 0 lies half a height down, row 1 one and a half.
    auto rowY = [](int i, float height) { return -kHeaderHeight - height * i - height / 2; };
    // A missing prefab or section ends the loop before its first card.
    for (size_t i = 0; i < coins.size() && pfCoinItem && _rtPartCoin; ++i) {
        eng::GameObject* card = pfCoinItem->Instantiate(_rtPartCoin);
        _cards.push_back(card);
        card->SetActive(true);
        PlaceRow(card, rowY(static_cast<int>(i), kRowHeight));
        if (auto* item = card->GetComponent<CoinItem>()) item->Init(coins[i], static_cast<int>(i));
    }
    if (_coinFreeItem) {
        _coinFreeItem->Init();
        // The free coins take the slot after the last pack: with 6 packs, rows 0 to 5 are packs
        // and row 6 is this one.
        PlaceRow(_coinFreeItem->gameObject(), rowY(static_cast<int>(coins.size()), kRowHeight));
    }
    for (size_t i = 0; i < bundles.size() && pfBundleItem && _rtPartBundle; ++i) {
        eng::GameObject* card = pfBundleItem->Instantiate(_rtPartBundle);
        _cards.push_back(card);
        card->SetActive(true);
        PlaceRow(card, rowY(static_cast<int>(i), kBundleHeight));
        if (auto* item = card->GetComponent<BundleItem>())
            item->Init(bundles[i], static_cast<int>(i));
    }
}

void ShopContent::UpdateVipBtnText() {
    if (!_lbBadgeBtnText) return;
    BadgeMgr* badge = BadgeMgr::Instance();
    // With no badge manager the player counts as not VIP, and the label offers activation.
    _lbBadgeBtnText->SetText(VipBtnText(badge && badge->IsVip(), badge ? badge->GetVipType() : 0));
}

void ShopContent::OnBuySuccess(int productId) {
    // The label is read again for these ids alone, so a new product that changes the VIP type has
    // to be added here.
    if (productId == 4001 || productId == 4003 || productId == 4004) UpdateVipBtnText();
}

void ShopContent::OnEnable() {
    if (EventMgr* events = EventMgr::Instance())
        _buyToken = events->OnIAPBuySuccess.Add([this](int id) { OnBuySuccess(id); });
}

void ShopContent::OnDisable() {
    // The handler holds a bare this, so it must be gone before the component is.
    if (EventMgr* events = EventMgr::Instance()) events->OnIAPBuySuccess.Remove(_buyToken);
    _buyToken = 0;
}

void ShopContent::ShowFingerTip() {
    if (!_coinFreeItem || !_coinFreeItem->btnClaim()) return;
    // Taken by value now, because the panel opens later and its callback should not depend on the
    // button still being there.
    const eng::Vec3 at = _coinFreeItem->btnClaim()->transform()->position();
    UIMgr::Instance()->AsyncOpenPanel(
        UIConfig::UI_FreeCoinInShopTip, nullptr, [at](UIPanel* panel) {
            // The cast gives null for a missing panel or one of another type, and the position is
            // then not set.
            if (auto* tip = dynamic_cast<UI_FreeCoinInShopTip*>(panel)) tip->SetPos(at);
        });
}

void ShopContent::ClaimFreeCoin() {
    // Goes through the button's handler, so this claim gets the same sound, animation and redraw
    // as a press.
    if (_coinFreeItem) _coinFreeItem->Btn_Claim();
}

void ShopContent::Btn_BuyBadge() {
    BadgeMgr* badge = BadgeMgr::Instance();
    // Type 3 has no higher level on offer, so the button does nothing and makes no sound.
    if (badge && badge->IsVip() && badge->GetVipType() == 3) return;
    SoundMgr::Click();
    UIMgr::Instance()->AsyncOpenPanel(UIConfig::UI_VipDialog, nullptr);
}

void ShopContent::Btn_HelpToBadge() {
    SoundMgr::Click();
    UIMgr::Instance()->AsyncOpenPanel(UIConfig::UI_Badge, nullptr);
}

void ShopContent::Describe(eng::ComponentFields& f) {
    f.Add("pfCoinItem", &ShopContent::pfCoinItem);
    f.Add("pfBundleItem", &ShopContent::pfBundleItem);
    f.Add("_rtContent", &ShopContent::_rtContent);
    f.Add("_rtPartBadgeBundle", &ShopContent::_rtPartBadgeBundle);
    f.Add("_lbBadgeBtnText", &ShopContent::_lbBadgeBtnText);
    f.Add("_rtPartCoin", &ShopContent::_rtPartCoin);
    f.Add("_rtPartBundle", &ShopContent::_rtPartBundle);
    f.Add("_coinFreeItem", &ShopContent::_coinFreeItem);
    f.Add("_scrollRect", &ShopContent::_scrollRect);
    f.Method("Btn_BuyBadge", &ShopContent::Btn_BuyBadge);
    f.Method("Btn_HelpToBadge", &ShopContent::Btn_HelpToBadge);
}
