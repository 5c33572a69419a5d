#pragma once
// The gift offers of the home page: the lucky and supreme gift packs (2002,
// 2003), the first-purchase offer (7001) and the returning player's gift. An
// offer closes itself when the purchase of its product is reported.
#include <vector>

#include "data/RewardPair.h"
#include "engine/assets/Prefab.h"
#include "engine/core/Event.h"
#include "ui/PQDC.h"
#include "ui/UIPanel.h"

namespace eng {
class ComponentFields;
class GameObject;
class Text;
class Transform;
}  // namespace eng
class SpriteWithText;

class OfferDialog : public UIPanel {
  public:
    void OnShow(PanelDataPtr panelData) override;
    void Btn_Buy();
    void Btn_Close();
    static void Describe(eng::ComponentFields& f);

  protected:
    virtual int ProductId() const = 0;
    virtual PQDC& Guard() = 0;
    void OnEnable() override;
    void OnDisable() override;
    std::vector<SpriteWithText*> _stArray;  // the product's rewards, when the layout shows them
    eng::Text* _lbRMB = nullptr;

  private:
    eng::EventToken _buyToken = 0;
};

class UI_XinYunLiBaoDialog : public OfferDialog {
  public:
    const char* TypeName() const override { return "UI_XinYunLiBaoDialog"; }
    static void Describe(eng::ComponentFields& f) { OfferDialog::Describe(f); }

  protected:
    int ProductId() const override { return 2002; }
    PQDC& Guard() override { return _pqdc; }

  private:
    static inline PQDC _pqdc = PQDC::Default();
};

class UI_ZhiZunLiBaoDialog : public OfferDialog {
  public:
    const char* TypeName() const override { return "UI_ZhiZunLiBaoDialog"; }
    static void Describe(eng::ComponentFields& f) { OfferDialog::Describe(f); }

  protected:
    int ProductId() const override { return 2003; }
    PQDC& Guard() override { return _pqdc; }

  private:
    static inline PQDC _pqdc = PQDC::Default();
};

// Rewards 1 and 2 of the offer go into the first row, 3 to 5 into the second;
// reward 0 (the coins) is the offer's headline.
class UI_FirstCharge : public OfferDialog {
  public:
    const char* TypeName() const override { return "UI_FirstCharge"; }
    void OnShow(PanelDataPtr panelData) override;
    void OnClose() override;
    static void Describe(eng::ComponentFields& f);

  protected:
    int ProductId() const override { return 7001; }
    PQDC& Guard() override { return _pqdc; }

  private:
    eng::PrefabPtr _pfIcon;  // the icon template
    eng::Transform* _tRow0 = nullptr;
    eng::Transform* _tRow1 = nullptr;
    eng::Text* _lbCoin = nullptr;
    std::vector<eng::GameObject*> _made;
    static inline PQDC _pqdc = PQDC::Default();
};

class UI_ReturnGift : public UIPanel {
  public:
    const char* TypeName() const override { return "UI_ReturnGift"; }
    static std::vector<RewardPair> Rewards(bool paidBefore);

    void OnShow(PanelDataPtr panelData) override;
    void OnClose() override;
    void Btn_Claim();
    static void Describe(eng::ComponentFields& f);

  private:
    std::vector<RewardPair> _rewardPairs;
    std::vector<SpriteWithText*> _spArr;
    AAItemPtr _item;
};
