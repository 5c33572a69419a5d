#pragma once
// The first level's hand: it points at the board where the first drag
// starts and closes itself as soon as play has begun.
#include "ui/UIPanel.h"

namespace eng {
class ComponentFields;
class RectTransform;
}  // namespace eng

class UI_GuideDialog : public UIPanel {
  public:
    const char* TypeName() const override { return "UI_GuideDialog"; }
    // The board point the hand points at.
    static constexpr float kPointX = 3, kPointZ = 3;

    void OnShow(PanelDataPtr panelData) override;
    static void Describe(eng::ComponentFields& f);

  protected:
    void Update() override;

  private:
    eng::RectTransform* _hand = nullptr;
    bool _done = false;
};
