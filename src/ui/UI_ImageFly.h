#pragma once
// Flies one icon along a curve to a point of the canvas, then closes.
#include "engine/assets/Sprite.h"
#include "engine/core/Math.h"
#include "ui/UIPanel.h"

namespace eng {
class Image;
class RectTransform;
}  // namespace eng

class UI_ImageFly : public UIPanel {
  public:
    const char* TypeName() const override { return "UI_ImageFly"; }
    void OnShow(PanelDataPtr panelData) override;
    // From the image's laid-out position to `ui_wpos_end` (canvas world
    // space), both handles 100 units to the left of the straight path.
    void PlayAnim(eng::SpritePtr sprite, const eng::Vec3& ui_wpos_end);
    eng::RectTransform* imgRT() const { return _rt; }
    static void Describe(eng::ComponentFields& f);

    eng::Image* _img = nullptr;

  private:
    eng::RectTransform* _rt = nullptr;
};
