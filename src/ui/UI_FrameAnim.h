#pragma once
// A looping frame-by-frame sprite animation: frame 0 when first enabled, then
// the next sprite, cyclically, every `_duration` seconds.
#include <vector>

#include "engine/assets/Sprite.h"
#include "engine/core/Component.h"

namespace eng {
class ComponentFields;
class Image;
}  // namespace eng

class UI_FrameAnim : public eng::Component {
  public:
    const char* TypeName() const override { return "UI_FrameAnim"; }
    int index() const { return _index; }
    static void Describe(eng::ComponentFields& f);

  protected:
    void Start() override;
    void Update() override;

  private:
    void Show();

    std::vector<eng::SpritePtr> _frames;
    eng::Image* _image = nullptr;
    float _duration = 0.2f;
    float _elapsedTime = 0;
    int _index = 0;
};
