#pragma once
// The energy counter of the home header: the count or the infinite icon,
// and the time to the next point (or the rest of the infinite time).
#include "engine/assets/Sprite.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"

namespace eng {
class ComponentFields;
class Image;
class Text;
}  // namespace eng

class PowerPack : public eng::Component {
  public:
    const char* TypeName() const override { return "PowerPack"; }

    void UpdatePowerUI();
    void Btn_Power();
    static int GetFontSize(bool infinite, int power) { return infinite || power < 10 ? 30 : 22; }

    static void Describe(eng::ComponentFields& f);

  protected:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

  private:
    eng::Text* m_lbCount = nullptr;
    eng::Text* m_lbCountDownTime = nullptr;
    eng::Image* _imgPower = nullptr;
    eng::EventToken _tickToken = 0;
};
