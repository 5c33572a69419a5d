#pragma once
// A coin pack's card in the shop: the count, the price "{0}元" and a picture
// by card index; its buy button starts the purchase of its product.
#include "config/ConfigRecords.h"
#include "engine/core/Component.h"
#include "ui/PQDC.h"

namespace eng {
class ComponentFields;
class Image;
class Text;
}  // namespace eng

class CoinItem : public eng::Component {
  public:
    const char* TypeName() const override { return "CoinItem"; }
    void Init(const IAPItem& item, int index);
    void Btn_Buy();
    const IAPItem& item() const { return _itemData; }
    static void Describe(eng::ComponentFields& f);

  private:
    eng::Text* _lbCount = nullptr;
    eng::Text* _lbRMB = nullptr;
    eng::Image* _imgIcon = nullptr;
    IAPItem _itemData;
    PQDC _pqdc = PQDC::Default();
};
