#pragma once
// What claim all granted: one slot per summed reward (slots beyond the
// layout's are not shown; they were granted all the same).
#include <vector>

#include "ui/UIPanel.h"

namespace eng {
class ComponentFields;
}
class SpriteWithText;

class UI_EmailRewardDialog : public UIPanel {
  public:
    const char* TypeName() const override { return "UI_EmailRewardDialog"; }
    void OnShow(PanelDataPtr panelData) override;
    void Btn_Close();
    static void Describe(eng::ComponentFields& f);

  private:
    std::vector<SpriteWithText*> _stArray;
};
