#pragma once
// The scrollable shop of the home page and the shop dialog: the VIP section
// while the badge pass is open, the coin packs with the free row, and the
// bundles, each section sized by its rows.
#include <string>
#include <vector>

#include "engine/assets/Prefab.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"

namespace eng {
class ComponentFields;
class GameObject;
class RectTransform;
class ScrollRect;
class Text;
}  // namespace eng
class CoinFreeItem;

class ShopContent : public eng::Component {
  public:
    const char* TypeName() const override { return "ShopContent"; }
    static constexpr float kVipHeight = 410;
    static constexpr float kRowHeight = 120;
    static constexpr float kBundleHeight = 300;
    static constexpr float kHeaderHeight = 110;
    static constexpr float kSectionGap = 20;
    static float CoinSectionHeight(int packs) { return (packs + 1) * kRowHeight + kHeaderHeight; }
    static float BundleSectionHeight(int bundles) {
        return bundles * kBundleHeight + kHeaderHeight;
    }
    // "激活VIP", "激活超级VIP", "激活至尊VIP" or "已激活".
    static std::string VipBtnText(bool isVip, int vipType);

    void Init();
    void UpdateVipBtnText();
    void OnBuySuccess(int productId);
    void ShowFingerTip();
    void ClaimFreeCoin();
    void Btn_BuyBadge();
    void Btn_HelpToBadge();
    eng::ScrollRect* scrollRect() const { return _scrollRect; }
    // The cards Init made, in order.
    const std::vector<eng::GameObject*>& cards() const { return _cards; }
    CoinFreeItem* coinFreeItem() const { return _coinFreeItem; }

    static void Describe(eng::ComponentFields& f);

  protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

  private:
    eng::PrefabPtr pfCoinItem, pfBundleItem;
    eng::RectTransform* _rtContent = nullptr;
    eng::RectTransform* _rtPartBadgeBundle = nullptr;
    eng::Text* _lbBadgeBtnText = nullptr;
    eng::RectTransform* _rtPartCoin = nullptr;
    eng::RectTransform* _rtPartBundle = nullptr;
    CoinFreeItem* _coinFreeItem = nullptr;
    eng::ScrollRect* _scrollRect = nullptr;
    eng::EventToken _buyToken = 0;
    std::vector<eng::GameObject*> _cards;
};
