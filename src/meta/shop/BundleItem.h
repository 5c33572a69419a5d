#pragma once
// The one bundle card of the shop, the energy dialog and the revive dialog:
// name, price "{0}元", the coin part and the other rewards; its buy button
// starts the purchase of its product.
#include <string>

#include "config/ConfigRecords.h"
#include "engine/assets/Prefab.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "ui/PQDC.h"

namespace eng {
class ComponentFields;
class GameObject;
class Image;
class Text;
}  // namespace eng
class SpriteWithText;

class BundleItem : public eng::Component {
  public:
    const char* TypeName() const override { return "BundleItem"; }

    void Init(const IAPItem& item, int index);   // shop card
    void InitPowerBundle(const IAPItem& item);   // energy dialog: name and price
    void InitReviveBundle(const IAPItem& item);  // revive dialog
    static void FixInfinitePowerUnit(const RewardPair& pair, SpriteWithText* st);
    // Infinite energy on a card: whole hours, and minutes below an hour.
    static std::string InfinitePowerText(int minutes);
    eng::Image* GetDiscountImage() const { return _imgDiscount; }
    const IAPItem& item() const { return _iapItem; }
    void Btn_Buy();

    static void Describe(eng::ComponentFields& f);

  private:
    void SetNameAndPrice(const IAPItem& item);
    void ShowRewards(const IAPItem& item, bool always_several);
    eng::PrefabPtr _pfSubItem;
    eng::Text* _lbName = nullptr;
    eng::Text* _lbRMB = nullptr;
    eng::Image* _imgCoin = nullptr;
    eng::Text* _lbCoinCount = nullptr;
    eng::GameObject* _objRewardOne = nullptr;
    eng::GameObject* _objRewardMore = nullptr;
    eng::Image* _imgDiscount = nullptr;
    eng::Image* _imgBundleBg = nullptr;
    IAPItem _iapItem;
    PQDC _pqdc = PQDC::Default();
};
