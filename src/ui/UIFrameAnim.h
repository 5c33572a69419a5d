#pragma once
// A frame-by-frame sprite animation played once: frame 0 at once, the next
// every `duration` seconds, the callback after the last (which stays shown).
#include <functional>
#include <vector>

#include "engine/assets/Sprite.h"
#include "engine/core/Component.h"

namespace eng {
class ComponentFields;
class Image;
}  // namespace eng

class UIFrameAnim : public eng::Component {
  public:
    const char* TypeName() const override { return "UIFrameAnim"; }

    void PlayAnim(float duration, std::function<void()> callback);
    bool playing() const { return _anim; }
    int frameIndex() const { return _frameIndex; }

    static void Describe(eng::ComponentFields& f);

  protected:
    void Update() override;

  private:
    void Show(int frame);

    std::vector<eng::SpritePtr> _spArray;
    eng::Image* _img = nullptr;
    bool _anim = false;
    float _elapsedTime = 0;
    float _duration = 0.1f;
    int _frameIndex = 0;
    std::function<void()> _callback;
};
