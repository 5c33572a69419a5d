/*
 * Pairs a confirm panel with the data its caller fills in, which travels to OnShow as a
 * PanelDataPtr.
 */
#pragma once
// The generic confirm dialog.
#include <functional>
#include <string>

#include "ui/UIPanel.h"

namespace eng {
class Text;
}

struct PanelData_Confirm : PanelData<> {
    // Empty unless the caller sets it, and calling an empty std::function throws
    // std::bad_function_call.
    std::function<void()> confireCallback;
    std::string title = "提示";
    std::string content;
};

class UI_ConfirmDialog : public UIPanel {
  public:
    const char* TypeName() const override { return "UI_ConfirmDialog"; }
    void OnShow(PanelDataPtr panelData) override;
    void Btn_Confirm();
    void Btn_Close();
    static void Describe(eng::ComponentFields& f);

    eng::Text* _lbTitle = nullptr;
    eng::Text* _lbContent = nullptr;

  private:
    std::shared_ptr<PanelData_Confirm> _realData;
};
