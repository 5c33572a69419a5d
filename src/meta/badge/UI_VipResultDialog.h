#pragma once
// Shown after a VIP tier is bought (its argument is the tier); its button
// goes to the badge pass.
#include <string>

#include "ui/UIPanel.h"

namespace eng {
class ComponentFields;
class Text;
}  // namespace eng
class UI_StateControl;

class UI_VipResultDialog : public UIPanel {
  public:
    const char* TypeName() const override { return "UI_VipResultDialog"; }
    static std::string TitleFor(int tier);
    void OnShow(PanelDataPtr panelData) override;
    void Btn_Go();
    static void Describe(eng::ComponentFields& f);

  private:
    eng::Text* _lbTitle = nullptr;
    UI_StateControl* _stateCtrl = nullptr;
};
