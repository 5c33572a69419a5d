#pragma once
// The two help dialogs of the energy: the ad-free cards held ("已拥有:{0}")
// and the energy cap now ("当前最大体力值:{0}").
#include "ui/UIPanel.h"

namespace eng {
class ComponentFields;
class Text;
}  // namespace eng

class PowerHelpDialog : public UIPanel {
  public:
    void OnShow(PanelDataPtr panelData) override;
    void Btn_Close();
    static void Describe(eng::ComponentFields& f);

  protected:
    virtual std::string Desc() const = 0;

  private:
    eng::Text* _lbDesc = nullptr;
};

class UI_IgnoreVideoHelp : public PowerHelpDialog {
  public:
    const char* TypeName() const override { return "UI_IgnoreVideoHelp"; }
    static void Describe(eng::ComponentFields& f) { PowerHelpDialog::Describe(f); }

  protected:
    std::string Desc() const override;
};

class UI_PowerLimitHelp : public PowerHelpDialog {
  public:
    const char* TypeName() const override { return "UI_PowerLimitHelp"; }
    static void Describe(eng::ComponentFields& f) { PowerHelpDialog::Describe(f); }

  protected:
    std::string Desc() const override;
};
