#pragma once
// The booster tutorial over the prepare dialog: three steps (the sandglass
// card, the flying-thunder card, play), each dimming everything but a
// cut-out around its target, with a pointing hand and a hint. A tap in the
// cut-out takes the step.
#include <string>

#include "engine/core/Object.h"
#include "ui/UIPanel.h"

namespace eng {
class ComponentFields;
class RectTransform;
class Text;
}  // namespace eng
class UI_PrepareDialog;

class UI_PrepareTutorial : public UIPanel {
  public:
    const char* TypeName() const override { return "UI_PrepareTutorial"; }

    void OnShow(PanelDataPtr panelData) override;
    void SetUnmaskPosition(eng::RectTransform* rtTarget, int index);
    void Btn_Click();
    int tutorialIndex() const { return _tutorialIndex; }

    static const char* HintFor(int index);

    static void Describe(eng::ComponentFields& f);

  private:
    eng::RectTransform *_rtHand = nullptr, *_rtTextInfo = nullptr, *_rtUnMask = nullptr,
                       *_rtBtnUnMask = nullptr;
    eng::Text* _lbText = nullptr;
    int _tutorialIndex = 0;
    eng::Weak<UI_PrepareDialog> _uiPrepareDialog;  // the dialog may close first
};
