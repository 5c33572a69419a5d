#pragma once
// The footer row of the badge pass: a VIP's extra box, its fill towards
// 100,000 coins and its claim.
#include "meta/badge/BadgeItemData.h"
#include "ui/BaseCell.h"

namespace eng {
class ComponentFields;
class GameObject;
class Image;
class Text;
}  // namespace eng

class UI_BadgeFooterCell : public BaseCell<BadgeItemData> {
  public:
    const char* TypeName() const override { return "UI_BadgeFooterCell"; }
    void UpdateContent(BadgeItemData& data) override;
    void UpdateUI();
    void Btn_Claim();
    bool canClaim() const { return _canClaim; }
    static void Describe(eng::ComponentFields& f);

  private:
    eng::Image* _imgFill = nullptr;
    eng::Text* _lbProgress = nullptr;
    eng::GameObject *_objLock = nullptr, *_objTick = nullptr, *_objGlow = nullptr;
    bool _canClaim = false;
};
