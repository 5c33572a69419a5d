#pragma once
// The gift-code dialog: the newcomer code is checked on the device, every
// other code is exchanged at the redeem service and what comes back is granted.
#include <string>
#include <vector>

#include "data/RewardPair.h"
#include "engine/core/Routine.h"
#include "ui/PQDC.h"
#include "ui/UIPanel.h"

namespace eng {
class ComponentFields;
class GameObject;
class InputField;
}  // namespace eng

class UI_RedeemCodeDialog : public UIPanel {
  public:
    const char* TypeName() const override { return "UI_RedeemCodeDialog"; }
    void OnShow(PanelDataPtr panelData) override;
    void OnClose() override {}
    void Btn_Close();
    void Btn_Exchange();
    // Grants the list, saves, shows the goods dialog titled "兑换成功" and closes.
    void GiveReward(const std::vector<RewardPair>& list);

    static void Describe(eng::ComponentFields& f);

  private:
    eng::Routine AsyncCheck(std::string exchangeCode);
    void OnReply(const std::vector<RewardPair>& rewards);
    void DeliverWeekCard();
    static void Toast(const char* msg);

    eng::InputField* _input = nullptr;
    eng::GameObject* _objDontTouch = nullptr;
    static inline PQDC sPQDC = PQDC::Default();
};
