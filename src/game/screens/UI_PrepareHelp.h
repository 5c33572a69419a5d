#pragma once
// What the two boosters and the win streak do: a page of the prepare dialog.
#include "ui/UIPanel.h"

namespace eng {
class ComponentFields;
}

class UI_PrepareHelp : public UIPanel {
  public:
    const char* TypeName() const override { return "UI_PrepareHelp"; }
    void OnShow(PanelDataPtr panelData) override;
    void Btn_Close();
    static void Describe(eng::ComponentFields& f);
};
