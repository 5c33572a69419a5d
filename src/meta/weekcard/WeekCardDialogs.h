/*
 * Declares two independent panels: the daily pop-up keeps its opener's rewards and completion item
 * from OnShow to OnClose, while the notice keeps only its label.
 */
#pragma once
// The week card's daily reward pop-up and its expiry notice.
#include <vector>

#include "data/RewardPair.h"
#include "ui/UIPanel.h"

namespace eng {
class ComponentFields;
class Text;
}  // namespace eng
class SpriteWithText;

class UI_WeekCardDaily : public UIPanel {
  public:
    const char* TypeName() const override { return "UI_WeekCardDaily"; }
    void OnShow(PanelDataPtr panelData) override;
    void OnClose() override;
    void Btn_Claim();
    void Btn_LateOn();
    static void Describe(eng::ComponentFields& f);

  private:
    std::vector<SpriteWithText*> _stArray;
    // Copied from the panel data, so the slots and the grant use the same list.
    std::vector<RewardPair> _rewardList;
    // Completed and cleared in OnClose; null when nobody waits.
    AAItemPtr _clostItem;
};

class UI_WeekCardExpires : public UIPanel {
  public:
    const char* TypeName() const override { return "UI_WeekCardExpires"; }
    static std::string TimeText(int restSeconds);
    void OnShow(PanelDataPtr panelData) override;
    void Btn_Go();
    void Btn_Close();
    static void Describe(eng::ComponentFields& f);

  private:
    eng::Text* _lbTime = nullptr;
};
