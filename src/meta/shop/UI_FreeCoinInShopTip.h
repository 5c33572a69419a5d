#pragma once
// Points at the shop's free coins: a dim layer with a hole over the claim
// button and a pulsing hand; a tap claims through the home shop and closes.
#include "engine/core/Math.h"
#include "engine/tween/Tween.h"
#include "ui/UIPanel.h"

namespace eng {
class ComponentFields;
class RectTransform;
}  // namespace eng

class UI_FreeCoinInShopTip : public UIPanel {
  public:
    const char* TypeName() const override { return "UI_FreeCoinInShopTip"; }
    void SetPos(eng::Vec3 worldPosition);
    void Btn_Click();
    static void Describe(eng::ComponentFields& f);

  protected:
    void OnDisable() override;

  private:
    eng::RectTransform* _rtHole = nullptr;
    eng::RectTransform* _rtHand = nullptr;
    eng::TweenPtr _pulse;
};
