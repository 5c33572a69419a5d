#pragma once
// Follows another image each frame: its colour for `_img`, its position,
// rotation and local scale for this object.
#include "engine/core/Component.h"

namespace eng {
class ComponentFields;
class Image;
}  // namespace eng

class UI_ImageFollow : public eng::Component {
  public:
    const char* TypeName() const override { return "UI_ImageFollow"; }
    static void Describe(eng::ComponentFields& f);

  protected:
    void LateUpdate() override;

  private:
    eng::Image* _target = nullptr;
    eng::Image* _img = nullptr;
};
