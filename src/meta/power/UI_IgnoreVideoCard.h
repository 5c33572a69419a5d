#pragma once
// Asks whether to spend an ad-free card instead of watching a video; the
// switch makes later uses skip the question.
#include <functional>

#include "engine/core/Event.h"
#include "ui/UIPanel.h"

namespace eng {
class ComponentFields;
class Text;
class Toggle;
}  // namespace eng

class UI_IgnoreVideoCard : public UIPanel {
  public:
    const char* TypeName() const override { return "UI_IgnoreVideoCard"; }
    void OnShow(PanelDataPtr panelData) override;
    void Btn_Use();
    void Btn_ViewVideo();
    void Btn_Close();
    static void Describe(eng::ComponentFields& f);

  private:
    void Answer(bool useCard);
    eng::Text* _lbText = nullptr;
    eng::Toggle* _tg = nullptr;
    std::function<void(bool)> _callback;
    eng::EventToken _tgToken = 0;
};
