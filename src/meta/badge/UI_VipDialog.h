#pragma once
// The three VIP tiers of the badge pass (products 4001, 4003, 4004), each
// marked active once bought, bought through the purchase road.
#include "engine/core/Event.h"
#include "ui/UIPanel.h"

namespace eng {
class ComponentFields;
class Text;
}  // namespace eng
class UI_StateControl;

class UI_VipDialog : public UIPanel {
  public:
    const char* TypeName() const override { return "UI_VipDialog"; }
    static constexpr int kNotActive = 0, kActive = 1;
    // A tier's switch state (tier 1..3) for the player's pass.
    static int TierState(int tier, bool vip, int vipType);

    void OnShow(PanelDataPtr panelData) override;
    void Btn_Buy4001();
    void Btn_Buy4003();
    void Btn_Buy4004();
    void Btn_Close();
    static void Describe(eng::ComponentFields& f);

  protected:
    void OnEnable() override;
    void OnDisable() override;

  private:
    eng::Text* _lbRestTime = nullptr;
    UI_StateControl *_gjStateCtrl = nullptr, *_cjStateCtrl = nullptr, *_zzStateCtrl = nullptr;
    eng::EventToken _buyToken = 0;
};
