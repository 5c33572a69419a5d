#pragma once
// The home page's play button: the level and a face by difficulty.
#include "engine/assets/Sprite.h"
#include "engine/core/Component.h"

namespace eng {
class ComponentFields;
class Image;
class Text;
}  // namespace eng

class UI_BtnPlay : public eng::Component {
  public:
    const char* TypeName() const override { return "UI_BtnPlay"; }

    void Init(int level, int difficult);
    // The face of a difficulty: 2 hard, 3 very hard, anything else normal.
    const eng::SpritePtr& SpriteFor(int difficult) const;

    static void Describe(eng::ComponentFields& f);

  private:
    eng::Image* _img = nullptr;
    eng::Text* _lbLevel = nullptr;
    eng::SpritePtr _spNormal, _spHard, _spVeryHard;
};
