#pragma once
// The home page's badge pass button: the grade bar and the red point of
// unclaimed rewards; shown once the pass opens.
#include "engine/core/Component.h"
#include "engine/core/Event.h"

namespace eng {
class ComponentFields;
class GameObject;
class Image;
class Text;
}  // namespace eng

class BadgePack : public eng::Component {
  public:
    const char* TypeName() const override { return "BadgePack"; }
    void Btn_Click();
    void UpdateRedPoint();
    static void Describe(eng::ComponentFields& f);

  protected:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

  private:
    eng::Text *_lbText = nullptr, *_lbRedPoint = nullptr;
    eng::Image* _imgFill = nullptr;
    eng::GameObject* _objRedPoint = nullptr;
    eng::EventToken _redToken = 0;
};
