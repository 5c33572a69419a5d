#pragma once
// Shown instead of a level beyond the last one.
#include "ui/UIPanel.h"

namespace eng {
class ComponentFields;
}

class UI_ComingSoon : public UIPanel {
  public:
    const char* TypeName() const override { return "UI_ComingSoon"; }
    void OnShow(PanelDataPtr panelData) override;
    void Btn_Close();
    static void Describe(eng::ComponentFields& f);
};
