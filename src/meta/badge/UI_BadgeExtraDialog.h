#pragma once
// The pay-out notice of last season's extra box; the home pop-up chain waits
// on its argument's item until it closes.
#include "ui/UIPanel.h"

namespace eng {
class ComponentFields;
class Text;
}  // namespace eng

class UI_BadgeExtraDialog : public UIPanel {
  public:
    const char* TypeName() const override { return "UI_BadgeExtraDialog"; }
    void OnShow(PanelDataPtr panelData) override;
    void OnClose() override;
    void Btn_OK();
    static void Describe(eng::ComponentFields& f);

  private:
    eng::Text* _lbCount = nullptr;
};

// The badge pass's help page: it closes only after its opening animation.
class UI_BadgeHelp : public UIPanel {
  public:
    const char* TypeName() const override { return "UI_BadgeHelp"; }
    void OnShow(PanelDataPtr panelData) override;
    void AAOn_AnimEnd() { _animEnd = true; }
    void Btn_Close();
    static void Describe(eng::ComponentFields& f);

  private:
    bool _animEnd = false;
};
