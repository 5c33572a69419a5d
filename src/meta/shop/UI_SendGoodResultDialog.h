#pragma once
// The goods-received dialog: shows what a purchase, a redeem code or a
// week-card claim granted (the opener granted it already) and, when it
// closes, runs the follow-ups of the goods it held: the revive of a revive
// bundle, the endless treasure's next step, the week card's first day.
#include <functional>
#include <memory>
#include <vector>

#include "ui/PanelData_SendGoods.h"
#include "ui/UIPanel.h"

namespace eng {
class ComponentFields;
class GameObject;
class Text;
}  // namespace eng
class SpriteWithText;

class UI_SendGoodResultDialog : public UIPanel {
  public:
    const char* TypeName() const override { return "UI_SendGoodResultDialog"; }
    static constexpr int kSecondRowFrom = 5;  // rewards from which the second row shows
    static constexpr int kWeekSeconds = 604800;
    static constexpr float kSlotStep = 150;

    void OnShow(PanelDataPtr panelData) override;
    void OnClose() override;
    void Btn_OK();

    // The revive dialog's revive by a bought bundle; it installs this.
    static inline std::function<void()> sReviveByBuyReviveBundle;

    static void Describe(eng::ComponentFields& f);

  private:
    eng::Text* _lbTitle = nullptr;
    eng::GameObject* _objRow0 = nullptr;
    eng::GameObject* _objRow1 = nullptr;
    std::vector<SpriteWithText*> _stArray;
    std::shared_ptr<PanelData_SendGoods> _realData;
};
