#pragma once
// The desktop host's stand-in for a rewarded video: a few seconds of a dark
// screen with a countdown, then the reward. Closing it early gives nothing.
#include <functional>

#include "ui/UIPanel.h"

namespace eng {
class ComponentFields;
class RectTransform;
class Text;
}  // namespace eng

class UI_VideoPlayer : public UIPanel {
  public:
    const char* TypeName() const override { return "UI_VideoPlayer"; }
    static constexpr float kSeconds = 3.0f;

    void OnShow(PanelDataPtr panelData) override;
    void OnClose() override;
    static void Describe(eng::ComponentFields& f);

  protected:
    void Update() override;

  private:
    void Finish(bool watched);
    eng::Text* _lbLeft = nullptr;
    eng::RectTransform* _rtBar = nullptr;
    std::function<void(bool)> _done;
    float _elapsed = 0;
};
