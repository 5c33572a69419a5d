#pragma once
// The desktop store's payment sheet, drawn in the game's own style: the
// product, its price "{0}元", pay and cancel. Closing it any other way
// counts as a cancel, so the host always hears one answer.
#include <functional>
#include <string>

#include "ui/UIPanel.h"

namespace eng {
class ComponentFields;
class Text;
}  // namespace eng

struct PanelData_PaySheet : PanelData<> {
    std::string productName;
    std::string price;  // yuan, as text
    std::function<void(bool pay)> answer;
};

class UI_PaySheet : public UIPanel {
  public:
    const char* TypeName() const override { return "UI_PaySheet"; }
    void OnShow(PanelDataPtr panelData) override;
    void OnClose() override;
    void Btn_Pay();
    void Btn_Cancel();
    static void Describe(eng::ComponentFields& f);

  private:
    void Answer(bool pay);
    eng::Text* _lbName = nullptr;
    eng::Text* _lbPrice = nullptr;
    std::function<void(bool)> _answer;
};
